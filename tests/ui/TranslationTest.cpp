// The windows in the user's language: under the tests' pseudo-translation every text seen is
// one of the catalogue's (an unmarked text shows as plain English), and under it and each
// shipped language no label, button, check box or title is cut off. Run at 1x and at 2x.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "UiTestSupport.h"
#include "batch/BatchMessages.h"
#include "ui/AboutDlg.h"
#include "ui/CommandLine.h"
#include "ui/DesktopSession.h"
#include "ui/EnablingRule.h"
#include "ui/FileCipherDlg.h"
#include "ui/FileListRules.h"
#include "ui/HelpWindow.h"
#include "ui/ProgressTexts.h"
#include "ui/ProgressWindow.h"
#include "ui/RunEndText.h"
#include "ui/Translations.h"

namespace {

const QString kOpen = QStringLiteral("\u27e6");

struct SLanguage {
    const char* code;
    const char* folder;
};

// The pseudo-translation first, then every shipped catalogue.
std::vector<SLanguage> Languages() {
    std::vector<SLanguage> languages{{"eo", ZELTRANE_PSEUDO_QM_DIR}};
    const QStringList shipped =
        QDir(QStringLiteral(ZELTRANE_QM_DIR)).entryList({QStringLiteral("zeltrane_*.qm")});
    static std::vector<std::string> kept;  // the codes outlive the list of parameters
    kept.clear();
    for (const QString& file : shipped) {
        kept.push_back(file.mid(9, file.size() - 12).toStdString());
    }
    for (const std::string& code : kept) {
        languages.push_back({code.c_str(), ZELTRANE_QM_DIR});
    }
    return languages;
}

// The language's catalogues for the length of one test.
class CLanguage {
public:
    explicit CLanguage(const SLanguage& language) {
        LoadTranslations({QString::fromUtf8(language.code)}, QString::fromUtf8(language.folder));
        InstallTranslations();
        QCoreApplication::processEvents();  // the language change reaches every widget
    }
    ~CLanguage() {
        UnloadTranslations();
        QCoreApplication::processEvents();
    }
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;
};

struct SText {
    QString where;
    QString text;
};

// What a window shows in words: its title, its labels, buttons and check boxes (a button of
// Qt's own standard set apart), the entries of the menus it has.
std::vector<SText> TextsOf(QWidget& window, bool withStandardButtons = false) {
    std::vector<SText> texts{
        {window.objectName() + QStringLiteral(" title"), window.windowTitle()}};
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts.push_back({label->objectName(), label->text()});
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        if (button->isVisible() && !button->text().isEmpty() &&
            (withStandardButtons || box == nullptr ||
             box->standardButton(button) == QDialogButtonBox::NoButton)) {
            texts.push_back({button->objectName(), button->text()});
        }
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!action->text().isEmpty() && !action->isSeparator()) {
            texts.push_back({action->objectName(), action->text()});
        }
    }
    return texts;
}

void ExpectPseudo(const std::vector<SText>& texts, const QStringList& untranslated = {}) {
    for (const SText& t : texts) {
        if (untranslated.contains(t.text)) {
            continue;
        }
        EXPECT_TRUE(t.text.contains(kOpen))
            << t.where.toStdString() << ": \"" << t.text.toStdString() << "\"";
    }
}

// A widget's text fits it: a label, button or check box at least as large as its text needs
// (a wrapped label as high as its text at its width).
void ExpectNothingCut(QWidget& window) {
    const std::string name = window.objectName().toStdString();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->pixmap().cacheKey() != 0) {
            continue;
        }
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << name << "/" << label->objectName().toStdString();
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width())
                << name << "/" << label->objectName().toStdString() << ": "
                << label->text().toStdString();
            EXPECT_GE(label->height(), label->fontMetrics().height())
                << name << "/" << label->objectName().toStdString();
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The password boxes' eyes show an icon; their text is a tooltip.
        const auto* tool = qobject_cast<QToolButton*>(button);
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            continue;
        }
        if (button->isVisible() && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width())
                << name << "/" << button->objectName().toStdString() << ": "
                << button->text().toStdString();
        }
    }
    // A title the frame can show in full at the window's width (the frame's buttons aside).
    EXPECT_LE(window.fontMetrics().horizontalAdvance(window.windowTitle()),
              window.screen()->availableGeometry().width())
        << name;
}

