/*
 * Runs small dialogs through scripted input to check the dialog layer itself: how a form moves
 * between controls and members, what a failing exchange does, and how message boxes, timers, tool
 * tips, accessible names and icons behave. UpdateForm(true) carries the controls into the members
 * and UpdateForm(false) writes the members back. A script run by RunAsMain ends with Escape, after
 * which a test can still read the dialog's members. A box holds up the call that opens it, so its
 * handler is given to WhenModal beforehand. Dialogs that handle timers link their own message map
 * to that of CDialog.
 */
#include "Dialog.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "TestDialog.h"
#include "ToolTipCtrl.h"
#include "UserException.h"
#include "WinApp.h"

#include <stdexcept>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

class Framework : public GuiTest {};

TEST_F(Framework, ReadingReportsTheFirstBadFieldFocusesAndSelectsIt) {
    struct Case {
        const char* month;
        const char* year;
        const char* message;
        int focus;
        std::int32_t month_after, year_after;
    };
    // An out-of-range number is stored as well as reported, so 13 and 50 reach the members, while
    // abc leaves the year at 1980. In the first row the year is bad too, but reading has already
    // stopped at the number.
    const Case cases[] = {
        {"13", "abc", "Please enter an integer between 1 and 12.", IDC_T_NUMBER, 13, 1980},
        {"7", "abc", "Please enter an integer.", IDC_T_YEAR, 7, 1980},
        {"+7", "50", "Please enter an integer between 100 and 9999.", IDC_T_YEAR, 7, 50},
    };
    for (const Case& c : cases) {
        CTestDlg dlg;
        bool read = true;
        RunAsMain(dlg, [&](HWND w) {
            ws::SetText(Item(w, IDC_T_NUMBER), c.month);
            ws::SetText(Item(w, IDC_T_YEAR), c.year);
            // The focus starts on a control that is not under test, so finding it on the bad field
            // shows that the failed read moved it.
            ws::SetFocus(Item(w, IDCANCEL));
            td::WhenModal([&](HWND box) {
                const td::MessageBoxInfo info = td::ReadMessageBox(box);
                EXPECT_TRUE(info.isMessageBox);
                EXPECT_EQ(info.text, c.message);
                td::PressOk(box);
            });
            read = dlg.UpdateForm(true);
            td::ProcessEvents();
            EXPECT_EQ(td::Focus(), Item(w, c.focus));
            EXPECT_EQ(td::SelectedText(Item(w, c.focus)), c.focus == IDC_T_NUMBER ? c.month : c.year);
            td::PressKey(w, VK_ESCAPE);
        });
        EXPECT_FALSE(read) << c.message;
        EXPECT_EQ(dlg.m_number, c.month_after);
        EXPECT_EQ(dlg.m_year, c.year_after);
    }
}

TEST_F(Framework, WritingLeavesUnchangedTextsAloneAndClampsTheCheckBox) {
    CTestDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        td::ResetTextWrites();
        dlg.m_text = "3 Years";
        dlg.m_check = 5;
        EXPECT_TRUE(dlg.UpdateForm(false));
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_TEXT)), 1);
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_YEAR)), 0);
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_NUMBER)), 0);
        // The write corrects the member too: 5 is no state of this check box, so it becomes 0 and
        // the box shows unchecked.
        EXPECT_EQ(dlg.m_check, 0);
        EXPECT_FALSE(td::Describe(Item(w, IDC_T_CHECK)).checked);
        // Same text again: no write at all; case counts.
        EXPECT_TRUE(dlg.UpdateForm(false));
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_TEXT)), 1);
        dlg.m_text = "3 years";
        EXPECT_TRUE(dlg.UpdateForm(false));
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_TEXT)), 2);
        // A long text is always written.
        dlg.m_text = std::string(256, 'x');
        dlg.UpdateForm(false);
        dlg.UpdateForm(false);
        // The two calls with the same 256 characters add two writes to the 2 counted before, where
        // a repeated short text was skipped.
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_TEXT)), 4);
        // A field is rewritten in the member's plain digits after a read.
        ws::SetText(Item(w, IDC_T_NUMBER), "007");
        EXPECT_TRUE(dlg.UpdateForm(true));
        EXPECT_EQ(dlg.m_number, 7);
        td::ResetTextWrites();
        dlg.UpdateForm(false);
        EXPECT_EQ(ws::GetText(Item(w, IDC_T_NUMBER)), "7");
        // The field says 007 and the member gives 7: the same number but another text, and the
        // comparison goes by text, so one write follows.
        EXPECT_EQ(td::TextWrites(Item(w, IDC_T_NUMBER)), 1);
        td::PressKey(w, VK_ESCAPE);
    });
}

