// What each template line is, and which lines belong together: up-down and
// field, label and field, a label's access key, the default button.
#include "ControlKinds.h"

#include "Resources.h"
#include "ResourceIds.h"
#include "TemplateVocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// A template line where only its class, style and text matter.
constexpr ControlTemplate Line(int id, const char* cls, DWORD style, const char* text, int iconId = 0) {
    return ControlTemplate{id, cls, style, 0, text, 0, 0, 10, 10, iconId};
}

TEST(ControlKinds, AKindByClassInAnyCaseAndStyle) {
    struct Case {
        ControlTemplate c;
        ControlKind kind;
    };
    const Case cases[] = {
        {Line(1, "EDIT", kChild | WS_TABSTOP, ""), ControlKind::Edit},
        {Line(1, "Edit", kChild | ES_READONLY, ""), ControlKind::Edit},
        {Line(-1, "STATIC", kChild | SS_RIGHT, "&Month:"), ControlKind::Label},
        {Line(-1, "static", kChild, "Ä"), ControlKind::Label},
        {Line(-1, "STATIC", kChild, ":"), ControlKind::Separator},
        {Line(-1, "STATIC", kChild, ""), ControlKind::Separator},
        {Line(-1, "STATIC", kChild | SS_ICON, nullptr, 128), ControlKind::Icon},
        {Line(-1, "STATIC", kChild | SS_SUNKEN, ""), ControlKind::Line},
        {Line(-1, "STATIC", kChild | SS_SUNKEN, "Sunken text"), ControlKind::Label},
        {Line(-1, "BUTTON", kChild | BS_GROUPBOX, ""), ControlKind::GroupBox},
        {Line(1, "Button", kChild | BS_AUTOCHECKBOX, "&AM"), ControlKind::CheckBox},
        {Line(1, "BUTTON", kChild | BS_DEFPUSHBUTTON, "OK"), ControlKind::DefaultButton},
        {Line(2, "BUTTON", kChild | BS_PUSHBUTTON, "Close"), ControlKind::PushButton},
        {Line(3, "MSCTLS_UPDOWN32", kChild, ""), ControlKind::UpDown},
        {Line(3, "msctls_updown", kChild, ""), ControlKind::Unknown},
        {Line(3, "EDITX", kChild, ""), ControlKind::Unknown},
        {Line(3, "", kChild, ""), ControlKind::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOf(c.c), c.kind) << c.c.cls << " " << (c.c.text ? c.c.text : "");
}

TEST(ControlKinds, AnAccessKeyIsAnAmpersandBeforeAPrintableCharacter) {
    struct Case {
        const char* text;
        DWORD style;
        bool key;
    };
    const Case cases[] = {
        {"&Month:", 0, true},   {"Cl&ose", 0, true},  {"Fish && chips", 0, false},
        {"Fish && &chips", 0, true}, {"Trailing&", 0, false}, {"No key", 0, false},
        {"&Month:", SS_NOPREFIX, false}, {"", 0, false}, {nullptr, 0, false},
    };
    for (const Case& c : cases) {
        const ControlTemplate t = Line(-1, "STATIC", kChild | c.style, c.text);
        EXPECT_EQ(HasAccessKey(t), c.key) << (c.text ? c.text : "(none)");
    }
}

// The time row of the main window, and what stands around it.
const ControlTemplate kRow[] = {
    Line(-1, "STATIC", kChild, "&Time:"),  // 0
    Line(10, "EDIT", kChild | WS_TABSTOP, ""),  // 1 hour
    Line(11, "msctls_updown32", kChild | UDS_AUTOBUDDY, ""),  // 2
    Line(-1, "STATIC", kChild, ":"),  // 3
    Line(12, "EDIT", kChild | WS_TABSTOP, ""),  // 4 minute
    Line(13, "msctls_updown32", kChild, ""),  // 5 not UDS_AUTOBUDDY
    Line(14, "BUTTON", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, "&AM"),  // 6
    Line(IDOK, "BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, "&Calculate"),  // 7
    Line(-1, "STATIC", kChild, "Age:"),  // 8
    Line(15, "EDIT", kChild | WS_TABSTOP | ES_READONLY, ""),  // 9 figure
    Line(16, "EDIT", kChild | WS_TABSTOP | ES_READONLY, ""),  // 10 figure after a figure
    Line(IDCANCEL, "BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, "Close"),  // 11 a second default
    Line(-1, "STATIC", kChild, "&Lonely:"),  // 12 names nothing
    Line(17, "BUTTON", kChild | WS_TABSTOP, "Push"),  // 13
};
const DialogTemplate kRowTemplate{1, "Row", 0, 0, 0, 0, 100, 100, "MS Sans Serif", 8, kRow,
                                  static_cast<int>(sizeof kRow / sizeof kRow[0])};

TEST(ControlKinds, LinksUpDownsLabelsAccessKeysAndTheDefaultButton) {
    const ControlLinks links = LinkControls(kRowTemplate);
    ASSERT_EQ(links.controls.size(), sizeof kRow / sizeof kRow[0]);
    auto at = [&](int i) { return links.controls[static_cast<std::size_t>(i)]; };
    EXPECT_EQ(at(1).upDown, 2);
    EXPECT_EQ(at(2).buddy, 1);
    EXPECT_EQ(at(4).upDown, -1);  // its up-down does not pair by itself
    EXPECT_EQ(at(5).buddy, -1);
    // One label for the whole row, passing the up-downs, the colon and the
    // input fields; the access key moves to the first field it names.
    EXPECT_EQ(at(1).label, 0);
    EXPECT_EQ(at(4).label, 0);
    EXPECT_EQ(at(0).keyTarget, 1);
    // Buttons and check boxes are named by their own text; a figure by the
    // label before it, not by the figure before it.
    EXPECT_EQ(at(6).label, -1);
    EXPECT_EQ(at(7).label, -1);
    EXPECT_EQ(at(9).label, 8);
    EXPECT_EQ(at(10).label, -1);
    EXPECT_EQ(at(8).keyTarget, -1);   // no access key
    EXPECT_EQ(at(12).keyTarget, -1);  // no field after it
    EXPECT_EQ(links.defaultButton, 7);
}

TEST(ControlKinds, NoLinksInAnEmptyTemplateAndNoDefaultButton) {
    const DialogTemplate empty{1, "Empty", 0, 0, 0, 0, 10, 10, "MS Sans Serif", 8, nullptr, 0};
    const ControlLinks links = LinkControls(empty);
    EXPECT_TRUE(links.controls.empty());
    EXPECT_EQ(links.defaultButton, -1);
}

// In the program's own templates a label's access key moves where the
// dialog manager moves it: to the next tab stop after the label.
TEST(ControlKinds, TheProgramsAccessKeysGoToTheNextTabStop) {
    for (const int id : {IDD_MAIN, IDD_ABOUTBOX}) {
        const DialogTemplate* t = FindDialogResource(id);
        ASSERT_NE(t, nullptr);
        const ControlLinks links = LinkControls(*t);
        std::vector<std::string> keyed;
        for (int i = 0; i < t->controlCount; ++i) {
            if (!HasAccessKey(t->controls[i]) || KindOf(t->controls[i]) != ControlKind::Label) continue;
            keyed.push_back(t->controls[i].text);
            int next = i + 1;
            while (next < t->controlCount && (t->controls[next].style & WS_TABSTOP) == 0) ++next;
            EXPECT_EQ(links.controls[static_cast<std::size_t>(i)].keyTarget, next) << t->controls[i].text;
        }
        if (id == IDD_MAIN) {
            EXPECT_EQ(keyed, (std::vector<std::string>{"&Month:", "&Day:", "&Year:", "&Time:"}));
        }
    }
}

}  // namespace
