// Shared by the window tests: runs a dialog as the program would, with the
// steps of a scenario inside its modal loop.
#pragma once

#include "Help.h"
#include "TestDriver.h"
#include "WinApp.h"
#include "WindowSystem.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace td = testdriver;

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override { td::Begin(); }
    void TearDown() override {
        EXPECT_TRUE(td::Unexpected().empty()) << "unscripted window: " << td::Unexpected().front();
        SetHelpEngine(nullptr);
    }

    // Runs `dialog` as the main window; `body` runs once it shows and must end it.
    template <typename Dialog>
    static INT_PTR RunAsMain(Dialog& dialog, std::function<void(HWND)> body) {
        td::WhenModal(std::move(body));
        AfxGetApp()->m_pMainWnd = &dialog;
        const INT_PTR result = dialog.DoModal();
        AfxGetApp()->m_pMainWnd = nullptr;
        return result;
    }

    // The program gave `control` this name for screen readers, and where
    // the window system took it, a screen reader reads it.
    static void ExpectAccessibleName(HWND control, const std::string& name) {
        const td::ControlInfo info = td::Describe(control);
        EXPECT_EQ(info.givenName, name);
        if (info.givenNameTaken) {
            EXPECT_EQ(info.accessibleName, name) << "given " << name;
        }
    }
};
