// What a screen reader finds in the main window, read from the toolkit's
// accessibility tree as the desktop's bridge reads it.
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QAccessible>
#include <QWidget>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

// On the Qt back end a window handle is the QWidget pointer itself, so a cast is enough. Qt keeps
// the returned interface in its own cache; callers must not delete it.
QAccessibleInterface* Of(HWND control) {
    return QAccessible::queryAccessibleInterface(reinterpret_cast<QWidget*>(control));
}

class Accessibility : public GuiTest {};

// Reads each number field twice over: as an object with role, name and value, and by its place
// among the dialog's children.
TEST_F(Accessibility, NumberFieldsAreSpinButtonsAndUpDownsNoObjectsOfTheirOwn) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        // The values are those the dialog opens with, since nothing is typed or calculated before
        // they are read. Names and descriptions are compared letter for letter, so a changed tool
        // text must be changed here too.
        struct Case {
            int field, upDown;
            const char* name;
            int low, high, value;
            const char* description;
        } cases[] = {
            {IDC_MONTH, IDC_SPIN_MONTH, "Month", 1, 12, 7, "Enter the birth month here (1..12)"},
            {IDC_DAY, IDC_SPIN_DAY, "Day", 1, 31, 18, "Enter the birth date here (1..31)"},
            {IDC_YEAR, IDC_SPIN_YEAR, "Year", 100, 9999, 1980, "Enter the birth year here (100..9999"},
            {IDC_SECOND, IDC_SPIN_SECOND, "Second", 0, 59, 1, "Enter the birth seconds here (1..59)"},
        };
        QAccessibleInterface* dialog = Of(w);
        ASSERT_NE(dialog, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QAccessibleInterface* field = Of(Item(w, c.field));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->role(), QAccessible::SpinBox);
            EXPECT_EQ(field->text(QAccessible::Name).toStdString(), c.name);
            EXPECT_EQ(field->text(QAccessible::Description).toStdString(), c.description);
            // A spin button gives its number and limits through the value interface; a plain text
            // field would have none, and the next check would stop there.
            QAccessibleValueInterface* value = field->valueInterface();
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->currentValue().toInt(), c.value);
            EXPECT_EQ(value->minimumValue().toInt(), c.low);
            EXPECT_EQ(value->maximumValue().toInt(), c.high);
            EXPECT_TRUE(field->state().editable);
            EXPECT_EQ(field->childCount(), 0);
            // indexOfChild gives -1 for an object that is not a direct child. The field must be
            // found, and its up-down control must not, or a reader would meet two objects for one
            // number.
            EXPECT_GE(dialog->indexOfChild(field), 0);
            EXPECT_EQ(dialog->indexOfChild(Of(Item(w, c.upDown))), -1);
        }
        // The interface has already reported 1980, so reading 2001 now shows that the value
        // follows the field's text and is not kept from the first query.
        ws::SetText(Item(w, IDC_YEAR), "2001");
        EXPECT_EQ(Of(Item(w, IDC_YEAR))->valueInterface()->currentValue().toInt(), 2001);
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Accessibility, FiguresAreReadOnlyTextAndEveryToolHasItsHelpAsDescription) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        QAccessibleInterface* figure = Of(Item(w, IDC_TOTAL_DAYS));
        ASSERT_NE(figure, nullptr);
        // Qt gives a read-only line edit the same role as one that can be typed into, so the role
        // alone proves little; the two states below tell them apart.
        EXPECT_EQ(figure->role(), QAccessible::EditableText);
        EXPECT_TRUE(figure->state().readOnly);
        EXPECT_FALSE(figure->state().editable);
        // Calculate has not been pressed here, so the name and description do not depend on a
        // result being shown.
        EXPECT_EQ(figure->text(QAccessible::Name).toStdString(), "Total Days");
        EXPECT_EQ(figure->text(QAccessible::Description).toStdString(), "This is the total age in days");
        EXPECT_EQ(Of(Item(w, IDOK))->text(QAccessible::Description).toStdString(), "Press to calculate the age");
        EXPECT_EQ(Of(Item(w, IDC_AM))->text(QAccessible::Description).toStdString(),
                  "Check if the time is in AM, uncheck for PM");
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
