#include "Dialog.h"

#include "AppServices.h"
#include "Help.h"
#include "MessageBox.h"
#include "Resources.h"
#include "UserException.h"

#include <exception>

CDialog::CDialog(int templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::CDialog(const DialogTemplate& tmpl, CWnd* parent)
    : m_templateId(tmpl.id), m_template(&tmpl), m_parent(parent) {}

CDialog::~CDialog() = default;

const MessageMap* CDialog::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        MapCommand<IDOK, &CDialog::OnOK>(),
        MapCommand<IDCANCEL, &CDialog::OnCancel>(),
    };
    // The qualified call is needed to get the base's map; a virtual call would come back here or
    // to a derived class.
    static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
    return &map;
}

INT_PTR CDialog::DoModal() {
    const DialogTemplate* tmpl = m_template ? m_template : FindDialogResource(m_templateId);
    if (tmpl == nullptr) return -1;
    // Without a named parent the main window owns the dialog.
    CWnd* owner = m_parent;
    if (owner == nullptr && AfxGetMainWnd() != this) owner = AfxGetMainWnd();
    HWND ownerWindow = owner ? owner->GetSafeHwnd() : nullptr;

    // A back end may throw what went wrong on the way (the window could not
    // be made, a handler failed): the window goes, and this object lets go
    // of it, all the same.
    struct Detacher {
        CDialog* dialog;
        ~Detacher() { dialog->Detach(); }
    } detacher{this};
    HWND window = ws::CreateDialogFrom(*tmpl, ownerWindow, this);
    INT_PTR result = -1;
    if (window != nullptr) {
        try {
            // A template placed at 0, 0 is centred: over its owner, else in
            // the work area.
            result = ws::RunModal(window, tmpl->x == 0 && tmpl->y == 0);
        } catch (...) {
            ws::DestroyWindow(window);
            throw;
        }
        ws::DestroyWindow(window);
    }
    return result;
}

void CDialog::EndDialog(int result) {
    if (GetSafeHwnd() != nullptr) ws::EndModal(GetSafeHwnd(), result);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The back end creates the window before it knows us by handle.
        Attach(reinterpret_cast<HWND>(lParam));
        return SetUpDialog();
    }
    if (message == WM_DESTROY) {
        DestroyDialog();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::SetUpDialog() {
    // A form that cannot be written ends the dialog with -1, the same code as a window that could
    // not be made.
    if (!UpdateForm(false)) EndDialog(-1);
    return TRUE;
}

void CDialog::ExchangeData(FormExchange&) {}

BOOL CDialog::PreTranslate(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1 &&
        (msg->held & (ws::kShiftHeld | ws::kControlHeld | ws::kAltHeld)) == 0) {
        RequestHelp();
        return TRUE;
    }
    return ws::HandleDialogKeys(GetSafeHwnd(), msg) ? TRUE : FALSE;
}

void CDialog::RequestHelp() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr) return;
    const HelpRequest request{HID_BASE_RESOURCE + static_cast<DWORD>(m_templateId), GetSafeHwnd()};
    main->WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_HELP), kRequestCode),
                     reinterpret_cast<LPARAM>(&request));
}

void CDialog::DestroyDialog() {
    DetachBound();
    ForgetItems();
}

void CDialog::OnOK() {
    if (UpdateForm(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::UpdateForm(bool read) {
    FormExchange fx(this, read);
    try {
        ExchangeData(fx);
        return true;
    } catch (const CUserException&) {
        // Fail throws this after the user has been told, so a second message would be one too
        // many. Other exceptions have not been reported yet and are shown below.
        return false;
    } catch (...) {
        AfxMessageBox(ExceptionText(std::current_exception()));
    }
    return false;
}
