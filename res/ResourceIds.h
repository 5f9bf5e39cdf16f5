// Numbers of the program's resources and controls, and the maker's lines
// (short: the About box gives each one narrow line). IDOK (1) and IDCANCEL
// (2) are the window system's own numbers for Calculate and Close.
#pragma once


inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDR_MAINFRAME = 128;           // the program icon
inline constexpr unsigned IDS_ABOUTBOX = 101;         // "&About Yearwise..."
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;      // its system command
inline constexpr unsigned IDM_COPYFIGURES = 0x0020;   // "Copy figures" in the system menu
inline constexpr const char* kCopyFiguresItem = "Copy &figures\tCtrl+Shift+C";

inline constexpr int IDC_MONTH = 1001;
inline constexpr int IDC_DAY = 1002;
inline constexpr int IDC_YEAR = 1003;
inline constexpr int IDC_HOUR = 1004;
inline constexpr int IDC_AM = 1005;
inline constexpr int IDC_AGE = 1006;
inline constexpr int IDC_TOTAL_YEARS = 1007;
inline constexpr int IDC_TOTAL_MONTHS = 1008;
inline constexpr int IDC_TOTAL_DAYS = 1009;
inline constexpr int IDC_TOTAL_WEEKS = 1010;
inline constexpr int IDC_MINUTE = 1011;
inline constexpr int IDC_SECOND = 1012;
inline constexpr int IDC_BIRTH_GROUP = 1013;
inline constexpr int IDC_TOTAL_HOURS = 1014;
inline constexpr int IDC_TOTAL_MINUTES = 1016;
inline constexpr int IDC_SPIN_MONTH = 1017;
inline constexpr int IDC_TOTAL_SECONDS = 1018;
inline constexpr int IDC_SPIN_DAY = 1019;
inline constexpr int IDC_SPIN_YEAR = 1020;
inline constexpr int IDC_SPIN_HOUR = 1021;
inline constexpr int IDC_SPIN_MINUTE = 1022;
inline constexpr int IDC_SPIN_SECOND = 1023;
inline constexpr int IDC_HOMEPAGE = 1025;
inline constexpr int IDC_EMAIL = 1026;

inline constexpr const char* kMakerCopyright = "Copyright (C) 2026 Brenmor";
inline constexpr const char* kMakerEmail = "yw@example.org";
inline constexpr const char* kMakerHomePage = "www.example.org";
