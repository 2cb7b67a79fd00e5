// The file list: appending in the order given, display names, Remove file's selection rule,
// drops, the Open dialog, and a run's removal of many entries at once.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <QtTest/QTest>
#include <algorithm>
#include <fstream>
#include <numeric>

#include "DialogFixture.h"
#include "ui/CommandLine.h"

namespace {

using CFileListTest = CDialogTest;

// Turns a Qt path into the bytes of the file system's encoding, the form in which the dialog takes
// and returns its entries, so that expected and listed paths can be compared directly.
std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

void Touch(const QString& path) {
    // The stream is a temporary, so the file is written and closed by the end of this statement
    // and exists before the next line runs.
    std::ofstream(QFile::encodeName(path).constData()) << "x";
}

// One press of Remove file: the row selected before it, the paths that must be left, and the row
// selected afterwards, where -1 stands for no selection.
struct CRemoveCase {
    const char* name;
    int entries;
    int selected;
    std::vector<std::string> left;
    int selectedAfter;
};

TEST_F(CFileListTest, RemoveFileSelectsTheFollowingEntryElseThePrevious) {
    const CRemoveCase cases[] = {
        {"last of three", 3, 2, {"/d/0", "/d/1"}, 1},
        {"first of three", 3, 0, {"/d/1", "/d/2"}, 0},
        {"middle of three", 3, 1, {"/d/0", "/d/2"}, 1},
        {"the only one", 1, 0, {}, -1},
    };
    for (const CRemoveCase& c : cases) {
        // Empties the list left by the case before by naming every position from 0 to count - 1.
        // In the first pass the list is empty and so is this vector.
        std::vector<std::size_t> all(m_dlg->EntryCount());
        std::iota(all.begin(), all.end(), std::size_t{0});
        m_dlg->RemoveEntries(all);
        for (int i = 0; i < c.entries; ++i) {
            m_dlg->AppendPath("/d/" + std::to_string(i));
        }
        // With a valid password in both boxes, Run depends on the list alone, so the last check of
        // the loop can tie it to whether any path is left.
        Edit("password")->setText(QStringLiteral("secret"));
        Edit("verify")->setText(QStringLiteral("secret"));
        List()->setCurrentRow(c.selected);
        ASSERT_TRUE(Button("removeFile")->isEnabled()) << c.name;
        QTest::mouseClick(Button("removeFile"), Qt::LeftButton);
        EXPECT_EQ(Paths(), c.left) << c.name;
        const QList<QListWidgetItem*> selected = List()->selectedItems();
        // In "middle of three" row 1 goes and "/d/2" moves up into row 1, which is selected. In
        // "last of three" nothing follows row 2, so the selection falls back to row 1.
        EXPECT_EQ(selected.isEmpty() ? -1 : List()->row(selected.front()), c.selectedAfter)
            << c.name;
        EXPECT_EQ(Button("removeFile")->isEnabled(), c.selectedAfter != -1) << c.name;
        EXPECT_EQ(Button("run")->isEnabled(), !c.left.empty()) << c.name;
    }
}

TEST_F(CFileListTest, RemoveFileWithoutSelectionChangesNothing) {
    m_dlg->AppendPath("/d/a");
    m_dlg->AppendPath("/d/b");
    // Called directly because the button is disabled without a selection and a click on it would
    // not get this far.
    m_dlg->OnRemoveFile();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/d/a", "/d/b"}));
}

TEST_F(CFileListTest, DisplayNamesTooltipsAndAccessibleDescriptions) {
    // The name holds a two-byte letter, a space and a backslash. The backslash is an ordinary
    // character here: only '/' separates folders, so it must stay in the display name.
    const std::string odd = "/tmp/caf\xC3\xA9 back\\slash.txt";
    m_dlg->AppendPath(odd);
    m_dlg->AppendPath("/tmp/folder/");
    ASSERT_EQ(Paths(), (std::vector<std::string>{odd, "/tmp/folder/"}));
    EXPECT_EQ(List()->item(0)->text(), QString::fromUtf8("caf\xC3\xA9 back\\slash.txt"));
    EXPECT_EQ(List()->item(0)->toolTip(), QString::fromUtf8(odd.c_str()));
    EXPECT_EQ(List()->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
              QString::fromUtf8(odd.c_str()));
    // Nothing follows the last '/' of "/tmp/folder/", so the display name is empty while the entry
    // keeps its whole path.
    EXPECT_EQ(List()->item(1)->text(), QString());
    // A long name is shortened in its middle where the list is too narrow: the end stays.
    EXPECT_EQ(List()->textElideMode(), Qt::ElideMiddle);
}

TEST_F(CFileListTest, APathAlreadyListedIsNotListedAgainByAnyRoad) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.txt"));
    const QString b = dir.filePath(QStringLiteral("b.txt"));
    Touch(a);
    Touch(b);
    m_dlg->AppendPath(Bytes(a));
    m_dlg->AppendPath(Bytes(a));
    EXPECT_EQ(Paths(), (std::vector<std::string>{Bytes(a)}));

