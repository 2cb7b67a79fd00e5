#pragma once

#include <cstdint>
#include <span>

// A dialog template as data: the window's caption, styles, size and font, and its controls in
// template order, which is the order of creation and the tab order. Rectangles are in dialog
// units; styles carry the bit values the templates have always used.

// Window styles.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;  // on a top-level window
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;  // on a top-level window
inline constexpr std::uint32_t WS_GROUP = 0x00020000;        // on a control
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;      // on a control

// Extended window styles.
inline constexpr std::uint32_t WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;

// Dialog styles.
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_CENTER = 0x0800;

// Button styles; the low four bits give the kind of button.
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;

// Edit styles.
inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;

// Static styles; the low five bits give the kind of static.
inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_ICON = 0x0003;
inline constexpr std::uint32_t SS_TYPEMASK = 0x001F;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;  // an ampersand is shown, not a mnemonic

// List box styles.
inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t LBS_MULTIPLESEL = 0x0008;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr std::uint32_t LBS_EXTENDEDSEL = 0x0800;

// The predefined control classes, by their old atoms.
enum class EControlClass : std::uint16_t {
    Button = 0x0080,
    Edit = 0x0081,
    Static = 0x0082,
    ListBox = 0x0083,
};

// One control of a template.
struct CDialogItem {
    int m_nId;  // IDC_STATIC (-1) for a label nothing addresses
    EControlClass m_class;
    const char* m_pszText;  // UTF-8; an ampersand marks the mnemonic unless SS_NOPREFIX
    int m_x, m_y, m_cx, m_cy;
    std::uint32_t m_dwStyle;
    std::uint32_t m_dwExStyle;
    int m_nImageId;  // the icon of an SS_ICON static, else 0
};

// One dialog.
struct CDialogTemplate {
    int m_nId;
    const char* m_pszCaption;
    std::uint32_t m_dwStyle;
    std::uint32_t m_dwExStyle;
    int m_x, m_y, m_cx, m_cy;
    const char* m_pszFaceName;  // the font the template names; the desktop's font stands in
    int m_nPointSize;
    std::span<const CDialogItem> m_items;
};

// The template with the given id, or null when the program has none by that id.
const CDialogTemplate* FindDialogTemplate(int id);