// A dialog whose exchange fails in a given way, for the exchange runner.
class ThrowingDlg : public CDialog {
public:
    explicit ThrowingDlg(int how) : CDialog(kTestTemplate), m_how(how) {}
    // Off while the dialog opens, since opening already runs an exchange and a failure there would
    // end the dialog. A test switches it on once the window is up, or before DoModal to make the
    // first write fail.
    bool armed = false;

protected:
    void ExchangeData(FormExchange&) override {
        if (!armed) return;
        if (m_how == 0) throw std::runtime_error("Disk on fire.");
        if (m_how == 1) throw std::runtime_error("");
        if (m_how == 2) throw 42;
        throw CUserException();
    }

private:
    int m_how;
};

TEST_F(Framework, ExchangeRunnerReportsOtherFailuresInTheirOwnWords) {
    // Indexed by how. An exception with an empty text and a thrown int have no words of their own
    // and share the general message. The nullptr stands for CUserException, which brings up no
    // box.
    const char* expected[] = {"Disk on fire.", "Internal application error.", "Internal application error.", nullptr};
    for (int how = 0; how < 4; ++how) {
        ThrowingDlg dlg(how);
        RunAsMain(dlg, [&](HWND w) {
            if (expected[how]) {
                td::WhenModal([&](HWND box) {
                    EXPECT_EQ(td::ReadMessageBox(box).text, expected[how]);
                    td::PressOk(box);
                });
            }
            dlg.armed = true;
            EXPECT_FALSE(dlg.UpdateForm(true));
            td::PressKey(w, VK_ESCAPE);
        });
    }
}

TEST_F(Framework, FailingFirstWriteEndsTheDialogWithMinusOne) {
    // Kind 3 opens no box, so DoModal can return without a handler to press OK.
    ThrowingDlg dlg(3);
    dlg.armed = true;
    AfxGetApp()->m_pMainWnd = &dlg;
    EXPECT_EQ(dlg.DoModal(), -1);
    // dlg is a local, so the application must not keep its address past the end of the test.
    AfxGetApp()->m_pMainWnd = nullptr;
}

TEST_F(Framework, MessageBoxesFollowTheProgramConventionAndTimersTickUnderneath) {
    // A dialog that counts its timer ticks.
    class TickingDlg : public CDialog {
    public:
        TickingDlg() : CDialog(kTestTemplate) {}
        int ticks = 0;
        const MessageMap* GetMessageMap() const override {
            // The entries and the map are static because the caller gets a pointer to the map,
            // which has to stay valid after the return. The base map is passed in for messages not
            // listed here.
            static const MessageMapEntry entries[] = {MapTimer<&TickingDlg::OnTick>()};
            static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
            return &map;
        }
        void OnTick(UINT_PTR id) { ticks += id == 1 ? 1 : 100; }
    };
    td::Begin(true);
    TickingDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        EXPECT_TRUE(dlg.SetTimer(1, 20));
        td::WhenModal([&, w](HWND box) {
            const td::MessageBoxInfo info = td::ReadMessageBox(box);
            EXPECT_EQ(info.title, "Yearwise");
            EXPECT_EQ(info.text, "Hello.");
            EXPECT_TRUE(info.exclamation);
            EXPECT_EQ(info.buttons.size(), 1u);
            EXPECT_EQ(info.owner, w);
            EXPECT_TRUE(info.modal);
            EXPECT_FALSE(td::AcceptsInput(w));
            const int before = dlg.ticks;
            // About ten ticks of 20 ms fit in here; asking for just one more than before leaves
            // room for a slow machine.
            td::Wait(200);
            EXPECT_GT(dlg.ticks, before);
            // A box opened while this one is up is owned by it.
            td::WhenModal([box](HWND inner) {
                EXPECT_EQ(td::ReadMessageBox(inner).owner, box);
                td::PressOk(inner);
            });
            AfxMessageBox("Again.");
            td::PressOk(box);
        });
        AfxMessageBox("Hello.");
        EXPECT_TRUE(td::AcceptsInput(w));
        EXPECT_TRUE(dlg.KillTimer(1));
        EXPECT_FALSE(dlg.KillTimer(1));
        const int stopped = dlg.ticks;
        td::Wait(80);
        EXPECT_EQ(dlg.ticks, stopped);
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Framework, SteppedTimerTicksPassThePreTranslationAndReachTheMap) {
    class Probe : public CDialog {
    public:
        Probe() : CDialog(kTestTemplate) {}
        std::vector<UINT> seen;
        std::vector<UINT_PTR> ticks;
        const MessageMap* GetMessageMap() const override {
            static const MessageMapEntry entries[] = {MapTimer<&Probe::OnTick>()};
            static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
            return &map;
        }
        void OnTick(UINT_PTR id) { ticks.push_back(id); }

    protected:
        BOOL PreTranslate(MSG* msg) override {
            // A window that appears under the pointer gets mouse moves from
            // the system; they are not what this looks at.
            if (msg->message != WM_MOUSEMOVE) seen.push_back(msg->message);
            return CDialog::PreTranslate(msg);
        }
    };
    Probe dlg;
    RunAsMain(dlg, [&](HWND w) {
        td::FireTimer(w, 1);  // not running: nothing arrives
        dlg.SetTimer(1, 500);
        EXPECT_TRUE(td::TimerRunning(w, 1));
        td::FireTimer(w, 1);
        td::PressKey(Item(w, IDOK), VK_ESCAPE);
    });
    // One entry: the step made before SetTimer left no tick behind.
    EXPECT_EQ(dlg.ticks, std::vector<UINT_PTR>{1});
    ASSERT_GE(dlg.seen.size(), 2u);
    EXPECT_EQ(dlg.seen[0], WM_TIMER);
    EXPECT_EQ(dlg.seen[1], WM_KEYDOWN);
}