    QMimeData mime;  // a drop naming one listed path, then a new one twice
    // Three addresses, of which one entry is new: a is listed already, and the second b repeats
    // the first within the same drop. Duplicates must be found among the dropped paths as well as
    // against the list.
    mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(b)});
    m_dlg->OnDropFiles(mime);
    EXPECT_EQ(Paths(), (std::vector<std::string>{Bytes(a), Bytes(b)}));

    CModalAnswerer answerer;  // the Open dialog with both chosen again
    // Set up before OnAddFiles is called, because that call does not return until the modal dialog
    // has been closed.
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Qt's dialog reads several names from its edit line when each is quoted and they are
        // separated by spaces. They are looked up in the folder set above.
        name->setText(QStringLiteral("\"b.txt\" \"a.txt\""));
        QTest::keyClick(name, Qt::Key_Return);
    });
    m_dlg->OnAddFiles();
    EXPECT_TRUE(answerer.Done());
    // The dialog named b before a, but the list keeps the order it had: a repeated path is
    // ignored, not moved.
    EXPECT_EQ(Paths(), (std::vector<std::string>{Bytes(a), Bytes(b)}));

    // Once removed, the path can be listed again.
    List()->setCurrentRow(0);
    // Takes out a, the entry in row 0. Appended again it goes to the end, so the order is now b,
    // a.
    m_dlg->OnRemoveFile();
    m_dlg->AppendPath(Bytes(a));
    EXPECT_EQ(Paths(), (std::vector<std::string>{Bytes(b), Bytes(a)}));
}

// The command line, a drop, the Open dialog and the list's own appending all compare the file
// a path names: one file is one entry, the path it was first given by.
TEST_F(CFileListTest, EveryRoadToOneFileGivesOneEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sub = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkdir(sub));
    Touch(sub + QStringLiteral("/a.txt"));
    Touch(sub + QStringLiteral("/b.txt"));
    // On Unix QFile::link makes a symbolic link, so the same files can be reached through "linked"
    // with a path whose text is different.
    ASSERT_TRUE(QFile::link(sub, dir.filePath(QStringLiteral("linked"))));

    // As the program is started in sub with "./a.txt a.txt".
    const SCommandLine command = ParseCommandLine({"./a.txt", "a.txt", "b.txt"}, Bytes(sub));
    // The parser keeps all three arguments, though two name the same file. Leaving out the
    // duplicate is the list's work, which turns these three into two entries.
    ASSERT_EQ(command.m_files.size(), 3u);
    m_dlg->AppendPaths(command.m_files);
    // The entry keeps the spelling it was first given by, "./" included; the comparison with other
    // paths does not rewrite it.
    const std::vector<std::string> first = {Bytes(sub) + "/./a.txt", Bytes(sub) + "/b.txt"};
    EXPECT_EQ(Paths(), first);

    QMimeData mime;  // the same file through "//" and through the linked folder
    mime.setUrls({QUrl::fromLocalFile(dir.path() + QStringLiteral("//sub//a.txt")),
                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("linked/a.txt")))});
    // Neither path equals a listed one as text, yet both lead to sub/a.txt, so the list must stay
    // as it was.
    m_dlg->OnDropFiles(mime);
    EXPECT_EQ(Paths(), first);

    CModalAnswerer answerer;  // the Open dialog, looking into the linked folder
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Names chosen here come back with the linked folder in their path, so b.txt too is now
        // offered by a second road.
        dialog->setDirectory(dir.filePath(QStringLiteral("linked")));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("\"b.txt\" \"a.txt\""));
        QTest::keyClick(name, Qt::Key_Return);
    });
    m_dlg->OnAddFiles();
    EXPECT_TRUE(answerer.Done());
    EXPECT_EQ(Paths(), first);
    EXPECT_EQ(List()->count(), 2);

    // A path that names no file is compared by its tidied text.
    m_dlg->AppendPaths({Bytes(sub) + "/gone.txt", Bytes(sub) + "//x/../gone.txt"});
    // Neither path exists, so there is no file to compare. "sub//x/../gone.txt" tidies to
    // "sub/gone.txt", the same text as the first, and the two add one entry: 2 + 1 = 3.
    EXPECT_EQ(List()->count(), 3);
}

