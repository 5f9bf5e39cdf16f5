// A modal dialog built from a numbered template. Derived dialogs override
// SetUpDialog, ExchangeData, PreTranslate and DestroyDialog and add
// message-map entries.
#pragma once

#include "FormExchange.h"
#include "WindowSystem.h"
#include "Wnd.h"

class CDialog : public CWnd, private DialogHost {
public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    // A dialog from a template in memory rather than the program's
    // resources; the template must outlive the dialog.
    explicit CDialog(const DialogTemplate& tmpl, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog; the end code, or -1 when the window
    // could not be made.
    INT_PTR DoModal();
    void EndDialog(int result);

    // Runs ExchangeData; false when a field failed or anything else went
    // wrong (that is reported in a message box).
    bool UpdateForm(bool read);

    const MessageMap* GetMessageMap() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // WM_INITDIALOG: writes the form; TRUE lets the first tab stop take the focus.
    virtual BOOL SetUpDialog();
    virtual void ExchangeData(FormExchange& fx);
    // Every queued message for the dialog or its controls, before dispatch;
    // this one handles the dialog keys and F1 (RequestHelp).
    virtual BOOL PreTranslate(MSG* msg);
    // This dialog's help, for F1 and for the window menu's Help: the Help
    // command to the main window, carrying this dialog's help context and
    // the dialog itself.
    void RequestHelp();
    // WM_DESTROY.
    virtual void DestroyDialog();
    virtual void OnOK();
    virtual void OnCancel();

private:
    bool PreTranslateMessage(MSG* msg) override { return PreTranslate(msg) != FALSE; }
    void HelpRequested() override { RequestHelp(); }

    int m_templateId;
    const DialogTemplate* m_template = nullptr;  // else the resource m_templateId
    CWnd* m_parent;
};
