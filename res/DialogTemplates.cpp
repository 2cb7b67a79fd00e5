/*
 * Holds two dialogs as compile-time tables and finds one by its id. Each dialog is an array of
 * control rows, a CDialogTemplate whose span points at that array, and an entry in kTemplates,
 * declared in that order because each refers to the one before. Moving a row changes how the
 * keyboard walks the window, as row order is tab order. An array size larger than its rows still
 * compiles and adds zeroed controls with null text, so size and rows have to change together.
 */
#include <array>

#include "res/DialogTemplate.h"
#include "res/Resource.h"

namespace {

// Every row ORs this in: the control lives inside its dialog and is shown along with it. A row
// without WS_VISIBLE would be created hidden.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// The main window: the file list on the left, the password and the run on the right.
constexpr std::array<CDialogItem, 13> kMainItems{{
    // id, class, text, x, y, cx, cy, style, extended style, image
    {IDC_ADD_FILES, EControlClass::Button, "&Add files...", 10, 90, 55, 15,
     kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {IDC_REMOVE_FILE, EControlClass::Button, "&Remove file", 75, 90, 55, 15,
     kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {IDC_ASK_OVERWRITE, EControlClass::Button, "Ask before &overwriting a file", 20, 107, 103, 10,
     kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0},
    {IDC_STATIC, EControlClass::Static, "Type your password below:", 150, 25, 87, 8,
     kChild | SS_LEFT | WS_GROUP, 0, 0},
    {IDC_PASSWORD, EControlClass::Edit, "", 150, 35, 120, 12,
     kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 0},
    {IDC_STATIC, EControlClass::Static, "Verify your password below:", 150, 55, 95, 10,
     kChild | SS_LEFT | WS_GROUP, 0, 0},
    {IDC_VERIFY, EControlClass::Edit, "", 150, 65, 120, 12,
     kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 0},
    {IDC_RUN, EControlClass::Button, "R&un", 150, 90, 55, 15, kChild | BS_PUSHBUTTON | WS_TABSTOP,
     0, 0},
    {IDC_EXIT, EControlClass::Button, "E&xit", 215, 90, 55, 15, kChild | BS_PUSHBUTTON | WS_TABSTOP,
     0, 0},
    {IDC_FILE_LIST, EControlClass::ListBox, "", 10, 20, 120, 65,
     kChild | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP,
     WS_EX_DLGMODALFRAME, 0},
    {IDC_STATIC, EControlClass::Static, "Files to encrypt/decrypt:", 10, 10, 78, 8,
     kChild | SS_LEFT, 0, 0},
    {IDC_STATIC, EControlClass::Static, "Password to use:", 150, 10, 100, 10,
     kChild | SS_LEFT | WS_GROUP, 0, 0},
    {IDC_DELETE_SOURCES, EControlClass::Button, "Automatically delete source files", 153, 107, 116,
     10, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0},
}};

// WS_MINIMIZEBOX shares its bit, 0x00020000, with WS_GROUP; it asks for a minimize box here
// because these are a window's styles, not a control's.
constexpr CDialogTemplate kMainDialog{
    IDD_MAIN,
    "Zeltrane",
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT,
    WS_EX_APPWINDOW,
    0,
    0,
    284,
    121,
    "MS Sans Serif",
    8,
    kMainItems,
};

// The About box: the icon with the name and version, who wrote it, where help is, and OK.
constexpr std::array<CDialogItem, 8> kAboutItems{{
    // id, class, text, x, y, cx, cy, style, extended style, image
    {IDC_STATIC, EControlClass::Static, "", 10, 6, 20, 20, kChild | SS_ICON, 0, IDR_MAINFRAME},
    {IDC_STATIC, EControlClass::Static, "Zeltrane", 40, 6, 66, 8, kChild | SS_LEFT | SS_NOPREFIX, 0,
     0},
    {IDC_STATIC, EControlClass::Static, "", 8, 53, 130, 18, kChild | SS_CENTER, 0, 0},
    {IDOK, EControlClass::Button, "OK", 58, 97, 32, 14,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 0},
    {IDC_STATIC, EControlClass::Static, "Version 1.20", 40, 16, 40, 8, kChild | SS_LEFT, 0, 0},
    {IDC_STATIC, EControlClass::Static, "Written by the Zeltrane developers", 18, 31, 110, 8,
     kChild | SS_LEFT, 0, 0},
    {IDC_STATIC, EControlClass::Static, "", 6, 75, 135, 18, kChild | SS_CENTER, 0, 0},
    {IDC_STATIC, EControlClass::Static, "Help: press F1", 35, 40, 78, 8, kChild | SS_CENTER, 0, 0},
}};

// Without WS_VISIBLE, unlike the main window, so the styles alone do not ask for the box to be
// shown.
constexpr CDialogTemplate kAboutDialog{
    IDD_ABOUTBOX,
    "About Zeltrane",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    147,
    119,
    "MS Sans Serif",
    8,
    kAboutItems,
};

// The lookup sees only what is listed here: a new dialog needs its pointer added and the count
// raised.
constexpr std::array<const CDialogTemplate*, 2> kTemplates{&kMainDialog, &kAboutDialog};

}  // namespace

// Compares ids from the front, so they must differ: the second of two equal ones would never be
// found. 102 gives the main window, while 101, a string's id, gives null. The result points at
// static data that the caller must not free.
const CDialogTemplate* FindDialogTemplate(int id) {
    for (const CDialogTemplate* dialog : kTemplates) {
        if (dialog->m_nId == id) {
            return dialog;
        }
    }
    return nullptr;
}
