#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The program's catalogue and Qt's own, in the user's language.

// A text with a count, through the catalogues' plural forms. English is the source and has no
// catalogue: where no translation is found, one (the singular) is written for 1 and many (the
// text marked with QT_TRANSLATE_N_NOOP) for every other count.
QString CountedText(const char* context, const char* many, const char* one, long long n);

// The folder the program's .qm files are read from: $ZELTRANE_TRANSLATIONS when set (a build
// tree), else the installed one.
QString TranslationsFolder();

// Loads zeltrane_<language>.qm from folder and Qt's qtbase_<language>.qm for the first of
// languages (the order QLocale::uiLanguages gives) that has a catalogue of the program's;
// English and C load none. The catalogues are kept until UnloadTranslations and looked up by
// the run's texts (batch/MessageText.h) at once, before the application exists.
void LoadTranslations(const QStringList& languages, const QString& folder);
// Installs what LoadTranslations loaded into the application (which then lays its windows out
// right to left when the catalogue says so).
void InstallTranslations();
void UnloadTranslations();
