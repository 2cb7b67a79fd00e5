// The enabling rule as the window applies it: after every keystroke, selection change and
// list change, with the texts measured in the locale's 8-bit encoding.
#include <QtTest/QTest>

#include "DialogFixture.h"

namespace {

using CControlsTest = CDialogTest;

TEST_F(CControlsTest, RunFollowsEveryKeystroke) {
    m_dlg->AppendPath("/tmp/file.txt");
    m_dlg->UpdateControls();
    QLineEdit* password = Edit("password");
    QLineEdit* verify = Edit("verify");
    // Type the password, then the verification; Run comes on exactly when they match.
    for (QChar c : QStringLiteral("Secret7")) {
        QTest::keyClicks(password, QString(c));
        EXPECT_FALSE(Button("run")->isEnabled()) << password->text().toStdString();
    }
    const QString typed = QStringLiteral("Secret7");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClicks(verify, QString(typed[i]));
        EXPECT_EQ(Button("run")->isEnabled(), i == typed.size() - 1) << i;
    }
    QTest::keyClicks(verify, QStringLiteral("x"));
    EXPECT_FALSE(Button("run")->isEnabled()) << "a keystroke that makes them differ";
    QTest::keyClick(verify, Qt::Key_Backspace);
    EXPECT_TRUE(Button("run")->isEnabled());
    QTest::keyClick(password, Qt::Key_Home);
    QTest::keyClick(password, Qt::Key_Delete);  // "ecret7" against "Secret7"
    EXPECT_FALSE(Button("run")->isEnabled()) << "a keystroke in the other box";
    QTest::keyClicks(password, QStringLiteral("s"));  // "secret7": differs in case only
    EXPECT_FALSE(Button("run")->isEnabled());
}

TEST_F(CControlsTest, FiveMatchingCharactersAreNotEnoughSixAre) {
    m_dlg->AppendPath("/tmp/file.txt");
    QTest::keyClicks(Edit("password"), QStringLiteral("abcde"));
    QTest::keyClicks(Edit("verify"), QStringLiteral("abcde"));
    EXPECT_FALSE(Button("run")->isEnabled());
    QTest::keyClicks(Edit("password"), QStringLiteral("f"));
    QTest::keyClicks(Edit("verify"), QStringLiteral("f"));
    EXPECT_TRUE(Button("run")->isEnabled());
}

TEST_F(CControlsTest, LengthIsCountedInBytesOfTheLocaleEncoding) {
    ASSERT_EQ(QStringLiteral("\u00e9").toLocal8Bit().size(), 2) << "a UTF-8 locale";
    m_dlg->AppendPath("/tmp/file.txt");
    Edit("password")->setText(QStringLiteral("\u00e9\u00e9\u00e9"));
    Edit("verify")->setText(QStringLiteral("\u00e9\u00e9\u00e9"));
    EXPECT_TRUE(Button("run")->isEnabled()) << "three letters, six bytes";
    EXPECT_EQ(m_dlg->PasswordText(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    Edit("password")->setText(QStringLiteral("\u00e9\u00e9e"));
    Edit("verify")->setText(QStringLiteral("\u00e9\u00e9e"));
    EXPECT_FALSE(Button("run")->isEnabled()) << "five bytes";
}

TEST_F(CControlsTest, EmptyListKeepsRunOffWhateverTheTexts) {
    Edit("password")->setText(QStringLiteral("long enough"));
    Edit("verify")->setText(QStringLiteral("long enough"));
    EXPECT_FALSE(Button("run")->isEnabled());
}

TEST_F(CControlsTest, SelectionAloneEnablesRemoveFile) {
    m_dlg->AppendPath("/tmp/a");
    m_dlg->AppendPath("/tmp/b");
    EXPECT_FALSE(Button("removeFile")->isEnabled());
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->item(1)).center());
    EXPECT_TRUE(Button("removeFile")->isEnabled()) << "a click selects";
    EXPECT_FALSE(Button("run")->isEnabled()) << "both boxes empty";
    List()->clearSelection();
    EXPECT_FALSE(Button("removeFile")->isEnabled());
}

}  // namespace
