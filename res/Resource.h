#pragma once

// The program's resource identifiers, with the values its resources have always carried.

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int IDC_FILE_LIST = 1001;
inline constexpr int IDC_ADD_FILES = 1002;
inline constexpr int IDC_REMOVE_FILE = 1003;
inline constexpr int IDC_ASK_OVERWRITE = 1004;
inline constexpr int IDC_PASSWORD = 1005;
inline constexpr int IDC_VERIFY = 1006;
inline constexpr int IDC_RUN = 1007;
inline constexpr int IDC_EXIT = 1008;
inline constexpr int IDC_DELETE_SOURCES = 1009;

// Labels that nothing addresses.
inline constexpr int IDC_STATIC = -1;

// The window menu's About command; its low four bits are free for the platform.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// The commands that end a dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
