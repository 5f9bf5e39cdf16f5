// Dialogs at every display scale. The templates' font, "MS Sans Serif", is
// a bitmap font drawn for 96 (and 120) DPI: at a larger scale the dialog
// manager finds no bigger size of it, and the window stops growing while
// the title and the check box's box do. So at 96 DPI a dialog stays as the
// dialog manager made it, and at any other scale this back end lays it out
// itself: every control at its template rectangle scaled from the 96-DPI
// pixels, in the template font where the system has it at that size, else
// in a scalable face of its width, and the icons at the sizes the system
// asks for at that scale. The same runs again when the window moves to a
// screen of another scale (WM_DPICHANGED).
#include "Win32Backend.h"

namespace w32 {

namespace {

using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int, int);
using SetDialogControlDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int, int);

// The letters whose mean width the dialog manager takes as a font's
// average character width.
const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Faces tried for the scaled dialogs, best first: the TrueType cut of
// "MS Sans Serif" (Windows), then Tahoma, which Windows and Wine both
// carry and whose letters are close to it.
const wchar_t* const kScalableFaces[] = {L"Microsoft Sans Serif", L"Tahoma"};

struct FontMetrics {
    double averageWidth;
    int height;
    bool scalable;
    bool isFace;  // the face asked for, not a stand-in
};

