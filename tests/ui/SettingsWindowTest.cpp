// The window's settings through the real dialog: what a first start finds and creates, what a
// close writes, how each stored value is judged by itself, and where the window opens.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QtTest/QTest>
#include <cstdint>
#include <ostream>
#include <string>

#include "DialogFixture.h"
#include "tests/support/TestName.h"
#include "ui/ScreenPlacement.h"

namespace {

// Drives the real dialog against a settings file in REGEDIT4 text and compares that file with
// expected text. A test leaves the file absent or seeds it with WriteSettings, opens the dialog
// with Start, acts on its controls, ends it with Close and looks at ReadSettings. Close records
// the final size before the dialog is destroyed, because the expected Size line depends on the
// layout and cannot be a constant. Two tables run through parameterized fixtures: one for stored
// values that are accepted or refused, one for positions that must be brought onto the screen.
const char kHeader[] = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n";

// The value line the file holds for a value of type REG_NONE, written out by hand here: the
// bytes of each 32-bit number in little-endian order, two hex digits each.
std::string NoneLine(const char* name, std::initializer_list<uint32_t> words) {
    static const char digits[] = "0123456789abcdef";
    std::string line = std::string("\"") + name + "\"=hex(0):";
    // Shared by all words, so a comma also separates the last byte of one number from the first
    // byte of the next, and none stands before the very first byte.
    bool first = true;
    for (uint32_t word : words) {
        for (int i = 0; i < 4; ++i) {
            // Shifting by 0, 8, 16 and 24 takes the lowest byte first: 120 is 0x78 and gives
            // 78,00,00,00, while 0x80000000 gives 00,00,00,80.
            const unsigned byte = (word >> (8 * i)) & 0xFFu;
            line += first ? "" : ",";
            line += digits[byte >> 4];
            line += digits[byte & 0xF];
            first = false;
        }
    }
    return line + "\n";
}

class CSettingsWindowTest : public ::testing::Test {
protected:
    // The values as a close writes them; a size only where one is given.
    static std::string Stored(int32_t left, int32_t top, uint32_t ask, uint32_t del,
                              QSize size = QSize()) {
        // The order of the lines counts, since tests compare the whole text. A negative coordinate
        // is stored as its two's complement: -4 becomes fc,ff,ff,ff. A default QSize is -1 by -1
        // and so not valid, which leaves the Size line out. StrongEncryption is fixed at 0, so a
        // test that checks that box must build its text itself.
        return kHeader +
               NoneLine("Position", {static_cast<uint32_t>(left), static_cast<uint32_t>(top)}) +
               (size.isValid() ? NoneLine("Size", {static_cast<uint32_t>(size.width()),
                                                   static_cast<uint32_t>(size.height())})
                               : std::string()) +
               NoneLine("OverwriteFiles", {ask}) + NoneLine("DeleteSources", {del}) +
               NoneLine("StrongEncryption", {0}) + "\n";
    }

    // Starts the dialog as the program does and waits until it is shown and framed.
    void Start() {
        m_dlg = std::make_unique<CFileCipherDlg>();
        m_dlg->show();
        ASSERT_TRUE(WaitFor([&] { return m_dlg->isActiveWindow(); }));
        // Until the platform has added its frame, frameGeometry equals the window's own geometry.
        // The tests compare the frame's corner, so a position read earlier could be that of the
        // bare window.
        ASSERT_TRUE(WaitFor([&] { return m_dlg->frameGeometry().size() != m_dlg->size(); }))
            << "the platform frames its windows";
    }
    // Ends it with Escape and waits until it is gone.
    void Close() {
        QTest::keyClick(Control<QWidget>(*m_dlg, "verify"), Qt::Key_Escape);
        ASSERT_TRUE(WaitFor([&] { return !m_dlg->isVisible(); }));
        // The dialog is hidden here but still exists; its size must be taken before the reset
        // destroys it.
        m_closedSize = m_dlg->size();
        m_dlg.reset();
    }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(*m_dlg, name); }
    QPoint FrameTopLeft() const { return m_dlg->frameGeometry().topLeft(); }

