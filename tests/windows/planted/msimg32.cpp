// A planted msimg32.dll: the real one's drawing exports, each failing (no
// system header: it would declare them as imports).
#define EXPORT extern "C" __declspec(dllexport)
#define API __stdcall

EXPORT int API AlphaBlend(void*, int, int, int, int, void*, int, int, int, int, unsigned long) { return 0; }
EXPORT int API GradientFill(void*, void*, unsigned long, void*, unsigned long, unsigned long) { return 0; }
EXPORT int API TransparentBlt(void*, int, int, int, int, void*, int, int, int, int, unsigned) { return 0; }
EXPORT void API vSetDdrawflag() {}