TEST_F(CFileListTest, EntriesOfTheSameNameShowTheirFolder) {
    const std::vector<std::string> paths = {"/home/ann/Documents/notes.txt",
                                            "/home/ann/Work/notes.txt", "/home/ann/plan.txt",
                                            "/srv/Work/notes.txt"};
    for (const std::string& path : paths) {
        m_dlg->AppendPath(path);
    }
    const QString dash = QStringLiteral(" \u2014 ");
    // "Documents" occurs once among the folders of the three notes.txt, so the last folder is
    // enough to tell this entry apart.
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("notes.txt") + dash + "Documents");
    // Two folders of the same name: the folder above tells them apart.
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("notes.txt") + dash + "ann/Work");
    EXPECT_EQ(List()->item(2)->text(), QStringLiteral("plan.txt"));
    // One folder more than "Work" brings this path to its root, so it is shown whole, with its
    // leading slash.
    EXPECT_EQ(List()->item(3)->text(), QStringLiteral("notes.txt") + dash + "/srv/Work");
    // When only one of a name is left, it is its plain name again.
    m_dlg->RemoveEntries({1, 3});
    // Positions 1 and 3 counted in the list as it was before the removal. With them gone the
    // remaining notes.txt has no namesake, so the names of entries that stay must be worked out
    // again too.
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("notes.txt"));
    EXPECT_EQ(Paths(), (std::vector<std::string>{paths[0], paths[2]}));
}

// Three invoices of the same name in folders whose last names are the same: each row shows
// the folders that tell it apart, shortened in its middle to the list's width, never scrolled.
TEST_F(CFileListTest, SameNamesAreToldApartWithinTheListsWidth) {
    const std::vector<std::string> paths = {
        "/tmp/Personal/2024/invoice.pdf",
        "/tmp/Clients/Acme Corporation International/2024/invoice.pdf",
        "/tmp/Clients/Beta/2024/invoice.pdf"};
    m_dlg->AppendPaths(paths);
    const QString dash = QStringLiteral(" \u2014 ");
    // All three files lie in a folder called 2024, so that name says nothing by itself; the folder
    // above it is added, and those differ.
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("invoice.pdf") + dash + "Personal/2024");
    EXPECT_EQ(List()->item(1)->text(),
              QStringLiteral("invoice.pdf") + dash + "Acme Corporation International/2024");
    EXPECT_EQ(List()->item(2)->text(), QStringLiteral("invoice.pdf") + dash + "Beta/2024");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(List()->item(i)->toolTip().toStdString().find("invoice.pdf") != std::string::npos,
                  true);
    }
    // Checked at the present width and at twice that width, since the rows have to follow the list
    // when it grows.
    for (const int width : {m_dlg->width(), m_dlg->width() * 2}) {
        m_dlg->resize(width, m_dlg->height());
        // A window system may apply the new size later than the call, so the width is waited for;
        // the events processed next let the layout pass it on to the list.
        ASSERT_TRUE(WaitFor([&] { return m_dlg->width() == width; }));
        QApplication::processEvents();
        const int visible = List()->viewport()->width();
        EXPECT_FALSE(List()->horizontalScrollBar()->isVisible()) << width;
        // A maximum of 0 means there is nothing to scroll to, which is a stronger check than the
        // bar merely being hidden.
        EXPECT_EQ(List()->horizontalScrollBar()->maximum(), 0) << width;
        for (int i = 0; i < 3; ++i) {
            const QRect row = List()->visualItemRect(List()->item(i));
            EXPECT_LE(row.right(), visible) << width << " row " << i;
            // One pixel is allowed for rounding at the edge.
            EXPECT_GE(row.width(), visible - 1) << "the row takes the list's width";
        }
    }
    // At the least width the long one is shortened in its middle: both ends stay.
    m_dlg->resize(m_dlg->minimumSize());
    QApplication::processEvents();
    QStyleOptionViewItem option;
    option.initFrom(List());
    const QString text = List()->item(1)->text();
    // Works out the shortened text from the list's font and the row's width, since the painted
    // text cannot be read back from the view.
    const QString shown = List()->fontMetrics().elidedText(
        text, Qt::ElideMiddle, List()->visualItemRect(List()->item(1)).width());
    // The ellipsis shows that the text really was too long for the row; without it the two checks
    // of the ends would pass on an unshortened text.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("invoice"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("2024"))) << shown.toStdString();
}

