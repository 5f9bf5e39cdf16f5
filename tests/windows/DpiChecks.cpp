// The checks of DpiChecks.h, on the real windows through the system's calls.
#include "DpiChecks.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace dpicheck {

namespace {

// Dialog base units of the templates' font, "MS Sans Serif" 8 pt, at 96 DPI.
constexpr int kBaseX = 6, kBaseY = 13;

HWND Native(ws::Window w) { return reinterpret_cast<HWND>(w); }
int Metric(int index, UINT dpi) { return GetSystemMetricsForDpi(index, dpi); }

// The buffer has one place more than the reported length, for the terminating null. GetWindowTextW
// returns the count without that null, so the second resize cuts it off, and a window with no text
// gives an empty string.
std::wstring Text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Cuts each wide character down to one char, which keeps ASCII only; the result goes into test
// messages and is never compared.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// A client rectangle starts at 0, 0, so its right and bottom are the width and height.
SIZE ClientOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return SIZE{r.right, r.bottom};
}

// Visits the dialog's direct children and measures the text of each static and button on a device
// context that holds the control's own font. Tall statics are measured as wrapped paragraphs,
// everything else as one line against the width left beside the control's own drawing.
void ExpectTextsFit(HWND dialog, UINT dpi) {
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t cls[32] = {};
        GetClassNameW(c, cls, 32);
        const bool isStatic = lstrcmpiW(cls, L"Static") == 0, isButton = lstrcmpiW(cls, L"Button") == 0;
        const std::wstring text = Text(c);
        if (!(isStatic || isButton) || text.empty()) continue;
        const LONG style = GetWindowLongW(c, GWL_STYLE);
        if (isStatic && (style & SS_TYPEMASK) == SS_ICON) continue;
        SCOPED_TRACE(Narrow(text));
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0));
        // A failed ASSERT leaves this function at once, so it stands before GetDC, while there is
        // nothing to release.
        ASSERT_NE(font, nullptr);
        HDC dc = GetDC(c);
        HGDIOBJ old = SelectObject(dc, font);
        const SIZE client = ClientOf(c);
        int room = client.cx;
        const LONG type = style & BS_TYPEMASK;
        if (isButton && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)) {
            room -= Metric(SM_CXMENUCHECK, dpi) + Metric(SM_CXEDGE, dpi);  // the box and the gap beside it
        } else if (isButton && type == BS_GROUPBOX) {
            // MulDiv scales the base width: 2 * 6 = 12 px at 96 DPI, 2 * 9 = 18 px at 144.
            room -= 2 * MulDiv(kBaseX, static_cast<int>(dpi), 96);  // the frame's corners either side
        } else if (isButton) {
            room -= 2 * Metric(SM_CXEDGE, dpi);  // the raised edge
        }
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        // The SS_NOPREFIX bit has another meaning in a button's style, hence the test for a static
        // first.
        const UINT prefix = isStatic && (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        if (isStatic && client.cy >= 2 * tm.tmHeight) {
            // A paragraph wraps within its width and must fit its height.
            RECT need{0, 0, client.cx, 0};
            // DT_CALCRECT draws nothing and only resizes the rectangle. A single word wider than
            // the control cannot be broken and pushes the right edge out, which the width check
            // then catches.
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_WORDBREAK | prefix);
            EXPECT_LE(need.right, client.cx);
            EXPECT_LE(need.bottom, client.cy);
        } else {
            // As the control draws it: an access key's ampersand takes no room.
            RECT line{0, 0, 0, 0};
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line, DT_CALCRECT | DT_SINGLELINE | prefix);
            const SIZE one{line.right - line.left, line.bottom - line.top};
            EXPECT_LE(one.cx, room) << "text " << one.cx << " px wide, room for " << room << " at " << dpi << " DPI";
            EXPECT_LE(tm.tmHeight, client.cy) << "at " << dpi << " DPI";
        }
        // The font belongs to the control, so it is deselected but not deleted.
        SelectObject(dc, old);
        ReleaseDC(c, dc);
    }
}

}  // namespace

unsigned Dpi(ws::Window window) { return GetDpiForWindow(Native(window)); }
int SmallIconMetric(unsigned dpi) { return Metric(SM_CXSMICON, dpi); }
int BigIconMetric(unsigned dpi) { return Metric(SM_CXICON, dpi); }