// Runs look over each window of the program, shown as the program shows it.
void ForEachWindow(const std::function<void(QWidget&, bool pseudo)>& lookNow, bool pseudo) {
    // A window's layout follows a changed text at the next turn of the event loop, as it does
    // in the program.
    const auto look = [&](QWidget& window, bool p) {
        QCoreApplication::processEvents();
        lookNow(window, p);
    };
    CFileCipherDlg dlg;
    dlg.show();
    EXPECT_TRUE(WaitFor([&] { return dlg.isVisible(); }));
    // The hint line's three reasons, each in turn.
    auto* password = Control<QLineEdit>(dlg, "password");
    auto* verify = Control<QLineEdit>(dlg, "verify");
    look(dlg, pseudo);
    dlg.AppendPath("/tmp/zeltrane-translation-test.txt");
    password->setText(QStringLiteral("abcdefgh"));
    look(dlg, pseudo);
    verify->setText(QStringLiteral("abc"));
    password->setText(QStringLiteral("abc"));
    look(dlg, pseudo);

    CAboutDlg about(&dlg);
    about.show();
    look(about, pseudo);
    about.close();

    CHelpWindow help(&dlg);
    help.show();
    look(help, pseudo);
    help.close();

    for (ERunWork work : {ERunWork::kEncrypting, ERunWork::kDecrypting, ERunWork::kBoth}) {
        CProgressWindow progress(work);
        progress.Show({0, 3, 1000, 5000, 1000, 3 << 20}, {"/tmp/a", "/tmp/b", "/tmp/c"}, 100);
        progress.adjustSize();
        progress.show();
        look(progress, pseudo);
        progress.ShowCancelling();
        progress.adjustSize();
        look(progress, pseudo);
    }
}

class CTranslationTest : public ::testing::TestWithParam<SLanguage> {};

TEST_P(CTranslationTest, NothingIsCutOff) {
    const CLanguage language(GetParam());
    ForEachWindow([](QWidget& window, bool) { ExpectNothingCut(window); }, false);
    // The message boxes: an error and the overwrite question.
    CFileCipherDlg dlg;
    dlg.show();
    CModalAnswerer answers;
    for (int i = 0; i < 2; ++i) {
        answers.Then([](QWidget* box) {
            ExpectNothingCut(*box);
            box->close();
        });
    }
    dlg.ShowError(InputNotOpenText("/tmp/a.txt"), NotRegularFileReason());
    dlg.ConfirmOverwrite("/tmp/a.txt.zlt");
    EXPECT_TRUE(answers.Done());
    EXPECT_TRUE(answers.Unexpected().empty());
}

TEST_P(CTranslationTest, TheHelpScrollsWhereTheScreenIsTooSmall) {
    const CLanguage language(GetParam());
    CHelpWindow help(nullptr);
    help.show();
    QCoreApplication::processEvents();
    const QRect screen = help.screen()->availableGeometry();
    EXPECT_LE(help.height(), screen.height());
    auto* scroll = help.findChild<QScrollArea*>(QStringLiteral("scroll"));
    auto* text = help.findChild<QLabel*>(QStringLiteral("text"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(text, nullptr);
    // Every line of the text can be scrolled into view.
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(),
              text->heightForWidth(text->width()));
}

TEST_P(CTranslationTest, TheMainWindowsSmallestSizeHoldsItsTexts) {
    QSize english;
    {
        CFileCipherDlg dlg;
        english = dlg.minimumSize();
    }
    const CLanguage language(GetParam());
    CFileCipherDlg dlg;
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_GE(dlg.minimumWidth(), dlg.layout()->minimumSize().width());
    EXPECT_GE(dlg.minimumHeight(), dlg.layout()->minimumSize().height());
    if (std::string(GetParam().code) == "eo") {
        EXPECT_GT(dlg.minimumWidth(), english.width());  // longer texts, a wider window
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CTranslationTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<SLanguage>& param) {
                             return std::string(param.param.code);
                         });

class CPseudoTranslationTest : public ::testing::Test {
protected:
    CPseudoTranslationTest() : m_language({"eo", ZELTRANE_PSEUDO_QM_DIR}) {}
    CLanguage m_language;
};

TEST_F(CPseudoTranslationTest, EveryWindowShowsOnlyCatalogueTexts) {
    // The program's name and the main window's title are names, not words.
    const QStringList names{QStringLiteral("Zeltrane")};
    ForEachWindow(
        [&](QWidget& window, bool) {
            std::vector<SText> texts = TextsOf(window);
            // The progress window's file name is the file's.
            std::erase_if(texts, [](const SText& t) {
                return t.where == QLatin1String("fileName") ||
                       t.where == QLatin1String("CFileCipherDlg title");
            });
            ExpectPseudo(texts, names);
        },
        true);
}

TEST_F(CPseudoTranslationTest, MessageBoxesAndTheFileDialog) {
    CFileCipherDlg dlg;
    dlg.show();
    CModalAnswerer answers;
    std::vector<SText> seen;
    const auto look = [&](QWidget* window) {
        for (const SText& t : TextsOf(*window)) {
            seen.push_back(t);
        }
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            seen.push_back({QStringLiteral("box text"), box->text()});
            if (!box->informativeText().isEmpty()) {
                seen.push_back({QStringLiteral("box reason"), box->informativeText()});
            }
        }
        window->close();
    };
    for (int i = 0; i < 5; ++i) {
        answers.Then(look);
    }
    dlg.ShowError(InputNotOpenText("/tmp/a.txt"), NotRegularFileReason());
    dlg.ShowError(WrongPasswordText("/tmp/a.txt.zlt"), std::string());
    dlg.ShowError(PalindromeText(), std::string());
    dlg.ConfirmOverwrite("/tmp/a.txt.zlt");
    dlg.OnAddFiles();  // the file dialog: its title is the program's
    EXPECT_TRUE(answers.Done());
    EXPECT_TRUE(answers.Unexpected().empty());
    ASSERT_FALSE(seen.empty());
    std::vector<SText> titles;
    for (const SText& t : seen) {
        if (t.where.endsWith(QLatin1String(" title")) || t.where.startsWith(QLatin1String("box"))) {
            titles.push_back(t);
        }
    }
    EXPECT_GE(titles.size(), 5u);
    ExpectPseudo(titles);
    // The texts built apart from the windows: the hint line's reasons, the run's summary and
    // the time left.
    for (ERunHint hint :
         {ERunHint::kAddFiles, ERunHint::kPasswordsDiffer, ERunHint::kPasswordTooShort}) {
        EXPECT_TRUE(CFileCipherDlg::tr(RunHintText(hint)).contains(kOpen)) << RunHintText(hint);
    }
    for (const auto& [encrypted, decrypted] :
         std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {0, 1}, {3, 2}, {2, 1}}) {
        const QString summary = QString::fromStdString(RunSummaryText(encrypted, decrypted));
        EXPECT_TRUE(summary.startsWith(kOpen)) << summary.toStdString();
    }
    for (const SRunTally& tally : {SRunTally{5, 2, 0, 0, true}, SRunTally{5, 4, 0, 0, false},
                                   SRunTally{2, 0, 0, 1, false}, SRunTally{3, 0, 0, 0, false}}) {
        const QString line = RunEndText(tally);
        EXPECT_TRUE(line.startsWith(kOpen)) << line.toStdString();
        // Every piece of the line is the catalogue's, none of it English.
        EXPECT_FALSE(line.contains(QLatin1String("failed")) ||
                     line.contains(QLatin1String("done")) ||
                     line.contains(QLatin1String("replaced")))
            << line.toStdString();
    }
    for (double seconds : {1.0, 30.0, 59.5, 300.0, 7200.0}) {
        EXPECT_TRUE(QString::fromStdString(TimeLeftText(seconds)).startsWith(kOpen)) << seconds;
    }
}