    // Null before Start and after Close. Check and FrameTopLeft dereference it, so they may be
    // called only between the two.
    std::unique_ptr<CFileCipherDlg> m_dlg;
    QSize m_closedSize;  // the window's size when Close ended it
};

TEST_F(CSettingsWindowTest, FirstStartCreatesTheEmptyKeyAndOpensAtTheDefaults) {
    ASSERT_FALSE(QFile::exists(SettingsPath()));
    Start();
    // Read while the dialog is still open, so the key is shown to come from the start and not from
    // the close.
    EXPECT_EQ(ReadSettings(), std::string(kHeader) + "\n") << "the key exists, still empty";
    EXPECT_EQ(FrameTopLeft(), QPoint(0, 0));
    EXPECT_TRUE(Check("askOverwrite")->isChecked());
    EXPECT_FALSE(Check("deleteSources")->isChecked());
    EXPECT_FALSE(Check("strongEncryption")->isChecked());
    Close();
    EXPECT_EQ(ReadSettings(), Stored(0, 0, 1, 0, m_closedSize))
        << "after the first close all four values";
}

TEST_F(CSettingsWindowTest, CloseAt120And80WithBothBoxesCheckedWritesTheExactBytes) {
    Start();
    // Both coordinates differ from each other and from the default 0, so swapped or unsaved ones
    // would show in the file.
    m_dlg->move(120, 80);
    ASSERT_TRUE(WaitFor([&] { return FrameTopLeft() == QPoint(120, 80); }));
    Check("deleteSources")->setChecked(true);
    Check("strongEncryption")->setChecked(true);
    ASSERT_TRUE(Check("askOverwrite")->isChecked());
    Close();
    // The bytes are spelled out here, so these lines do not depend on NoneLine: 120 is 0x78 and 80
    // is 0x50. Only Size goes through the helper, as its numbers are known only at run time.
    EXPECT_EQ(ReadSettings(), std::string(kHeader) +
                                  "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n" +
                                  NoneLine("Size", {static_cast<uint32_t>(m_closedSize.width()),
                                                    static_cast<uint32_t>(m_closedSize.height())}) +
                                  "\"OverwriteFiles\"=hex(0):01,00,00,00\n"
                                  "\"DeleteSources\"=hex(0):01,00,00,00\n"
                                  "\"StrongEncryption\"=hex(0):01,00,00,00\n\n");
}

TEST_F(CSettingsWindowTest, ClosedAtAPositionReopensExactlyThereEveryTime) {
    // The frame's corner is stored and the frame's corner is placed: nothing creeps by the
    // frame's size from one start to the next.
    Start();
    m_dlg->move(200, 150);
    ASSERT_TRUE(WaitFor([&] { return FrameTopLeft() == QPoint(200, 150); }));
    Close();
    // Several rounds let an error add up. If the inner window's corner were saved but placed as
    // the frame's, a title bar 20 high would move the top from 150 to 170, 190 and so on.
    for (int start = 0; start < 3; ++start) {
        Start();
        EXPECT_EQ(FrameTopLeft(), QPoint(200, 150)) << "start " << start;
        Close();
    }
    EXPECT_EQ(ReadSettings(), Stored(200, 150, 1, 0, m_closedSize));
}

struct SStoredCase {
    const char* name;
    const char* text;  // the key's value lines
    QPoint frame;
    bool ask;
    bool del;
    // Rows that leave this out expect the box unchecked, which is its default.
    bool strong = false;
};
// Rows show by their name in test lists and failures.
void PrintTo(const SStoredCase& c, std::ostream* os) {
    *os << c.name;
}