// A long path's tooltip comes in lines that fit the screen, the whole path in them.
TEST_F(CFileListTest, ALongPathsTooltipFitsTheScreen) {
    std::string path;
    // Twelve folders make 338 characters and the name adds 155, so the path is 493 characters
    // long, and its last part has no space or slash where a line could be broken.
    for (int i = 0; i < 12; ++i) {
        path += "/a rather long folder name " + std::to_string(i);
    }
    path += "/" + std::string(150, 'n') + ".txt";  // and a name longer than any line
    m_dlg->AppendPath(path);
    const QRect row = List()->visualItemRect(List()->item(0));
    // Sends the tooltip request straight to the viewport, which spares the test from moving the
    // pointer and waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, row.center(), List()->viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(List()->viewport(), &help);
    QWidget* tip = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Qt's tooltip window is a private class, so it is found by its class name among the
            // visible top-level windows.
            if (w->inherits("QTipLabel") && w->isVisible()) {
                tip = w;
            }
        }
        return tip != nullptr;
    }));
    const QRect screen = tip->screen()->availableGeometry();
    // Two thirds of the usable screen, with 20 pixels allowed for the margins: on a screen 1200
    // pixels wide the tip may take up to 820.
    EXPECT_LE(tip->width(), screen.width() * 2 / 3 + 20) << "with the tip's own margins";
    EXPECT_TRUE(screen.contains(tip->geometry())) << "nothing of it off the screen";
    QString text = qobject_cast<QLabel*>(tip)->text();
    // At least three line breaks, so four lines or more.
    EXPECT_GT(text.count(u'\n'), 2) << "in lines";
    // The path has no line break of its own, so taking out those of the tip must give back the
    // path exactly: no character lost, and none such as a hyphen added at a break.
    EXPECT_EQ(text.remove(u'\n').toStdString(), path);
    // The tip is a window of its own, so it is hidden here and not left on the screen for the next
    // test.
    QToolTip::hideText();
}

TEST_F(CFileListTest, EachEntryShowsWhetherRunEncryptsOrDecryptsIt) {
    // Rows 0 and 2 are to be encrypted, rows 1 and 3 decrypted. The last path has two suffixes,
    // and the final one decides.
    for (const char* path : {"/d/a.txt", "/d/b.zlt", "/d/c.ZLT", "/d/e.txt.zlt"}) {
        m_dlg->AppendPath(path);
    }
    // Compares the icons as drawn pixels, because QIcon itself has no comparison.
    const auto image = [&](int row) {
        return List()->item(row)->icon().pixmap(QSize(16, 16)).toImage();
    };
    ASSERT_FALSE(image(0).isNull());
    EXPECT_EQ(image(0), image(2)) << "the suffix is compared case by case: .ZLT is encrypted";
    EXPECT_EQ(image(1), image(3));
    EXPECT_NE(image(0), image(1)) << "encrypt and decrypt look different";

    // As tall as a line of text, so they grow with the font and the scale.
    EXPECT_GE(List()->iconSize().height(), List()->fontMetrics().height());
    // Closed and open differ in outline: a good part of what either covers.
    // Drawn at 32 x 32 pixels whatever the scale.
    const auto draw = [&](int row, QIcon::Mode mode) {
        // Starts from a fully transparent image, so a pixel's alpha afterwards tells whether the
        // icon covers it.
        QImage drawn(32, 32, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        List()->item(row)->icon().paint(&painter, drawn.rect(), Qt::AlignCenter, mode);
        return drawn;
    };
    const QImage closed = draw(0, QIcon::Normal);
    const QImage open = draw(1, QIcon::Normal);
    int either = 0;
    int differ = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Counts a pixel as covered when it is more than about half opaque, which keeps the
            // faint edges of the drawing out of the comparison. The colour is ignored: the two
            // have to differ in shape, not just in shade.
            const bool a = qAlpha(closed.pixel(x, y)) > 128;
            const bool b = qAlpha(open.pixel(x, y)) > 128;
            either += a || b ? 1 : 0;
            differ += a != b ? 1 : 0;
        }
    }
    // More than a quarter of the pixels covered by either icon must be covered by just one of
    // them. With 400 covered pixels, 100 differing ones would fail and 101 pass.
    EXPECT_GT(differ * 4, either) << differ << " of " << either << " pixels differ";
    // On a selected row they take the selection's text colour.
    const QColor selectedText = List()->palette().color(QPalette::HighlightedText);
    const QImage selected = draw(0, QIcon::Selected);
    int opaque = 0;
    int inColour = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = selected.pixelColor(x, y);
            // Pixels at a smooth edge are partly transparent and their stored colour is rounded,
            // so only fully opaque ones are compared with the text colour.
            if (c.alpha() == 255) {
                ++opaque;
                inColour += c.rgb() == selectedText.rgb() ? 1 : 0;
            }
        }
    }
    // Makes sure there was something to compare: with no opaque pixels the next check would hold
    // as 0 == 0.
    EXPECT_GT(opaque, 50);
    EXPECT_EQ(inColour, opaque);
}

