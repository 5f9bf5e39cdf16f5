/*
 * Moves values between a dialog's members and its controls, in the direction the exchange object
 * holds. Each field function first prepares its control, which records it as the last one handled.
 * A failed check can then show its message and call Fail, which returns the focus to that control
 * and leaves the run by exception.
 */
#include "FormExchange.h"

#include "FormRules.h"
#include "UserException.h"
#include "MessageBox.h"
#include "WindowSystem.h"
#include "Wnd.h"

#include <stdexcept>

HWND FormExchange::Find(int id) const {
    HWND control = ws::GetDlgItem(m_dialog->GetSafeHwnd(), id);
    if (control == nullptr) throw std::logic_error("The form has no control " + std::to_string(id) + ".");
    return control;
}

HWND FormExchange::PrepareControl(int id) {
    m_last = Find(id);
    m_lastIsEdit = false;
    return m_last;
}

HWND FormExchange::PrepareEditControl(int id) {
    m_last = Find(id);
    m_lastIsEdit = true;
    return m_last;
}

void FormExchange::Fail() {
    if (m_last != nullptr) {
        ws::SetFocus(m_last);
        // The range 0 to -1 selects the whole text, so typing replaces it.
        if (m_lastIsEdit) ws::Send(m_last, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void SetTextIfChanged(HWND control, const std::string& text) {
    // The length test comes first, so a long text is written without reading the control back.
    if (text.size() < 256 && ws::GetText(control) == text) return;
    WriteText(control, text);
}

void ExchangeControl(FormExchange& fx, int id, CWnd& control) {
    fx.PrepareControl(id);
    if (control.GetSafeHwnd() == nullptr) {
        control.Attach(ws::GetDlgItem(fx.Dialog()->GetSafeHwnd(), id));
        fx.Dialog()->NoteBound(&control);
    }
}

void ExchangeInteger(FormExchange& fx, int id, std::int32_t& value, std::int32_t low, std::int32_t high) {
    HWND control = fx.PrepareEditControl(id);
    if (!fx.Reading()) {
        SetTextIfChanged(control, std::to_string(value));
        return;
    }
    const std::optional<std::int32_t> number = form::ParseInteger(ws::GetText(control));
    if (!number) {
        AfxMessageBox(form::kNotAnInteger);
        fx.Fail();
    }
    // Stored before the range check: an out-of-range number stays in the member although the
    // exchange fails, while text that is no integer leaves the member unchanged.
    value = *number;
    if (const std::optional<std::string> message = form::RangeMessage(value, low, high)) {
        AfxMessageBox(*message);
        fx.Fail();
    }
}

void ExchangeCheck(FormExchange& fx, int id, std::int32_t& value) {
    HWND control = fx.PrepareControl(id);
    if (fx.Reading()) {
        value = static_cast<std::int32_t>(ws::Send(control, BM_GETCHECK, 0, 0));
        return;
    }
    // This corrects the caller's member as well as the control: 3 becomes 0 in both.
    if (value < 0 || value > 2) value = 0;
    ws::Send(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void ExchangeText(FormExchange& fx, int id, std::string& value) {
    HWND control = fx.PrepareEditControl(id);
    if (fx.Reading()) {
        value = ws::GetText(control);
    } else {
        SetTextIfChanged(control, value);
    }
}