// Each value is judged by itself: one that is refused takes its default, the others count.
const SStoredCase kStoredCases[] = {
    {"all three accepted",
     "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n\"OverwriteFiles\"=hex(0):00,00,00,00\n"
     "\"DeleteSources\"=hex(0):01,00,00,00\n",
     {120, 80},
     false,
     true},
    {"position of type REG_BINARY",
     "\"Position\"=hex:78,00,00,00,50,00,00,00\n\"OverwriteFiles\"=hex(0):00,00,00,00\n"
     "\"DeleteSources\"=hex(0):01,00,00,00\n",
     {0, 0},
     false,
     true},
    {"position of seven bytes",
     "\"Position\"=hex(0):78,00,00,00,50,00,00\n\"OverwriteFiles\"=hex(0):00,00,00,00\n"
     "\"DeleteSources\"=hex(0):01,00,00,00\n",
     {0, 0},
     false,
     true},
    {"ask stored as a DWORD 0",
     "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n\"OverwriteFiles\"=dword:00000000\n"
     "\"DeleteSources\"=hex(0):01,00,00,00\n",
     {120, 80},
     true,
     true},
    {"delete of five bytes",
     "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n\"OverwriteFiles\"=hex(0):00,00,00,00\n"
     "\"DeleteSources\"=hex(0):01,00,00,00,00\n",
     {120, 80},
     false,
     false},
    {"delete line unreadable",
     "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n\"OverwriteFiles\"=hex(0):00,00,00,00\n"
     "\"DeleteSources\"=hex(0):01,00,00,0g\n",
     {120, 80},
     false,
     false},
    {"states other than 0 and 1 show checked",
     "\"OverwriteFiles\"=hex(0):02,00,00,00\n\"DeleteSources\"=hex(0):00,00,00,80\n",
     {0, 0},
     true,
     true},
    {"position missing", "\"OverwriteFiles\"=hex(0):00,00,00,00\n", {0, 0}, false, false},
    {"strong accepted", "\"StrongEncryption\"=hex(0):01,00,00,00\n", {0, 0}, true, false, true},
    {"strong stored as a DWORD 1",
     "\"StrongEncryption\"=dword:00000001\n",
     {0, 0},
     true,
     false,
     false},
    {"strong of three bytes", "\"StrongEncryption\"=hex(0):01,00,00\n", {0, 0}, true, false, false},
};

class CStoredValues : public CSettingsWindowTest,
                      public ::testing::WithParamInterface<SStoredCase> {};

TEST_P(CStoredValues, EachValueIsJudgedByItself) {
    const SStoredCase& c = GetParam();
    // The row's lines get the header before them and the closing empty line after them, the same
    // shape a close writes.
    WriteSettings(std::string(kHeader) + c.text + "\n");
    Start();
    EXPECT_EQ(FrameTopLeft(), c.frame);
    // A refused value shows as the default: the DWORD 0 row expects this box checked although the
    // number is 0, while position and delete in the same row still count. The row with 00,00,00,80
    // holds 0x80000000, so a state must be tested on all 32 bits and not on its low byte.
    EXPECT_EQ(Check("askOverwrite")->isChecked(), c.ask);
    EXPECT_EQ(Check("deleteSources")->isChecked(), c.del);
    EXPECT_EQ(Check("strongEncryption")->isChecked(), c.strong);
    // The dialog is still open, so this covers the start alone: even a refused or unreadable line
    // stays in the file as it was.
    EXPECT_EQ(ReadSettings(), std::string(kHeader) + c.text + "\n")
        << "reading leaves every value as it was";
}

INSTANTIATE_TEST_SUITE_P(Table, CStoredValues, ::testing::ValuesIn(kStoredCases), SByCaseName());