// Selects the entries as a user does and returns the selected rows.
std::vector<int> SelectedRows(const QListWidget& list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // The selection model may report rows in the order they were selected, so they are sorted
    // before tests compare them with a fixed list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST_F(CFileListTest, SelectManyWithMouseAndKeysThenDeleteRemovesThemAll) {
    for (int i = 0; i < 8; ++i) {
        m_dlg->AppendPath("/d/" + std::to_string(i));
    }
    QWidget* view = List()->viewport();
    // Finds the row's place at each call, so the point fits the list as it stands at that moment.
    const auto at = [&](int row) { return List()->visualItemRect(List()->item(row)).center(); };
    // The plain click selects row 1, Shift extends the selection to row 3, and Ctrl adds row 5
    // without dropping the others.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(1));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, at(3));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, at(5));
    EXPECT_EQ(SelectedRows(*List()), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(Button("removeFile")->isEnabled());
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/d/0", "/d/4", "/d/6", "/d/7"}));
    // The last removed row was 5, so "/d/6" is selected. Four entries before it are gone, which
    // makes its row 6 - 4 = 2.
    EXPECT_EQ(SelectedRows(*List()), std::vector<int>{2}) << "the one after the last removed";

    // From the keyboard: Shift+Down widens the selection, Remove file takes it.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down, Qt::ShiftModifier);
    // The step starts from row 2, so the row selected after the removal must also be the current
    // one; otherwise Shift+Down would widen from another place.
    EXPECT_EQ(SelectedRows(*List()), (std::vector<int>{2, 3}));
    QTest::mouseClick(Button("removeFile"), Qt::LeftButton);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/d/0", "/d/4"}));
    // Rows 2 and 3 were the end of the list and nothing follows them, so the selection goes to the
    // new last entry, row 1.
    EXPECT_EQ(SelectedRows(*List()), std::vector<int>{1}) << "the last one: the new last one";

    // Ctrl+A and Delete empty the list.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(*List()), (std::vector<int>{0, 1}));
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(Paths(), std::vector<std::string>{});
    EXPECT_FALSE(Button("removeFile")->isEnabled());
    EXPECT_FALSE(Button("run")->isEnabled());
}

TEST_F(CFileListTest, TheListsMenuRemovesSelectsAllAndClears) {
    for (int i = 0; i < 4; ++i) {
        m_dlg->AppendPath("/d/" + std::to_string(i));
    }
    List()->setCurrentRow(1);
    // Opens the list's menu with a right click and chooses the entry called text; returns
    // the menu's entries as it showed them.
    const auto choose = [&](const QString& text) {
        return ChooseFromPopup(text, [&] {
            // Right-clicks row 1 while there is one. Later calls find the list empty, so a point
            // just inside the viewport is used instead.
            const QPoint at = List()->count() > 1 ? List()->visualItemRect(List()->item(1)).center()
                                                  : QPoint(5, 5);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                    List()->viewport()->mapToGlobal(at));
            QApplication::sendEvent(List()->viewport(), &click);
        });
    };
    EXPECT_EQ(choose(QStringLiteral("Remove")),
              (QStringList{"Remove", "Select all", "Clear list"}));
    // Remove took "/d/1", the row selected before the menu was opened.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/d/0", "/d/2", "/d/3"}));
    choose(QStringLiteral("Select all"));
    EXPECT_EQ(SelectedRows(*List()), (std::vector<int>{0, 1, 2}));
    choose(QStringLiteral("Clear list"));
    EXPECT_EQ(Paths(), std::vector<std::string>{});
    EXPECT_FALSE(Button("run")->isEnabled());
    // No entry is called "none", so nothing is chosen and the call just reports the entries. Those
    // that cannot be used are marked "(off)", which on an empty list is all three.
    EXPECT_EQ(choose(QStringLiteral("none")),
              (QStringList{"Remove (off)", "Select all (off)", "Clear list (off)"}));
    EXPECT_TRUE(m_dlg->isVisible()) << "the window's own menu did not open instead";
}