HFONT MakeFont(const wchar_t* face, int pixelHeight) {
    LOGFONTW lf{};
    lf.lfHeight = -pixelHeight;
    lf.lfWeight = FW_DONTCARE;  // the templates' weight 0: the face's own
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

FontMetrics Measure(HFONT font, const wchar_t* face) {
    FontMetrics m{};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SIZE size{};
    GetTextExtentPoint32W(dc, kAlphabet, 52, &size);
    wchar_t got[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, got);
    SelectObject(dc, old);
    DeleteDC(dc);
    m.averageWidth = size.cx / 52.0;
    m.height = tm.tmHeight;
    m.scalable = (tm.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
    m.isFace = lstrcmpiW(got, face) == 0;
    return m;
}

// A template's dialog base units at 96 DPI, what every other scale is
// measured from. They cannot be measured at another scale: there the
// system carries other sizes of the bitmap font, or none.
struct BaseUnits {
    int x = 0, y = 0;
};

BaseUnits ReferenceUnits(const DialogTemplate& t, HWND dialog, UINT dpi) {
    const bool msSansSerif8 = t.pointSize == 8 && t.fontName != nullptr && lstrcmpiA(t.fontName, "MS Sans Serif") == 0;
    if (msSansSerif8) return BaseUnits{6, 13};
    // Another font: as the dialog manager made the window, scaled back.
    RECT r{0, 0, 4, 8};
    MapDialogRect(dialog, &r);
    return BaseUnits{MulDiv(r.right, kBaseDpi, static_cast<int>(dpi)), MulDiv(r.bottom, kBaseDpi, static_cast<int>(dpi))};
}

// Dialog units to pixels at `dpi`: the 96-DPI pixels, scaled and rounded
// once, so that 96 DPI gives exactly what the dialog manager gives.
int Scale(int units, int base, int divisor, UINT dpi) {
    return MulDiv(units * base, static_cast<int>(dpi), divisor * static_cast<int>(kBaseDpi));
}

RECT ControlRect(const ControlTemplate& c, BaseUnits b, UINT dpi) {
    const int left = Scale(c.x, b.x, 4, dpi), top = Scale(c.y, b.y, 8, dpi);
    return RECT{left, top, left + Scale(c.cx, b.x, 4, dpi), top + Scale(c.cy, b.y, 8, dpi)};
}

bool IsClass(const ControlTemplate& c, const char* cls) { return lstrcmpiA(c.cls, cls) == 0; }

// The space a control's text may take: a check box's box and gap come off.
int TextRoom(const ControlTemplate& c, const RECT& r, UINT dpi) {
    int room = r.right - r.left;
    const std::uint32_t type = c.style & 0x0F;
    if (IsClass(c, "BUTTON") && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)) {
        room -= MetricForDpi(SM_CXMENUCHECK, dpi) + MetricForDpi(SM_CXEDGE, dpi);
    }
    return room;
}

// Whether every label's, button's and check box's text of the template
// fits its rectangle at `dpi` in `font`.
bool TextsFit(const DialogTemplate& t, BaseUnits b, UINT dpi, HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    bool fit = true;
    for (int i = 0; i < t.controlCount && fit; ++i) {
        const ControlTemplate& c = t.controls[i];
        if (c.text == nullptr || *c.text == '\0' || !(IsClass(c, "STATIC") || IsClass(c, "BUTTON"))) continue;
        if (IsClass(c, "BUTTON") && (c.style & 0x0F) == BS_GROUPBOX) continue;  // a caption over a frame
        const RECT r = ControlRect(c, b, dpi);
        const std::wstring text = Wide(c.text);
        RECT need{0, 0, TextRoom(c, r, dpi), 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_WORDBREAK);
        fit = need.right <= TextRoom(c, r, dpi) && need.bottom <= r.bottom - r.top;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return fit;
}

// The font of a dialog at `dpi`: the template's own where the system has
// it in the size of the template font at 96 DPI scaled (at 96 DPI on a
// 96-DPI screen, and where a bitmap font was drawn for the scale), else a
// scalable face no wider on average than that and no taller, made smaller
// a pixel at a time while a template text would not fit its rectangle.
HFONT DialogFont(const DialogTemplate& t, BaseUnits b, UINT dpi) {
    const int nominal = MulDiv(t.pointSize, static_cast<int>(dpi), 72);
    const double width = b.x * static_cast<double>(dpi) / kBaseDpi;
    const double height = b.y * static_cast<double>(dpi) / kBaseDpi;
    wchar_t own[LF_FACESIZE] = {};
    MultiByteToWideChar(CP_UTF8, 0, t.fontName ? t.fontName : "MS Sans Serif", -1, own, LF_FACESIZE - 1);
    HFONT font = MakeFont(own, nominal);
    FontMetrics m = Measure(font, own);
    if (m.isFace && m.height >= height - 1 && m.height <= height + 0.5 && m.averageWidth >= width - 1.5 &&
        m.averageWidth <= width + 0.5 && TextsFit(t, b, dpi, font)) {
        return font;
    }
    DeleteObject(font);
    for (const wchar_t* face : kScalableFaces) {
        for (int size = nominal; size > nominal / 2; --size) {
            font = MakeFont(face, size);
            m = Measure(font, face);
            if (!m.isFace || !m.scalable) {
                DeleteObject(font);
                break;
            }
            if (m.averageWidth <= width + 0.5 && m.height <= height + 0.5 && TextsFit(t, b, dpi, font)) return font;
            DeleteObject(font);
        }
    }
    // No face fits: the template's, as the dialog manager would have it.
    return MakeFont(own, nominal);
}

BOOL CALLBACK KeepControlAsLaidOut(HWND child, LPARAM) {
    // Windows 10 would rescale a per-monitor dialog's controls and fonts
    // on its own as well; the layout here replaces that.
    static const auto set = User32Call<SetDialogControlDpiChangeBehaviorFn>("SetDialogControlDpiChangeBehavior");
    if (set) set(child, 0x3, 0x3);  // DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT
    return TRUE;
}

}  // namespace

void LayOutForDpi(DialogState* state, UINT dpi, const RECT* suggested) {
    HWND dialog = state->hwnd;
    const DialogTemplate& t = *state->tmpl;
    const UINT laidOutAt = state->dpi != 0 ? state->dpi : dpi;  // the scale of the window as it stands
    if (state->dpi == 0) {
        // First call, from WM_INITDIALOG: the dialog manager has laid the
        // window out for its scale, which is right at 96 DPI.
        static const auto keep = User32Call<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior");
        if (keep) keep(dialog, 0x1, 0x1);  // DDC_DISABLE_ALL
        EnumChildWindows(dialog, KeepControlAsLaidOut, 0);
        state->dpi = dpi;
        if (dpi == kBaseDpi) return;
    }
    state->dpi = dpi;

    int count = 0;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) ++count;
    if (count != t.controlCount) return;  // not the template's window

    if (state->units.x == 0) {
        const BaseUnits r = ReferenceUnits(t, dialog, laidOutAt);
        state->units = POINT{r.x, r.y};
    }
    const BaseUnits b{state->units.x, state->units.y};
    if (b.x <= 0 || b.y <= 0) return;
    HFONT font = DialogFont(t, b, dpi);

    // The window: the template's client area scaled, in a frame for this
    // scale; at a move between screens, where the system suggests.
    const DWORD style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
    RECT frame{0, 0, Scale(t.cx, b.x, 4, dpi), Scale(t.cy, b.y, 8, dpi)};
    static const auto adjust = User32Call<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    if (adjust) {
        adjust(&frame, style, FALSE, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    if (suggested != nullptr) {
        SetWindowPos(dialog, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The client area is the template's whatever the frame around it: any
    // difference goes to the frame's size.
    RECT client{}, outer{};
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &outer);
    const int dx = Scale(t.cx, b.x, 4, dpi) - client.right, dy = Scale(t.cy, b.y, 8, dpi) - client.bottom;
    if (dx != 0 || dy != 0) {
        SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    HWND child = GetWindow(dialog, GW_CHILD);
    for (int i = 0; i < t.controlCount; ++i, child = GetWindow(child, GW_HWNDNEXT)) {
        const ControlTemplate& c = t.controls[i];
        const RECT r = ControlRect(c, b, dpi);
        SetWindowPos(child, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (c.iconId != 0 && IsClass(c, "STATIC")) {
            const int size = MetricForDpi(SM_CXICON, dpi);
            if (HICON icon = IconAtSize(c.iconId, size)) SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
    }
    // Each up-down takes its place inside its field again, as at creation.
    child = GetWindow(dialog, GW_CHILD);
    for (int i = 0; i < t.controlCount; ++i, child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsClass(t.controls[i], "msctls_updown32")) continue;
        const LRESULT buddy = SendMessageW(child, UDM_GETBUDDY, 0, 0);
        if (buddy != 0) SendMessageW(child, UDM_SETBUDDY, static_cast<WPARAM>(buddy), 0);
    }
    if (state->font != nullptr) DeleteObject(state->font);
    state->font = font;

    // The title bar's icons at this scale's sizes.
    if (state->bigIconId != 0) SetWindowIcon(dialog, ICON_BIG, IconAtSize(state->bigIconId, MetricForDpi(SM_CXICON, dpi)));
    if (state->smallIconId != 0) {
        SetWindowIcon(dialog, ICON_SMALL, IconAtSize(state->smallIconId, MetricForDpi(SM_CXSMICON, dpi)));
    }
    InvalidateRect(dialog, nullptr, TRUE);
}

}  // namespace w32
