/*
 * Builds the widgets of a dialog from its template lines and then links them to one another.
 * MakeControl runs first, once for a line, and leaves behind both a widget and its ControlRecord.
 * TieControls needs the whole list of widgets, since a link may point forwards or backwards, and
 * it reads the up-downs' and fields' geometry, so they must have been placed by then. The record
 * table is the shared state: clicks look up their id there at the moment they happen.
 */
#include "QtControlFactory.h"

#include "QtBackend.h"
#include "QtDialogUnits.h"
#include "QtFieldEdit.h"
#include "QtGroupFrame.h"
#include "QtUpDown.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace qtws {

namespace {
QWidget* Made(const ControlTemplate& c, ControlKind kind, QWidget* dialog, QPoint baseUnits, const CommandSink& command);
}  // namespace

// Made may already have recorded the widget, as it does for labels, so a record is added only when
// there is none. The table goes by address: a record left over from a destroyed widget would be
// taken for this one's, hence records must be dropped along with their widgets.
QWidget* MakeControl(const ControlTemplate& c, ControlKind kind, QWidget* dialog, QPoint baseUnits,
                     const CommandSink& command) {
    QWidget* w = Made(c, kind, dialog, baseUnits, command);
    if (Record(w) == nullptr) AddRecord(w, ControlRecord{c.id, QString::fromLatin1(c.cls), c.style, c.exStyle, kind});
    return w;
}

namespace {
QWidget* Made(const ControlTemplate& c, ControlKind kind, QWidget* dialog, QPoint baseUnits, const CommandSink& command) {
    const QString text = c.text ? Q(c.text) : QString();
    switch (kind) {
    case ControlKind::Edit: {
        auto* edit = new FieldEdit(text, dialog);
        edit->setFrame(Has(c.style, WS_BORDER));
        edit->setReadOnly(Has(c.style, ES_READONLY));
        const bool right = Has(c.style, ES_RIGHT) || Has(c.exStyle, WS_EX_RIGHT);
        // A borderless field's text starts at its top, level with the label
        // beside it, as a static text would.
        edit->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | (edit->hasFrame() ? Qt::AlignVCenter : Qt::AlignTop));
        if (edit->isReadOnly()) {
            // Read-only fields show no box of their own: text to read and
            // copy on whatever lies beneath (the dialog, or a group box).
            QPalette pal = edit->palette();
            pal.setColor(QPalette::Base, Qt::transparent);
            edit->setPalette(pal);
            edit->MakeOpaque();
        }
        edit->setTextMargins(edit->hasFrame() ? 0 : -1, 0, 0, 0);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(dialog);
        if (const HICON icon = ws::LoadIconResource(c.iconId)) {
            const int size = ws::GetSystemMetrics(SM_CXICON);
            label->setPixmap(IconImages(icon).pixmap(size, size));
        }
        // An icon static takes the icon's size, whatever the template says.
        const QRect at = DialogUnitsToPixels(baseUnits, c.x, c.y, c.cx, c.cy);
        // Set even when no icon was loaded, so a missing image leaves an empty label of the icon's
        // size.
        label->setGeometry(at.x(), at.y(), ws::GetSystemMetrics(SM_CXICON), ws::GetSystemMetrics(SM_CYICON));
        label->setProperty("yw.sized", true);
        return label;
    }
    case ControlKind::Line: {
        auto* line = new QFrame(dialog);
        line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        line->setLineWidth(1);
        const QRect at = DialogUnitsToPixels(baseUnits, c.x, c.y, c.cx, c.cy);
        // The sunken panel draws a one-pixel edge above and below, so a height of 0 or 1 becomes
        // 2, while 5 stays 5.
        line->setGeometry(at.x(), at.y(), at.width(), std::max(2, at.height()));
        line->setProperty("yw.sized", true);
        return line;
    }
    case ControlKind::Label:
    case ControlKind::Separator: {
        // The type is a number, not a set of flags, so it is compared whole: SS_ICON (3) contains
        // the bit of SS_RIGHT (2).
        const DWORD type = c.style & SS_TYPEMASK;
        // Recorded before it has a text: the text's change notice makes the
        // screen reader's object for it, which the record decides.
        auto* label = new QLabel(dialog);
        AddRecord(label, ControlRecord{c.id, QString::fromLatin1(c.cls), c.style, c.exStyle, kind});
        label->setText(text);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(type != SS_RIGHT);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* group = new GroupFrame(text, dialog);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(text, dialog);
        check->setFocusPolicy(Qt::StrongFocus);
        // The lambda keeps the widget, not its record, because TieControls replaces the record.
        // clicked, unlike toggled, stays quiet when the program sets the check itself.
        QObject::connect(check, &QCheckBox::clicked, dialog, [command, check] { command(Record(check)->id, check); });
        return check;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, dialog);
        // With auto-default on, a focused button would take the default role from the one the
        // template chose.
        button->setAutoDefault(false);
        button->setDefault(kind == ControlKind::DefaultButton);
        button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button, &QPushButton::clicked, dialog, [command, button] { command(Record(button)->id, button); });
        return button;
    }
    case ControlKind::UpDown:
        return new UpDown(dialog, c.style);
    case ControlKind::Unknown:
        break;
    }
    // A class this back end does not know: keep its place, show nothing.
    return new QWidget(dialog);
}
}  // namespace

// Entry i of the links describes control i, and a negative index means no such link. Each control
// must already have its record.
void TieControls(const std::vector<QWidget*>& controls, const ControlLinks& links) {
    auto widget = [&](int i) { return i >= 0 ? controls[static_cast<std::size_t>(i)] : nullptr; };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLink& link = links.controls[i];
        const ControlRecord* r = Record(controls[i]);
        // A copy, because AddRecord deletes the record that r points to.
        ControlRecord tied = *r;
        tied.upDown = widget(link.upDown);
        tied.label = widget(link.label);
        AddRecord(controls[i], tied);
        if (link.keyTarget >= 0) static_cast<QLabel*>(controls[i])->setBuddy(widget(link.keyTarget));
        if (link.buddy < 0) continue;
        auto* upDown = static_cast<UpDown*>(controls[i]);
        auto* buddy = static_cast<QLineEdit*>(widget(link.buddy));
        upDown->SetBuddy(buddy);
        if (Has(tied.style, UDS_ALIGNRIGHT)) {
            const QRect field = buddy->geometry();
            const int width = upDown->width();
            // A field at x 10, 60 wide, with a 16 wide up-down: right() is 69, so the up-down
            // starts at 54 and the field shrinks to 44, ending just before it.
            upDown->setGeometry(field.right() + 1 - width, field.top(), width, field.height());
            buddy->setGeometry(field.left(), field.top(), field.width() - width, field.height());
        }
    }
}

}  // namespace qtws