TEST_F(CFileListTest, ADropAppendsLocalFilesInItsOrderFoldersIncluded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString c = dir.filePath(QStringLiteral("c.txt"));
    const QString folder = dir.filePath(QStringLiteral("sub"));
    const QString a = dir.filePath(QStringLiteral("a b.txt"));
    Touch(c);
    Touch(a);
    ASSERT_TRUE(QDir().mkdir(folder));
    m_dlg->AppendPath("/already/there");
    Edit("password")->setText(QStringLiteral("secret"));
    Edit("verify")->setText(QStringLiteral("secret"));

    QMimeData mime;
    // The web address stands between local files to show that it is skipped without stopping the
    // rest. The folder is appended as an entry itself, not replaced by what it holds.
    mime.setUrls({QUrl::fromLocalFile(c), QUrl(QStringLiteral("https://example.org/x.txt")),
                  QUrl::fromLocalFile(folder), QUrl::fromLocalFile(a)});
    const QPoint at = List()->geometry().center();
    // A drag enters before it is dropped, and a window that refuses the first event would not be
    // sent the second, so both are sent and both must be accepted. One address that is not local
    // does not spoil the drag.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_dlg.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_dlg.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());

    // The dropped paths follow the entry already listed, in the order of the drop and not sorted
    // by name: c.txt, the folder, then "a b.txt".
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"/already/there", Bytes(c), Bytes(folder), Bytes(a)}));
    EXPECT_EQ(List()->item(3)->text(), QStringLiteral("a b.txt"));
    EXPECT_TRUE(Button("run")->isEnabled()) << "the buttons are brought up to date";
}

TEST_F(CFileListTest, ADropKeepsNameBytesThatAreNotValidText) {
    // As a file manager sends a name with a Latin-1 byte and a space in it.
    QMimeData mime;
    // The list is written as raw text to control each byte. %E9 alone is not valid UTF-8, and
    // turning the path into a QString on the way would replace it, after which the path would no
    // longer name the file.
    mime.setData(QStringLiteral("text/uri-list"),
                 "file:///tmp/caf%E9%20x/%C3%A9t%C3%A9.txt\r\nfile:///tmp/plain\r\n");
    m_dlg->OnDropFiles(mime);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"/tmp/caf\xE9 x/\xC3\xA9t\xC3\xA9.txt", "/tmp/plain"}));
    // The odd byte is in the folder's name, so the display name after the last '/' is valid UTF-8
    // and is shown as it is.
    EXPECT_EQ(List()->item(0)->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9.txt"));
}

TEST_F(CFileListTest, ADropAnywhereOnTheWindowReachesTheDialog) {
    // The window system hands a drop to the widget under the pointer that accepts drops, or
    // to its nearest parent that does: no control may take files for itself (a password box
    // would take the path as text).
    for (QWidget* control : m_dlg->findChildren<QWidget*>()) {
        // A hidden widget cannot be under the pointer, so it is left out.
        if (!control->isVisible()) {
            continue;
        }
        const QPoint at = control->mapTo(m_dlg.get(), control->rect().center());
        QWidget* target = m_dlg->childAt(at);
        // Climbs from the innermost widget at that point to the first that accepts drops, as the
        // window system's delivery does. For every visible control this has to end at the dialog.
        while (target != nullptr && !target->acceptDrops()) {
            target = target->parentWidget();
        }
        EXPECT_EQ(target, m_dlg.get())
            << control->objectName().toStdString() << " " << control->metaObject()->className();
    }
}

