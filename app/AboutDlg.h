// The About box: name, version, the maker's lines, instructions, disclaimer.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void ExchangeData(FormExchange& fx) override;
    BOOL SetUpDialog() override;
};
