// The main window from the keyboard: each access key, and keys held with
// Alt or Ctrl that must never put a character into a field.
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <string>
#include <vector>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

constexpr int kInputs[] = {IDC_MONTH, IDC_DAY, IDC_YEAR, IDC_HOUR, IDC_MINUTE, IDC_SECOND};

std::vector<std::string> InputTexts(HWND w) {
    std::vector<std::string> texts;
    for (int id : kInputs) texts.push_back(ws::GetText(Item(w, id)));
    return texts;
}

void PressAlt(HWND w, WPARAM letter) { td::PressKey(w, letter, false, false, true); }

class AccessKeys : public GuiTest {};

TEST_F(AccessKeys, ALabelsKeyMovesToItsFieldWithTheTextSelected) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        struct Case {
            WPARAM letter;
            int from, to;
        } cases[] = {
            {'M', IDCANCEL, IDC_MONTH},
            {'D', IDC_MONTH, IDC_DAY},   // from a field: nothing typed into it
            {'Y', IDC_DAY, IDC_YEAR},
            {'T', IDC_AM, IDC_HOUR},     // the hour field: the tab stop after "Time:"
            {'M', IDC_SECOND, IDC_MONTH},
        };
        for (const Case& c : cases) {
            ws::SetFocus(Item(w, c.from));
            const std::vector<std::string> before = InputTexts(w);
            PressAlt(w, c.letter);
            SCOPED_TRACE(std::string("Alt+") + static_cast<char>(c.letter));
            EXPECT_EQ(td::Focus(), Item(w, c.to));
            EXPECT_EQ(td::SelectedText(Item(w, c.to)), ws::GetText(Item(w, c.to)));
            EXPECT_EQ(InputTexts(w), before);
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(AccessKeys, TheAmBoxAndCalculatePressWithTheirKeys) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        HWND am = Item(w, IDC_AM);
        ASSERT_TRUE(td::Describe(am).checked);
        PressAlt(w, 'A');
        EXPECT_FALSE(td::Describe(am).checked);
        EXPECT_EQ(td::Focus(), am);
        PressAlt(w, 'A');
        EXPECT_TRUE(td::Describe(am).checked);

        ws::SetFocus(Item(w, IDC_YEAR));
        PressAlt(w, 'C');
        EXPECT_EQ(td::Describe(Item(w, IDC_BIRTH_GROUP)).text, "Friday, July 18, 1980 01:01:01");
        EXPECT_FALSE(ws::GetText(Item(w, IDC_AGE)).empty());
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(AccessKeys, CloseClosesWithItsKey) {
    CMainDlg dlg;
    const INT_PTR result = RunAsMain(dlg, [](HWND w) {
        ws::SetFocus(Item(w, IDC_MINUTE));
        PressAlt(w, 'O');
    });
    EXPECT_EQ(result, IDCANCEL);
}

// The words on screen and what a screen reader reads stay the template's,
// without the ampersand that marks the key.
TEST_F(AccessKeys, NamesKeepTheirWords) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        const std::vector<HWND> controls = td::Controls(w);
        const std::vector<std::string> labels = {"Month:", "Day:", "Year:", "Time:"};
        std::vector<std::string> seen;
        for (HWND c : controls) {
            const td::ControlInfo info = td::Describe(c);
            if (info.cls == "STATIC" && info.text.find('&') != std::string::npos) seen.push_back(info.accessibleName);
        }
        EXPECT_EQ(seen, labels);
        EXPECT_EQ(td::Describe(Item(w, IDOK)).accessibleName, "Calculate");
        EXPECT_EQ(td::Describe(Item(w, IDCANCEL)).accessibleName, "Close");
        EXPECT_EQ(td::Describe(Item(w, IDC_AM)).accessibleName, "AM");
        td::PressKey(w, VK_ESCAPE);
    });
}

// On Windows Alt+letter is a system key and Ctrl+letter a control
// character, neither of which an edit control types; the window takes the
// same keys the same way everywhere.
TEST_F(AccessKeys, KeysHeldWithAltOrCtrlTypeNothingIntoAField) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        struct Key {
            WPARAM vk;
            bool shift, ctrl, alt;
        } keys[] = {
            {'B', false, false, true},  {'X', false, false, true}, {'5', false, false, true},
            {'Q', true, false, true},   {'D', false, true, false}, {'B', false, true, false},
            {'5', false, true, false},  {'D', false, true, true},  {'8', false, true, true},
        };
        for (int id : kInputs) {
            HWND field = Item(w, id);
            ws::SetText(field, "7");
            ws::SetFocus(field);
            ws::Send(field, EM_SETSEL, 1, 1);  // the caret after the text, nothing selected
            for (const Key& k : keys) {
                td::PressKey(w, k.vk, k.shift, k.ctrl, k.alt);
                EXPECT_EQ(ws::GetText(field), "7") << "field " << id << ", key " << static_cast<char>(k.vk)
                                                   << (k.shift ? " Shift" : "") << (k.ctrl ? " Ctrl" : "")
                                                   << (k.alt ? " Alt" : "");
                EXPECT_EQ(td::Focus(), field) << "field " << id << ", key " << static_cast<char>(k.vk);
            }
            td::TypeText(field, "3");  // the field still takes digits
            EXPECT_EQ(ws::GetText(field), "73") << "field " << id;
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