TEST_F(CFileListTest, ADragWithoutLocalFilesIsRefused) {
    QMimeData mime;
    mime.setUrls({QUrl(QStringLiteral("https://example.org/x.txt"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared first, so an accepted event at the end could only come from the dialog's
    // own answer.
    enter.setAccepted(false);
    QApplication::sendEvent(m_dlg.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(CFileListTest, AddFilesTakesEverySelectedFileOfTheOpenDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fourth file is never named in the dialog, so a program that took the whole folder would
    // show a fifth entry.
    for (const char* name : {"one.txt", "two.txt", "three.zlt", "unchosen.txt"}) {
        Touch(dir.filePath(QString::fromUtf8(name)));
    }
    m_dlg->AppendPath("/already/there");
    CModalAnswerer answerer;
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
        dialog->setDirectory(dir.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The names are neither in alphabetical order nor in the order the files were made, so the
        // checks below show that the list takes the order given in the dialog.
        name->setText(QStringLiteral("\"two.txt\" \"three.zlt\" \"one.txt\""));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // Goes through the button, where other tests call OnAddFiles, so the connection between the
    // two is checked as well.
    QTest::mouseClick(Button("addFiles"), Qt::LeftButton);
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.Unexpected().empty());
    const std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0], "/already/there");
    EXPECT_EQ(paths[1], Bytes(dir.filePath(QStringLiteral("two.txt"))));
    EXPECT_EQ(paths[2], Bytes(dir.filePath(QStringLiteral("three.zlt"))));
    EXPECT_EQ(paths[3], Bytes(dir.filePath(QStringLiteral("one.txt"))));
}

TEST_F(CFileListTest, CancelledOpenDialogAddsNothing) {
    CModalAnswerer answerer;
    answerer.Then([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    m_dlg->OnAddFiles();
    EXPECT_TRUE(answerer.Done());
    // A cancelled dialog yields no files, and this must not leave an empty entry behind.
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(m_dlg->isVisible()) << "Escape in the Open dialog is the Open dialog's";
}

TEST_F(CFileListTest, TenThousandDroppedEntriesThenARunRemovesEveryOther) {
    QMimeData mime;
    QList<QUrl> urls;
    for (int i = 0; i < 10000; ++i) {
        // These paths need not exist: entries are listed without the files being there, which lets
        // the test use ten thousand of them.
        urls.push_back(QUrl::fromLocalFile(QStringLiteral("/data/set/file%1.bin").arg(i)));
    }
    mime.setUrls(urls);
    m_dlg->OnDropFiles(mime);
    ASSERT_EQ(m_dlg->EntryCount(), 10000u);
    List()->setCurrentRow(5001);  // kept: entry 5001 becomes entry 2500

    std::vector<std::size_t> processed;
    // Every even position, as a run that finished with those files would pass them. The positions
    // refer to the list before the removal, so taking out one must not shift the meaning of the
    // next.
    for (std::size_t i = 0; i < 10000; i += 2) {
        processed.push_back(i);
    }
    m_dlg->RemoveEntries(processed);
    const std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), 5000u);
    for (std::size_t k = 0; k < paths.size(); ++k) {
        // The k-th remaining entry was at 2k + 1: entry 0 was file1, entry 2500 was file5001. The
        // assertion stops at the first mismatch, so one shift does not print thousands of
        // failures.
        ASSERT_EQ(paths[k], "/data/set/file" + std::to_string(2 * k + 1) + ".bin") << k;
    }
    ASSERT_EQ(List()->selectedItems().size(), 1);
    // The selection stays with its entry and not with its row. Of the 5001 entries before it, the
    // 2501 even ones are gone, and 5001 - 2501 = 2500.
    EXPECT_EQ(List()->row(List()->selectedItems().front()), 2500);
}

TEST_F(CFileListTest, RemovingTheSelectedEntryInARunLeavesNoSelection) {
    for (const char* p : {"/a/0", "/a/1", "/a/2", "/a/3", "/a/4"}) {
        m_dlg->AppendPath(p);
    }
    List()->setCurrentRow(2);
    // The selected row 2 is among those removed. Unlike Remove file, a run's removal does not pass
    // the selection on to a neighbour, so nothing is selected afterwards.
    m_dlg->RemoveEntries({0, 2, 3});
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/a/1", "/a/4"}));
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    // A run that finished no file passes no positions, and the list must stay as it is.
    m_dlg->RemoveEntries({});
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/a/1", "/a/4"}));
}

}  // namespace
