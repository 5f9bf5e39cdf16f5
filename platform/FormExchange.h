// One run of a dialog's data exchange: copies members to controls (write)
// or controls to members with validation (read). The first field that
// fails is reported, focused and selected, and the run ends by throwing
// CUserException.
#pragma once

#include "Types.h"

#include <cstdint>
#include <string>

class CWnd;

class FormExchange {
public:
    FormExchange(CWnd* dialog, bool read) : m_dialog(dialog), m_read(read) {}

    bool Reading() const { return m_read; }
    CWnd* Dialog() const { return m_dialog; }

    // Looks up the control and makes it the last one handled.
    HWND PrepareControl(int id);
    HWND PrepareEditControl(int id);

    // After the user has been told: focus the last control, select its text
    // when it is an edit field, end the exchange.
    [[noreturn]] void Fail();

private:
    HWND Find(int id) const;

    CWnd* m_dialog;
    bool m_read;
    HWND m_last = nullptr;
    bool m_lastIsEdit = false;
};

// Attaches `control` to the dialog's control `id` once; later runs leave it.
void ExchangeControl(FormExchange& fx, int id, CWnd& control);
// An integer field: read parses and range-checks, write shows plain decimal.
void ExchangeInteger(FormExchange& fx, int id, std::int32_t& value, std::int32_t low, std::int32_t high);
// A check box: 1 checked, 0 not; a written value outside 0..2 becomes 0.
void ExchangeCheck(FormExchange& fx, int id, std::int32_t& value);
// A text field, whole text either way.
void ExchangeText(FormExchange& fx, int id, std::string& value);

// Writes `text` unless the control already shows exactly that (texts of
// 256 characters or more are always written), so unchanged fields are not
// redrawn and what the user typed is left alone.
void SetTextIfChanged(HWND control, const std::string& text);
