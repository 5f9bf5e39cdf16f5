#include "MainApp.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ws::Initialize(argc, argv);
    CMainApp app;  // the application object the windows route to
    app.InitAppStrings();
    return RUN_ALL_TESTS();
}
