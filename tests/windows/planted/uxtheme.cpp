// A planted uxtheme.dll: the exports that programs and the system's own
// libraries ask for first, answering as the real one does with theming
// off (no theme data, so nothing draws through the others). No system
// header: it would declare them as imports.
#define EXPORT extern "C" __declspec(dllexport)
// On 32-bit x86 the callee pops its arguments under this convention, so the unnamed parameters
// still count: two pointers make OpenThemeData pop 8 bytes, and a wrong list would unbalance the
// caller's stack.
#define API __stdcall

namespace {
// The literal is unsigned; the cast to a 32-bit long gives -2147467263, and the negative sign is
// what an HRESULT test reads as failure.
constexpr long kNotImplemented = static_cast<long>(0x80004001);  // E_NOTIMPL
}

// Null for any window and class list sends the caller to its unthemed drawing.
EXPORT void* API OpenThemeData(void*, const wchar_t*) { return nullptr; }
EXPORT void* API OpenThemeDataEx(void*, const wchar_t*, unsigned long) { return nullptr; }
EXPORT void* API OpenThemeDataForDpi(void*, const wchar_t*, unsigned) { return nullptr; }
// In the functions returning an HRESULT as long, 0 is S_OK; in the int ones it is FALSE.
EXPORT long API CloseThemeData(void*) { return 0; }
EXPORT void* API GetWindowTheme(void*) { return nullptr; }
EXPORT long API SetWindowTheme(void*, const wchar_t*, const wchar_t*) { return 0; }
EXPORT int API IsThemeActive() { return 0; }
EXPORT int API IsAppThemed() { return 0; }
EXPORT int API IsCompositionActive() { return 0; }
EXPORT unsigned long API GetThemeAppProperties() { return 0; }
// The flags are dropped, so GetThemeAppProperties still gives 0 afterwards.
EXPORT void API SetThemeAppProperties(unsigned long) {}
EXPORT long API EnableThemeDialogTexture(void*, unsigned long) { return 0; }
EXPORT int API IsThemeDialogTextureEnabled(void*) { return 0; }
EXPORT long API BufferedPaintInit() { return 0; }
EXPORT long API BufferedPaintUnInit() { return 0; }
EXPORT int API IsThemePartDefined(void*, int, int) { return 0; }
EXPORT int API IsThemeBackgroundPartiallyTransparent(void*, int, int) { return 0; }
// Returning 0 here would tell the caller that the background had been drawn.
EXPORT long API DrawThemeParentBackground(void*, void*, const void*) { return kNotImplemented; }
EXPORT long API DrawThemeBackground(void*, void*, int, int, const void*, const void*) { return kNotImplemented; }
EXPORT long API DrawThemeText(void*, void*, int, int, const wchar_t*, int, unsigned long, unsigned long, const void*) {
    return kNotImplemented;
}
// The output is left unwritten, so only the result tells the caller there is no colour.
EXPORT long API GetThemeColor(void*, int, int, int, unsigned long*) { return kNotImplemented; }
// This returns the colour itself, with no room for an error code: 0 is black.
EXPORT unsigned long API GetThemeSysColor(void*, int) { return 0; }
EXPORT long API GetThemeInt(void*, int, int, int, int*) { return kNotImplemented; }
EXPORT long API GetThemePartSize(void*, void*, int, int, const void*, int, void*) { return kNotImplemented; }
EXPORT long API GetThemeBackgroundContentRect(void*, void*, int, int, const void*, void*) { return kNotImplemented; }
EXPORT long API GetThemeMargins(void*, void*, int, int, int, const void*, void*) { return kNotImplemented; }