TEST_F(CSettingsWindowTest, MinimizedCloseKeepsTheOldPositionAndSavesTheBoxes) {
    WriteSettings(Stored(300, 200, 1, 0));
    Start();
    ASSERT_EQ(FrameTopLeft(), QPoint(300, 200));
    // Moves the window away from its stored place, so that a position saved by the minimized close
    // would replace 300,200 in the file.
    m_dlg->move(40, 30);
    ASSERT_TRUE(WaitFor([&] { return FrameTopLeft() == QPoint(40, 30); }));
    Check("askOverwrite")->setChecked(false);
    Check("deleteSources")->setChecked(true);
    m_dlg->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return m_dlg->isMinimized(); }));
    // Ends the dialog directly, without a key press to a minimized window.
    m_dlg->done(QDialog::Rejected);
    // The old position stays, both boxes have their new states, and no Size line has been added.
    EXPECT_EQ(ReadSettings(), Stored(300, 200, 0, 1));
}

TEST_F(CSettingsWindowTest, MinimizedCloseOnAFirstStartLeavesPositionAbsent) {
    Start();
    m_dlg->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return m_dlg->isMinimized(); }));
    m_dlg->done(QDialog::Rejected);
    // With nothing stored before, a minimized close writes neither Position nor Size, only the
    // three box states.
    EXPECT_EQ(ReadSettings(), std::string(kHeader) + NoneLine("OverwriteFiles", {1}) +
                                  NoneLine("DeleteSources", {0}) +
                                  NoneLine("StrongEncryption", {0}) + "\n");
}

TEST_F(CSettingsWindowTest, EveryRoadOutSavesOnce) {
    struct SRoad {
        const char* name;
        std::function<void(CFileCipherDlg&)> take;
    };
    const SRoad roads[] = {
        {"Exit",
         [](CFileCipherDlg& d) { QTest::mouseClick(Control<QWidget>(d, "exit"), Qt::LeftButton); }},
        {"Enter in the password box",
         [](CFileCipherDlg& d) {
             Control<QWidget>(d, "password")->setFocus();
             QTest::keyClick(Control<QWidget>(d, "password"), Qt::Key_Return);
         }},
        {"Escape",
         [](CFileCipherDlg& d) { QTest::keyClick(Control<QWidget>(d, "verify"), Qt::Key_Escape); }},
        {"the close box", [](CFileCipherDlg& d) { d.close(); }},
        {"Close on the window menu",
         [](CFileCipherDlg& d) { Control<QAction>(d, "closeAction")->trigger(); }},
    };
    // Raised before use, so the five rounds run from 20,40 to 60,120. Each has a corner of its
    // own, and a value left from an earlier round cannot pass.
    int corner = 10;
    for (const SRoad& road : roads) {
        // Without this the save of the round before would still be there, and its file would be
        // read by the new dialog.
        QFile::remove(SettingsPath());
        corner += 10;
        CFileCipherDlg dlg;
        dlg.show();
        ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); })) << road.name;
        dlg.move(corner, 2 * corner);
        ASSERT_TRUE(
            WaitFor([&] { return dlg.frameGeometry().topLeft() == QPoint(corner, 2 * corner); }));
        Control<QCheckBox>(dlg, "deleteSources")->setChecked(true);
        road.take(dlg);
        EXPECT_TRUE(WaitFor([&] { return !dlg.isVisible(); })) << road.name;
        // The dialog is a local object and still alive after it has closed, so its size can be
        // read directly.
        EXPECT_EQ(ReadSettings(), Stored(corner, 2 * corner, 1, 1, dlg.size())) << road.name;
        // A later ending of any kind writes nothing more.
        WriteSettings(Stored(1, 2, 0, 0));
        // The file now differs from the dialog in position and both boxes, and it has no Size. A
        // second save by either of these two calls would therefore change the text.
        dlg.done(QDialog::Rejected);
        dlg.close();
        EXPECT_EQ(ReadSettings(), Stored(1, 2, 0, 0)) << road.name;
    }
}