TEST_F(Framework, ToolTipShowsAToolsTextWhenThePointerRestsOnIt) {
    class TipDlg : public CDialog {
    public:
        TipDlg() : CDialog(kTestTemplate) {}
        CToolTipCtrl tip;

    protected:
        BOOL SetUpDialog() override {
            CDialog::SetUpDialog();
            tip.Create(this);
            tip.Activate(TRUE);
            std::string text = "A year (100..9999";
            // The variable is changed right after this call, and the first text is still the one
            // shown later, so the tool must keep a copy of its own.
            tip.AddTool(GetDlgItem(IDC_T_YEAR), text);
            text = "changed after adding";
            tip.AddTool(GetDlgItem(IDCANCEL), "Press to close");
            return TRUE;
        }
        BOOL PreTranslate(MSG* msg) override {
            // The tip has to see the mouse messages to know where the pointer rests, and gets them
            // before the base class can use one up.
            tip.RelayEvent(msg);
            return CDialog::PreTranslate(msg);
        }
    };
    TipDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        td::PointerRestsOn(Item(w, IDC_T_YEAR));
        EXPECT_EQ(td::ShownToolTip(), "A year (100..9999");
        td::PointerRestsOn(Item(w, IDCANCEL));
        EXPECT_EQ(td::ShownToolTip(), "Press to close");
        td::PointerRestsOn(Item(w, IDC_T_NUMBER));  // added to no tool
        EXPECT_EQ(td::ShownToolTip(), "");
        td::PressKey(w, VK_ESCAPE);
    });
}

// A name given is what a screen reader reads where the window system takes
// it (on Windows in place of the label before the field, "Number:"); a
// second one replaces the first.
TEST_F(Framework, AccessibleNamesAreSettable) {
    CTestDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        // Empty although the field has a label before it: a label does not count as a given name.
        EXPECT_EQ(td::Describe(Item(w, IDC_T_NUMBER)).givenName, "");
        dlg.GetDlgItem(IDC_T_NUMBER)->SetAccessibleName("Number of things");
        ExpectAccessibleName(Item(w, IDC_T_NUMBER), "Number of things");
        dlg.GetDlgItem(IDC_T_NUMBER)->SetAccessibleName("Count");
        ExpectAccessibleName(Item(w, IDC_T_NUMBER), "Count");
        td::PressKey(w, VK_ESCAPE);
    });
}

// The icons of a window already on screen reach it at once, each size.
TEST_F(Framework, IconsGivenToAShownWindowReachIt) {
    CTestDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        const HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        // TRUE sets the large icon, looked up at 32 below, and FALSE the small one, at 16.
        dlg.SetIcon(icon, TRUE);
        EXPECT_TRUE(td::HasIcon(w, 32));
        dlg.SetIcon(icon, FALSE);
        EXPECT_TRUE(td::HasIcon(w, 16));
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
