// A DLL that is built but not put beside the program that needs it.
extern "C" __declspec(dllexport) int yw_absent_value() { return 7; }