TEST_F(CPseudoTranslationTest, TheStartsOwnWordsBeforeTheWindow) {
    // What zeltrane prints before Qt starts: its help, a refused option, a missing display.
    const SCommandLine help = ParseCommandLine({"--help"}, "/");
    for (const QString& line : QString::fromStdString(help.m_text).split(u'\n')) {
        const QString text = line.trimmed();
        EXPECT_TRUE(text.isEmpty() || text.contains(kOpen)) << line.toStdString();
    }
    EXPECT_NE(help.m_text.find("-h, --help"), std::string::npos);  // option names as they are
    const SCommandLine refused = ParseCommandLine({"--bogus"}, "/");
    EXPECT_TRUE(refused.m_text.starts_with("zeltrane: \u27e6")) << refused.m_text;
    EXPECT_NE(refused.m_text.find("--bogus"), std::string::npos) << refused.m_text;
    const SSessionVariables none{nullptr, nullptr, nullptr, nullptr};
    const auto unreachable = [](EDisplayKind) { return false; };
    EXPECT_TRUE(StartProblem(none, unreachable).starts_with("\u27e6"));
    const SSessionVariables both{":9", "wayland-9", nullptr, nullptr};
    const std::string neither = StartProblem(both, unreachable);
    EXPECT_TRUE(neither.starts_with("\u27e6")) << neither;
    EXPECT_NE(neither.find(":9"), std::string::npos) << neither;
}

TEST(CLanguageDirectionTest, ArabicLaysTheWindowsOutRightToLeft) {
    {
        const CLanguage arabic({"ar", ZELTRANE_QM_DIR});
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        CFileCipherDlg dlg;
        EXPECT_TRUE(dlg.isRightToLeft());
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const CLanguage german({"de", ZELTRANE_QM_DIR});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Qt's own words too, where its catalogue is installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_de.qm"))) {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                  QStringLiteral("Abbrechen"));
        EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
    }
    EXPECT_EQ(RunSummaryText(1, 0), "1 Datei verschlüsselt");
    EXPECT_EQ(RunSummaryText(3, 1), "3 Dateien verschlüsselt, 1 entschlüsselt");
}

}  // namespace
