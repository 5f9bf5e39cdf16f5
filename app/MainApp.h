// The application object: runs the main window and lets the program end
// when it closes.
#pragma once

#include "WinApp.h"

class CMainApp : public CWinApp {
public:
    CMainApp();
    ~CMainApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL StartUp() override;
};