struct SPlaceCase {
    const char* name;
    int32_t x;
    int32_t y;
    int wantLeft;  // -1: flush with the right edge
    int wantTop;   // -1: flush with the bottom edge
};
// Rows show by their name in test lists and failures.
void PrintTo(const SPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

// Stands for the x that puts the frame's right edge exactly on the screen's, whatever its width.
constexpr int32_t kRightOnEdge = -12345;

// The fourth row takes the extremes of the stored type: adding a frame's size to INT32_MAX in 32
// bits would overflow. The last row needs no correction and must stay exactly where it is. No row
// expects a real negative position, which leaves -1 free as a marker.
const SPlaceCase kPlaceCases[] = {
    {"beyond the bottom right", 2000, 1500, -1, -1},
    {"left of the screen", -300, 50, 0, 50},
    {"frame slightly off the top left", -4, -4, 0, 0},
    {"far off in every direction", INT32_MIN, INT32_MAX, 0, -1},
    {"right edge exactly on the screen's edge", kRightOnEdge, 100, kRightOnEdge, 100},
};

class CStoredPlacement : public CSettingsWindowTest,
                         public ::testing::WithParamInterface<SPlaceCase> {};

TEST_P(CStoredPlacement, OpensWithItsWholeFrameOnTheScreen) {
    const SPlaceCase& c = GetParam();
    // The frame's size, as this platform frames the window.
    Start();
    // The expected corners depend on this size, which comes from layout and platform, so a first
    // run measures it.
    const QSize frame = m_dlg->frameGeometry().size();
    ASSERT_GT(frame.width(), m_dlg->width()) << "the platform's frame is known";
    Close();
    // For a frame 400 wide this gives 624, and the right edge falls exactly on 1024.
    const int32_t x = c.x == kRightOnEdge ? 1024 - frame.width() : c.x;
    // No Size is stored, so the window opens at its layout's size again and the measured frame
    // still holds.
    WriteSettings(Stored(x, c.y, 1, 0));
    Start();
    EXPECT_EQ(m_dlg->frameGeometry().size(), frame);
    // The marker is itself negative, so it must be replaced before the sign test below, which
    // would take it for "flush right".
    const int wantLeft = c.wantLeft == kRightOnEdge ? x : c.wantLeft;
    // With a frame of 400 by 300, a stored 2000,1500 has to end at 624,468. Where only one axis is
    // off the screen, the other keeps its stored value: -300,50 becomes 0,50.
    const QPoint want(wantLeft < 0 ? 1024 - frame.width() : wantLeft,
                      c.wantTop < 0 ? 768 - frame.height() : c.wantTop);
    ASSERT_TRUE(WaitFor([&] { return FrameTopLeft() == want; }))
        << "frame at " << FrameTopLeft().x() << "," << FrameTopLeft().y();
    // This close replaces the stored position with the corrected one, which the next start must
    // take over unchanged.
    Close();
    // Once placed, the window's position is the one that reopens.
    Start();
    EXPECT_EQ(FrameTopLeft(), want);
}

INSTANTIATE_TEST_SUITE_P(Table, CStoredPlacement, ::testing::ValuesIn(kPlaceCases), SByCaseName());

TEST(ScreenPlacement, WaylandNeitherTellsNorSetsPositions) {
    EXPECT_FALSE(PlatformKnowsWindowPositions(QStringLiteral("wayland")));
    // Platform names can carry a suffix, so comparing with "wayland" alone would not be enough.
    EXPECT_FALSE(PlatformKnowsWindowPositions(QStringLiteral("wayland-egl")));
    EXPECT_TRUE(PlatformKnowsWindowPositions(QStringLiteral("xcb")));
    EXPECT_TRUE(PlatformKnowsWindowPositions(QStringLiteral("offscreen")));
}

TEST(ScreenPlacement, TheScreenHoldingThePointElseThePrimaryOne) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    // The first two points are the screen's first and last pixel; the other two lie outside it and
    // fall back to the primary screen.
    for (const QPoint p : {QPoint(0, 0), QPoint(1023, 767), QPoint(2000, 1500), QPoint(-300, 50)}) {
        const SScreenRect r = DisplayRectFor(p.x(), p.y());
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        // Right and bottom are exclusive, one past the last pixel, unlike QRect::right(), which
        // would give 1023 here.
        EXPECT_EQ(r.right, 1024);
        EXPECT_EQ(r.bottom, 768);
    }
}

}  // namespace

