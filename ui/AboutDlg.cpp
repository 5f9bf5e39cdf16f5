/*
 * Hands the template id IDD_ABOUTBOX to CDialog, which does the rest.
 */
#include "AboutDlg.h"

#include "ResourceIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
