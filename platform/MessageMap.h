// Message maps: a table per class that names which handler takes which
// message, chained to the base class's table. Entries are built from member
// function pointers, so a handler's signature is checked where it is mapped:
//
//     static const MessageMapEntry entries[] = {
//         MapSysCommand<&CMainDlg::OnSystemCommand>(),
//         MapCommand<IDOK, &CMainDlg::OnCalculate>(),
//     };
#pragma once

#include "Types.h"

#include <cstddef>

class CCmdTarget;

using MessageThunk = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// The notification code of a command that the framework sends itself with
// a request in its lParam (a pointer to it, valid during the call); a
// control's click (BN_CLICKED) never has it.
inline constexpr WORD kRequestCode = 0xFFFF;

struct MessageMapEntry {
    UINT message;
    UINT id;  // the command identifier for WM_COMMAND entries, else 0
    MessageThunk call;
    WORD code = BN_CLICKED;  // the notification code of WM_COMMAND entries
};

struct MessageMap {
    const MessageMap* base;
    const MessageMapEntry* entries;
    std::size_t count;
};

namespace detail {
template <typename>
struct HandlerClass;
template <typename C, typename R, typename... A>
struct HandlerClass<R (C::*)(A...)> {
    using type = C;
};
template <auto Pmf>
using ClassOf = typename HandlerClass<decltype(Pmf)>::type;
template <auto Pmf>
ClassOf<Pmf>* As(CCmdTarget* target) { return static_cast<ClassOf<Pmf>*>(target); }
}  // namespace detail

// WM_COMMAND, button clicked, from control `Id`: void Handler()
template <UINT Id, auto Pmf>
constexpr MessageMapEntry MapCommand() {
    return {WM_COMMAND, Id, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                (detail::As<Pmf>(t)->*Pmf)();
                return 0;
            }};
}

// WM_COMMAND `Id` with kRequestCode, from the framework, carrying a
// `Request`: void Handler(const Request&)
template <UINT Id, typename Request, auto Pmf>
constexpr MessageMapEntry MapRequest() {
    return {WM_COMMAND, Id,
            [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {
                (detail::As<Pmf>(t)->*Pmf)(*reinterpret_cast<const Request*>(l));
                return 0;
            },
            kRequestCode};
}

// WM_SYSCOMMAND: void Handler(UINT id, LPARAM coordinates)
template <auto Pmf>
constexpr MessageMapEntry MapSysCommand() {
    return {WM_SYSCOMMAND, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {
                (detail::As<Pmf>(t)->*Pmf)(static_cast<UINT>(w), l);
                return 0;
            }};
}

// WM_PAINT: void Handler()
template <auto Pmf>
constexpr MessageMapEntry MapPaint() {
    return {WM_PAINT, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                (detail::As<Pmf>(t)->*Pmf)();
                return 0;
            }};
}

// WM_QUERYDRAGICON: HICON Handler()
template <auto Pmf>
constexpr MessageMapEntry MapQueryDragIcon() {
    return {WM_QUERYDRAGICON, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((detail::As<Pmf>(t)->*Pmf)());
            }};
}

// WM_TIMER: void Handler(UINT_PTR timerId)
template <auto Pmf>
constexpr MessageMapEntry MapTimer() {
    return {WM_TIMER, 0, [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT {
                (detail::As<Pmf>(t)->*Pmf)(static_cast<UINT_PTR>(w));
                return 0;
            }};
}

// WM_SIZE: void Handler(UINT type, int cx, int cy), type SIZE_RESTORED,
// SIZE_MINIMIZED or SIZE_MAXIMIZED, the new client size in pixels.
template <auto Pmf>
constexpr MessageMapEntry MapSize() {
    return {WM_SIZE, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {
                (detail::As<Pmf>(t)->*Pmf)(static_cast<UINT>(w), static_cast<int>(LOWORD(static_cast<DWORD>(l))),
                                           static_cast<int>(HIWORD(static_cast<DWORD>(l))));
                return 0;
            }};
}

template <std::size_t N>
constexpr MessageMap MakeMessageMap(const MessageMap* base, const MessageMapEntry (&entries)[N]) {
    return {base, entries, N};
}