int IconSide(ws::Window window, bool small) {
    HICON icon = reinterpret_cast<HICON>(SendMessageW(Native(window), WM_GETICON, small ? ICON_SMALL : ICON_BIG, 0));
    ICONINFO ii{};
    if (icon == nullptr || !GetIconInfo(icon, &ii)) return 0;
    BITMAP bm{};
    // GetIconInfo hands over copies of the bitmaps, which the caller must delete. A monochrome
    // icon has no colour bitmap; its mask has the same width.
    GetObjectW(ii.hbmColor ? ii.hbmColor : ii.hbmMask, sizeof bm, &bm);
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
    return bm.bmWidth;
}

ws::Rect Client(ws::Window window) {
    const SIZE s = ClientOf(Native(window));
    return ws::Rect{0, 0, s.cx, s.cy};
}

ws::Rect Frame(ws::Window window) {
    RECT r{};
    GetWindowRect(Native(window), &r);
    return ws::Rect{r.left, r.top, r.right, r.bottom};
}

void ExpectScaled(ws::Window dialog, int cx, int cy, unsigned dpi) {
    const SIZE client = ClientOf(Native(dialog));
    // Multiplying first and dividing once rounds only once: 226 units give 226 * 6 * 96 / 384 =
    // 339 px at 96 DPI, and 508.5, rounded to 509, at 144.
    EXPECT_EQ(client.cx, MulDiv(cx * kBaseX, static_cast<int>(dpi), 4 * 96)) << "at " << dpi << " DPI";
    EXPECT_EQ(client.cy, MulDiv(cy * kBaseY, static_cast<int>(dpi), 8 * 96)) << "at " << dpi << " DPI";
    ExpectTextsFit(Native(dialog), dpi);
}

void ExpectTitleFits(ws::Window window, unsigned dpi) {
    HWND hwnd = Native(window);
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0, dpi));
    HFONT font = CreateFontIndirectW(&ncm.lfCaptionFont);
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    const std::wstring title = Text(hwnd);
    SIZE size{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    DeleteObject(font);
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    // Room for the text, the small icon, three title bar buttons and four frame widths.
    const int need = size.cx + Metric(SM_CXSMICON, dpi) + 3 * Metric(SM_CXSIZE, dpi) + 4 * Metric(SM_CXFRAME, dpi);
    EXPECT_LE(need, frame.right - frame.left) << "title " << Narrow(title) << " at " << dpi << " DPI";
}

std::vector<ws::Rect> ControlRects(ws::Window dialog) {
    std::vector<ws::Rect> out;
    for (HWND c = GetWindow(Native(dialog), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(c, &r);
        // Maps the rectangle as two points from the screen to the dialog's client area, so that
        // lists taken before and after the window moves can be compared.
        MapWindowPoints(nullptr, Native(dialog), reinterpret_cast<POINT*>(&r), 2);
        out.push_back(ws::Rect{r.left, r.top, r.right, r.bottom});
    }
    return out;
}

FontInfo FontOf(ws::Window dialog, int id) {
    LOGFONTW lf{};
    // If the control has no font set, the zeroed structure stays as it is and gives height 0 and
    // an empty face.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(Native(dialog), id), WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return FontInfo{lf.lfHeight, std::vector<wchar_t>(lf.lfFaceName, lf.lfFaceName + lstrlenW(lf.lfFaceName))};
}

void MoveToScale(ws::Window window, unsigned from, unsigned to) {
    RECT r{};
    GetWindowRect(Native(window), &r);
    // The top left corner stays and the size is scaled: a frame 400 px wide going from 96 to 144
    // DPI is suggested 600.
    RECT suggested{r.left, r.top, r.left + MulDiv(r.right - r.left, static_cast<int>(to), static_cast<int>(from)),
                   r.top + MulDiv(r.bottom - r.top, static_cast<int>(to), static_cast<int>(from))};
    // SendMessageW returns only after the window has handled the message, so the local rectangle
    // outlives its use and callers can check the new layout at once.
    SendMessageW(Native(window), WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

}  // namespace dpicheck