namespace {

TEST_F(CSettingsWindowTest, AResizedWindowGivesTheRoomToTheListAndTheBoxesAndReopensAtItsSize) {
    Start();
    // No size is stored yet, so this is the size the layout itself asks for.
    const QSize specified = m_dlg->size();
    const QRect list = Control<QWidget>(*m_dlg, "fileList")->geometry();
    const QRect box = Control<QWidget>(*m_dlg, "password")->geometry();
    const QSize larger = specified + QSize(160, 120);
    m_dlg->resize(larger);
    ASSERT_TRUE(WaitFor([&] { return m_dlg->size() == larger; }));
    const QRect grownList = Control<QWidget>(*m_dlg, "fileList")->geometry();
    const QRect grownBox = Control<QWidget>(*m_dlg, "password")->geometry();
    // Of the 160 added in width, list and password box must each get at least 60. Of the 120 in
    // height the list must get at least 100, while the box keeps its height.
    EXPECT_GE(grownList.width(), list.width() + 60);
    EXPECT_GE(grownList.height(), list.height() + 100) << "the list takes the height";
    EXPECT_GE(grownBox.width(), box.width() + 60) << "the password boxes take width";
    EXPECT_EQ(grownBox.height(), box.height());
    m_dlg->resize(specified - QSize(50, 50));
    EXPECT_EQ(m_dlg->size(), specified) << "never smaller than its layout";
    // Grown again before the close, so that the size saved differs from the one a start without
    // settings would give.
    m_dlg->resize(larger);
    ASSERT_TRUE(WaitFor([&] { return m_dlg->size() == larger; }));
    Close();
    EXPECT_NE(ReadSettings().find(NoneLine("Size", {static_cast<uint32_t>(larger.width()),
                                                    static_cast<uint32_t>(larger.height())})),
              std::string::npos)
        << ReadSettings();
    Start();
    EXPECT_EQ(m_dlg->size(), larger);
}

TEST_F(CSettingsWindowTest, ASizeThatIsMissingMalformedOrTooSmallGivesTheLayoutsSize) {
    Start();
    const QSize specified = m_dlg->size();
    Close();
    const uint32_t w = static_cast<uint32_t>(specified.width());
    const uint32_t h = static_cast<uint32_t>(specified.height());
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"of type REG_BINARY", "\"Size\"=hex:58,02,00,00,90,01,00,00\n"},
        {"of seven bytes", "\"Size\"=hex(0):58,02,00,00,90,01,00\n"},
        {"unreadable", "\"Size\"=hex(0):58,02,00,00,90,01,00,0g\n"},
        {"narrower", NoneLine("Size", {w - 1, h + 100})},
        {"lower", NoneLine("Size", {w + 100, h - 1})},
        {"negative", NoneLine("Size", {0xFFFFFF00u, 0xFFFFFF00u})},
    };
    for (const auto& [name, line] : cases) {
        WriteSettings(std::string(kHeader) + line + "\n");
        Start();
        EXPECT_EQ(m_dlg->size(), specified) << name;
        // What this ending leaves in the file does not matter, because the file is written anew
        // before each further start.
        m_dlg.reset();
    }
    // One pixel more than the layout's height is accepted, which puts the limit at the layout's
    // size itself.
    WriteSettings(std::string(kHeader) + NoneLine("Size", {w, h + 1}) + "\n");
    Start();
    EXPECT_EQ(m_dlg->size(), QSize(specified.width(), specified.height() + 1)) << "just larger";
}

}  // namespace
