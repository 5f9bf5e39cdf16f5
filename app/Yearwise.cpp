// The program: one application object, the framework's entry point.
#include "MainApp.h"

CMainApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
