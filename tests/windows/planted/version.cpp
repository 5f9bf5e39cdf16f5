// A planted version.dll: the real one's exports, each failing as the real
// one fails on a file without a version record, so that a program that
// loads it keeps running. No system header: it would declare these as
// imports.
#define EXPORT extern "C" __declspec(dllexport)
// The parameter lists fix how many bytes each function pops on 32-bit x86: the four parameters of
// GetFileVersionInfoA make 16.
#define API __stdcall

// Here 0 is FALSE, and the caller's buffer keeps whatever it held.
EXPORT int API GetFileVersionInfoA(const char*, unsigned long, unsigned long, void*) { return 0; }
EXPORT int API GetFileVersionInfoW(const wchar_t*, unsigned long, unsigned long, void*) { return 0; }
EXPORT int API GetFileVersionInfoExA(unsigned long, const char*, unsigned long, unsigned long, void*) { return 0; }
EXPORT int API GetFileVersionInfoExW(unsigned long, const wchar_t*, unsigned long, unsigned long, void*) { return 0; }
// A caller asks for the size before it allocates a buffer; 0 means there is no version data to
// read, so it normally stops here. The second parameter's target is not written.
EXPORT unsigned long API GetFileVersionInfoSizeA(const char*, unsigned long*) { return 0; }
EXPORT unsigned long API GetFileVersionInfoSizeW(const wchar_t*, unsigned long*) { return 0; }
EXPORT unsigned long API GetFileVersionInfoSizeExA(unsigned long, const char*, unsigned long*) { return 0; }
EXPORT unsigned long API GetFileVersionInfoSizeExW(unsigned long, const wchar_t*, unsigned long*) { return 0; }
// Neither the value pointer nor the length is set, so a caller may use them only after a nonzero
// result.
EXPORT int API VerQueryValueA(const void*, const char*, void**, unsigned*) { return 0; }
EXPORT int API VerQueryValueW(const void*, const wchar_t*, void**, unsigned*) { return 0; }
// The result counts characters; with 0 the buffer gets no text, not even a terminator.
EXPORT unsigned long API VerLanguageNameA(unsigned long, char*, unsigned long) { return 0; }
EXPORT unsigned long API VerLanguageNameW(unsigned long, wchar_t*, unsigned long) { return 0; }
// The result is a set of flags, and 0 raises none. Both directory buffers and their lengths stay
// as the caller set them.
EXPORT unsigned long API VerFindFileA(unsigned long, const char*, const char*, const char*, char*, unsigned*, char*,
                                      unsigned*) {
    return 0;
}
EXPORT unsigned long API VerFindFileW(unsigned long, const wchar_t*, const wchar_t*, const wchar_t*, wchar_t*,
                                      unsigned*, wchar_t*, unsigned*) {
    return 0;
}
// No file is copied, and the temporary-name buffer and its length are left alone.
EXPORT unsigned long API VerInstallFileA(unsigned long, const char*, const char*, const char*, const char*,
                                         const char*, char*, unsigned*) {
    return 0;
}
EXPORT unsigned long API VerInstallFileW(unsigned long, const wchar_t*, const wchar_t*, const wchar_t*,
                                         const wchar_t*, const wchar_t*, wchar_t*, unsigned*) {
    return 0;
}
