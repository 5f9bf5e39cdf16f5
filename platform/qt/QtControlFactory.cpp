/*
 * Turns one dialog template line into a Qt widget, chosen by window class and style bits, and then
 * links neighbouring controls to each other. MakeControl creates the widget as a child of the
 * dialog and routes button and check box clicks to the command sink. PairBuddies and PairLabels
 * work on the finished list, in template order, so they run after creation. Both read the
 * controls' records, and PairBuddies also reads their geometry, so records and positions must be
 * in place first.
 */
#include "QtControlFactory.h"

#include "QtBackend.h"
#include "QtDialogUnits.h"
#include "QtFieldEdit.h"
#include "QtGroupFrame.h"
#include "QtUpDown.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace qtws {

QWidget* MakeControl(const ControlTemplate& c, QWidget* dialog, QPoint baseUnits, const CommandSink& command) {
    const QString cls = QString::fromLatin1(c.cls);
    const QString text = c.text ? Q(c.text) : QString();
    if (cls.compare(QLatin1String("EDIT"), Qt::CaseInsensitive) == 0) {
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
        // A borderless field's text begins one pixel further left than the line edit would put it;
        // the other margins stay at zero.
        edit->setTextMargins(edit->hasFrame() ? 0 : -1, 0, 0, 0);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    if (cls.compare(QLatin1String("STATIC"), Qt::CaseInsensitive) == 0) {
        // The type is a number within the masked bits, not a set of flags, so it is compared
        // whole: SS_ICON (3) contains the bit of SS_RIGHT (2), and Has would confuse them.
        const DWORD type = c.style & SS_TYPEMASK;
        if (type == SS_ICON) {
            auto* label = new QLabel(dialog);
            if (const HICON icon = ws::LoadIconResource(c.iconId)) {
                const int size = ws::GetSystemMetrics(SM_CXICON);
                label->setPixmap(IconImages(icon).pixmap(size, size));
            }
            // An icon static takes the icon's size, whatever the template says.
            const QRect at = DialogUnitsToPixels(baseUnits, c.x, c.y, c.cx, c.cy);
            label->setGeometry(at.x(), at.y(), ws::GetSystemMetrics(SM_CXICON), ws::GetSystemMetrics(SM_CYICON));
            label->setProperty("yw.sized", true);
            return label;
        }
        if (Has(c.style, SS_SUNKEN) && text.isEmpty()) {
            auto* line = new QFrame(dialog);
            line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            line->setLineWidth(1);
            const QRect at = DialogUnitsToPixels(baseUnits, c.x, c.y, c.cx, c.cy);
            // The sunken panel needs one pixel for its upper edge and one for its lower, so a
            // height of 0 or 1 becomes 2, while 8 stays 8.
            line->setGeometry(at.x(), at.y(), at.width(), std::max(2, at.height()));
            line->setProperty("yw.sized", true);
            return line;
        }
        auto* label = new QLabel(text, dialog);
        // Left to itself, QLabel guesses the format and could read a text with angle brackets as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(type != SS_RIGHT);
        return label;
    }
    if (cls.compare(QLatin1String("BUTTON"), Qt::CaseInsensitive) == 0) {
        const DWORD type = c.style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            auto* group = new GroupFrame(text, dialog);
            group->setFocusPolicy(Qt::NoFocus);
            return group;
        }
        if (type == BS_AUTOCHECKBOX) {
            auto* check = new QCheckBox(text, dialog);
            check->setFocusPolicy(Qt::StrongFocus);
            // The clicked signal also fires for click(), which the accessibility toggle uses, but
            // not for setChecked, so setting the box from code sends no command. The sink is
            // captured by copy because the reference may not outlive this call. The id is looked
            // up at click time, so the record must exist by then.
            QObject::connect(check, &QCheckBox::clicked, dialog, [command, check] { command(Record(check)->id, check); });
            return check;
        }
        auto* button = new QPushButton(text, dialog);
        // An auto-default button in a QDialog becomes the default when it gets the focus; with
        // that off, BS_DEFPUSHBUTTON alone decides.
        button->setAutoDefault(false);
        button->setDefault(type == BS_DEFPUSHBUTTON);
        button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button, &QPushButton::clicked, dialog, [command, button] { command(Record(button)->id, button); });
        return button;
    }
    if (cls.compare(QLatin1String("msctls_updown32"), Qt::CaseInsensitive) == 0) {
        return new UpDown(dialog, c.style);
    }
    // A class this back end does not know: keep its place, show nothing.
    return new QWidget(dialog);
}

// An up-down pairs only with the line edit directly before it in the list; with anything else
// there, it stays without a buddy.
void PairBuddies(const std::vector<QWidget*>& controls) {
    for (std::size_t i = 1; i < controls.size(); ++i) {
        auto* upDown = ExactCast<UpDown>(controls[i]);
        auto* buddy = qobject_cast<QLineEdit*>(controls[i - 1]);
        if (upDown == nullptr || buddy == nullptr || !Has(Record(upDown)->style, UDS_AUTOBUDDY)) continue;
        upDown->SetBuddy(buddy);
        if (Has(Record(upDown)->style, UDS_ALIGNRIGHT)) {
            const QRect field = buddy->geometry();
            const int width = upDown->width();
            // QRect::right() is the last pixel inside, hence the + 1. A field at 10, 40 wide, with
            // a 12 wide up-down: the up-down goes to 49 + 1 - 12 = 38 and the field keeps 28,
            // pixels 10 to 37. A second run would narrow the field again.
            upDown->setGeometry(field.right() + 1 - width, field.top(), width, field.height());
            buddy->setGeometry(field.left(), field.top(), field.width() - width, field.height());
        }
    }
}

void PairLabels(const std::vector<QWidget*>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(controls[i]);
        const ControlRecord* r = Record(label);
        // "&Day" yields a key and "A && B" none; under SS_NOPREFIX an ampersand is plain text.
        if (r == nullptr || Has(r->style, SS_NOPREFIX) || QKeySequence::mnemonic(label->text()).isEmpty()) continue;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // Controls without a tab stop are passed over, so the key leads to the next one that
            // has it; if none follows, the label gets no buddy.
            if (Has(Record(controls[j])->style, WS_TABSTOP)) {
                label->setBuddy(controls[j]);
                break;
            }
        }
    }
}

}  // namespace qtws
