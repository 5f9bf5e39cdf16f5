/*
 * A dialog on the IDD_ABOUTBOX template that adds no behaviour: its message map has no entries and
 * chains straight to CDialog's.
 */
#include "AboutDlg.h"

#include "ResourceIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

const MessageMap* CAboutDlg::GetMessageMap() const {
    static const MessageMap map{CDialog::GetMessageMap(), nullptr, 0};
    return &map;
}

void CAboutDlg::ExchangeData(FormExchange& fx) { CDialog::ExchangeData(fx); }

BOOL CAboutDlg::SetUpDialog() {
    CDialog::SetUpDialog();
    return TRUE;
}
