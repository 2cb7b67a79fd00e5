#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "batch/MessageText.h"

#ifndef ZELTRANE_TRANSLATIONS_DIR
#define ZELTRANE_TRANSLATIONS_DIR "/usr/share/zeltrane/translations"
#endif

// Marked here so that every catalogue says which way the language runs; Qt reads it from the
// installed catalogues (its own carry it too).
[[maybe_unused]] static const struct {
    const char* source;
    const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

namespace {

std::vector<std::unique_ptr<QTranslator>> g_catalogues;  // the program's first, then Qt's

std::string LookUp(const char* english) {
    for (const auto& catalogue : g_catalogues) {
        // The run's texts, and the words of the start before the window (its command line,
        // the display it cannot reach).
        for (const char* context : {"BatchMessages", "StartMessages"}) {
            const QString text = catalogue->translate(context, english);
            if (!text.isEmpty()) {
                return text.toLocal8Bit().toStdString();
            }
        }
    }
    return english;
}

}  // namespace

QString CountedText(const char* context, const char* many, const char* one, long long n) {
    const int count = static_cast<int>(n);
    const QString translated = QCoreApplication::translate(context, many, nullptr, count);
    QString untranslated = QString::fromUtf8(many);
    untranslated.replace(QStringLiteral("%n"), QString::number(count));
    if (translated != untranslated || n != 1) {
        return translated;
    }
    QString singular = QString::fromUtf8(one);
    return singular.replace(QStringLiteral("%n"), QString::number(count));
}

QString TranslationsFolder() {
    const QString set = qEnvironmentVariable("ZELTRANE_TRANSLATIONS");
    return set.isEmpty() ? QStringLiteral(ZELTRANE_TRANSLATIONS_DIR) : set;
}

void LoadTranslations(const QStringList& languages, const QString& folder) {
    UnloadTranslations();
    for (QString language : languages) {
        language.replace(u'-', u'_');
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) {
            return;  // the source language
        }
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QStringLiteral("zeltrane_") + language, folder)) {
            continue;
        }
        auto qt = std::make_unique<QTranslator>();
        const bool hasQt = qt->load(QStringLiteral("qtbase_") + language,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        g_catalogues.push_back(std::move(own));
        if (hasQt) {
            g_catalogues.push_back(std::move(qt));
        }
        SetMessageLookup(LookUp);
        return;
    }
}

void InstallTranslations() {
    // The last installed is asked first: the program's own words before Qt's.
    for (auto it = g_catalogues.rbegin(); it != g_catalogues.rend(); ++it) {
        QCoreApplication::installTranslator(it->get());
    }
}

void UnloadTranslations() {
    SetMessageLookup(nullptr);
    for (const auto& catalogue : g_catalogues) {
        QCoreApplication::removeTranslator(catalogue.get());
    }
    g_catalogues.clear();
}
