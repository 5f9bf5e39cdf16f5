// Needs yw_absent.dll, which stands in another folder: Wine cannot start it.
extern "C" __declspec(dllimport) int yw_absent_value();

int main() { return yw_absent_value(); }
