#include "MainApp.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#ifdef _WIN32
// GoogleTest hands every failure it reports to OutputDebugStringA as well.
// Under Wine on this emulated i386 that call's debug exception ended the
// whole run with a segmentation fault at the first failure, hiding every
// later result; here it goes nowhere. The import slot is filled in this
// program, so kernel32's is never linked in.
namespace {
void __stdcall NoDebugOutput(const char*) {}
}  // namespace
extern "C" {
extern void* yw_OutputDebugStringA __asm__("__imp__OutputDebugStringA@4");
void* yw_OutputDebugStringA = reinterpret_cast<void*>(&NoDebugOutput);
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ws::Initialize(argc, argv);
    CMainApp app;  // the application object the windows route to
    app.InitAppStrings();
    return RUN_ALL_TESTS();
}
