// Identifiers of the hand-written floor dialog (shared by its .rc and code).
#pragma once

// Numbers the dialog and its controls, so that resource script and code name the same item by the
// same value.
#define IDD_FLOOR 200
#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif
#define IDC_F_MONTH 1001
#define IDC_F_DAY 1002
#define IDC_F_YEAR 1003
#define IDC_F_HOUR 1004
#define IDC_F_AM 1005
#define IDC_F_MINUTE 1011
#define IDC_F_SECOND 1012
#define IDC_F_GROUP 1013
#define IDC_F_SPIN_MONTH 1017
#define IDC_F_SPIN_DAY 1019
#define IDC_F_SPIN_YEAR 1020
#define IDC_F_SPIN_HOUR 1021
#define IDC_F_SPIN_MINUTE 1022
#define IDC_F_SPIN_SECOND 1023
// The outputs are not numbered in a row: IDC_F_OUT5 is 1014 but IDC_F_OUT8 is 1010, so adding an
// index to IDC_F_OUT1 does not work.
#define IDC_F_OUT1 1006
#define IDC_F_OUT2 1007
#define IDC_F_OUT3 1008
#define IDC_F_OUT4 1009
#define IDC_F_OUT5 1014
#define IDC_F_OUT6 1016
#define IDC_F_OUT7 1018
#define IDC_F_OUT8 1010
#define IDC_F_HOME 1025
#define IDC_F_MAIL 1026
