#include "Centring.h"
#include "QtBackend.h"
#include "QtUpDown.h"
#include "Resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QStyleOption>
#include <QStylePainter>

#include <optional>

namespace qtws {

namespace {
// What the template said of each control, looked up on every text read or
// write: a hash, not a dynamic property, which Qt finds by name.
QHash<const QWidget*, const ControlRecord*>& Records() {
    static QHash<const QWidget*, const ControlRecord*> records;
    return records;
}

// Dialog units scale with the template font: x by a quarter of the average
// letter width, y by an eighth of the font height, rounded like MulDiv.
int MulDiv(int value, int numerator, int denominator) {
    const long long p = static_cast<long long>(value) * numerator;
    return static_cast<int>((p >= 0 ? p + denominator / 2 : p - denominator / 2) / denominator);
}

QFont TemplateFont(const DialogTemplate& tmpl) {
    const QString family = QString::fromLatin1(tmpl.fontName);
    // Looked up in the list of installed families, not by matching a font:
    // a match for a family the desktop lacks searches the fallbacks, and
    // its font would be thrown away.
    const QStringList installed = QFontDatabase::families();
    QFont font(family);
    font.setPointSize(tmpl.pointSize);
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        // Not on this desktop: its general font at the same size, told to
        // fall back on a sans serif only where that font is missing too
        // (the hint makes the toolkit search the fallbacks once more).
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        if (!installed.contains(font.family(), Qt::CaseInsensitive)) font.setStyleHint(QFont::SansSerif);
        font.setPointSize(tmpl.pointSize);
    }
    return font;
}

QPoint BaseUnits(const QFont& font) {
    const QFontMetrics fm(font);
    const int width52 = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QPoint((width52 / 26 + 1) / 2, fm.height());
}

bool Has(DWORD style, DWORD bit) { return (style & bit) == bit; }

ws::Rect SeamRect(const QRect& r) { return ws::Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// A group box. Fusion draws its frame from a picture that it decodes on
// first use, the only picture in the window's first frame and a few per cent
// of the time the program takes to show it; here the frame is drawn as the
// same faint rounded line and tint, and the style draws the rest.
class GroupFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (style()->name() != QLatin1String("fusion")) {
            QGroupBox::paintEvent(event);
            return;
        }
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        QPainter painter(this);
        // Where Fusion puts the frame: below the title, one pixel in from the left and top.
        constexpr int kTitleGap = 3;
        const int titleHeight = title().isEmpty() && !isCheckable()
            ? 0 : qMax(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this), option.fontMetrics.height());
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this)
                                .adjusted(1, titleHeight + kTitleGap + 1, 0, 0);
        painter.fillRect(frame.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 3));
        painter.setPen(QColor(0, 0, 0, 4));  // a shade inside the line
        painter.drawRect(frame.adjusted(1, 1, -2, -2));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
        painter.setRenderHint(QPainter::Antialiasing, false);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
};

// An edit control. A field without a box of its own (the read-only
// figures) still shows when it has the keyboard focus: the style's focus
// frame, in the palette's colours, light or dark.
//
// A read-only figure is rewritten twice a second. Drawn transparent, each
// change would repaint whatever lies beneath it too (the group box); so it
// is opaque instead and paints beneath its text a picture of what lies
// there, taken once. Its first paint, part of the window's first frame,
// where everything beneath is painted anyway, is still see-through: the
// picture waits for a repaint.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    void MakeOpaque() { m_wantsOpaque = true; }
    void ForgetBackdrop() { m_backdrop = QPixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (m_opaque) {
            if (m_backdrop.isNull()) TakeBackdrop();
            QPainter(this).drawPixmap(0, 0, m_backdrop);
        } else if (m_wantsOpaque) {
            setAttribute(Qt::WA_OpaquePaintEvent);  // from the next paint on
            m_opaque = true;
        }
        QLineEdit::paintEvent(event);
        if (hasFrame() || !hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Fusion draws the frame only after keyboard navigation; a figure
        // reached with the mouse has the keyboard focus all the same.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    void resizeEvent(QResizeEvent* event) override {
        ForgetBackdrop();
        QLineEdit::resizeEvent(event);
    }
    void moveEvent(QMoveEvent* event) override {
        ForgetBackdrop();
        QLineEdit::moveEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) ForgetBackdrop();
        QLineEdit::changeEvent(event);
    }

private:
    // The parent's background and the siblings below this field, as they
    // would paint where the field is.
    void TakeBackdrop() {
        QWidget* parent = parentWidget();
        const qreal ratio = devicePixelRatioF();
        m_backdrop = QPixmap(size() * ratio);
        m_backdrop.setDevicePixelRatio(ratio);
        m_backdrop.fill(palette().color(QPalette::Window));
        if (parent == nullptr) return;
        parent->render(&m_backdrop, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        for (QObject* o : parent->children()) {
            if (o == this) break;  // the ones after it lie above it
            auto* sibling = qobject_cast<QWidget*>(o);
            if (sibling == nullptr || sibling->isWindow() || !sibling->isVisible()) continue;
            const QRect under = sibling->rect() & geometry().translated(-sibling->pos());
            if (under.isEmpty()) continue;
            sibling->render(&m_backdrop, under.topLeft() + sibling->pos() - pos(), QRegion(under), QWidget::RenderFlags());
        }
    }

    bool m_wantsOpaque = false;
    bool m_opaque = false;
    QPixmap m_backdrop;
};
}  // namespace

void ForgetBackdrops(QWidget* changed) {
    DialogWindow* d = DialogOf(changed);
    if (d == nullptr) return;
    for (QWidget* w : d->controls) {
        auto* field = dynamic_cast<FieldEdit*>(w);
        if (field == nullptr || field == changed || !field->geometry().intersects(changed->geometry())) continue;
        field->ForgetBackdrop();
        field->update();
    }
}

const ControlRecord* Record(const QWidget* w) {
    return w ? Records().value(w, nullptr) : nullptr;
}

DialogWindow* AsDialog(HWND h) { return ExactCast<DialogWindow>(W(h)); }

DialogWindow* DialogOf(QWidget* w) {
    for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (auto* d = ExactCast<DialogWindow>(p)) return d;
    }
    return nullptr;
}

DialogWindow::DialogWindow(const DialogTemplate& t, QWidget* ownerWidget, DialogHost* h)
    : QDialog(ownerWidget), host(h), tmpl(t), owner(ownerWidget) {
    Qt::WindowFlags flags = (ownerWidget ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if (Has(t.style, WS_CAPTION)) flags |= Qt::WindowTitleHint;
    if (Has(t.style, WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Has(t.style, WS_SYSMENU | WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(Q(t.caption));
    setSizeGripEnabled(false);
    setMouseTracking(true);
    const QFont font = TemplateFont(t);
    setFont(font);
    baseUnits = BaseUnits(font);
    const QRect client = MapDialogRect(0, 0, t.cx, t.cy);
    setFixedSize(client.size());
    hasSystemMenu = Has(t.style, WS_SYSMENU);
    ResetSystemMenu();
    BuildControls();
    installEventFilter(this);
}

DialogWindow::~DialogWindow() {
    for (QWidget* c : controls) delete Records().take(c);
}

// As the Windows dialog manager places controls: position and size are
// each converted on their own.
QRect DialogWindow::MapDialogRect(int x, int y, int cx, int cy) const {
    return QRect(MulDiv(x, baseUnits.x(), 4), MulDiv(y, baseUnits.y(), 8), MulDiv(cx, baseUnits.x(), 4),
                 MulDiv(cy, baseUnits.y(), 8));
}

void DialogWindow::BuildControls() {
    for (int i = 0; i < tmpl.controlCount; ++i) {
        const ControlTemplate& c = tmpl.controls[i];
        QWidget* w = MakeControl(c);
        auto* record = new ControlRecord{c.id, QString::fromLatin1(c.cls), c.style, c.exStyle};
        Records().insert(w, record);
        if (!w->property("yw.sized").toBool()) w->setGeometry(MapDialogRect(c.x, c.y, c.cx, c.cy));
        w->setVisible(Has(c.style, WS_VISIBLE));
        w->setEnabled(!Has(c.style, WS_DISABLED));
        w->setMouseTracking(true);
        w->installEventFilter(this);
        controls.push_back(w);
        if (!byId.contains(c.id)) byId.insert(c.id, w);
    }
    // Up-downs pair with the control before them and move inside its right end.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        auto* upDown = ExactCast<UpDown>(controls[i]);
        auto* buddy = qobject_cast<QLineEdit*>(controls[i - 1]);
        if (upDown == nullptr || buddy == nullptr || !Has(Record(upDown)->style, UDS_AUTOBUDDY)) continue;
        upDown->SetBuddy(buddy);
        if (Has(Record(upDown)->style, UDS_ALIGNRIGHT)) {
            const QRect field = buddy->geometry();
            const int width = upDown->width();
            upDown->setGeometry(field.right() + 1 - width, field.top(), width, field.height());
            buddy->setGeometry(field.left(), field.top(), field.width() - width, field.height());
        }
    }
}

QWidget* DialogWindow::MakeControl(const ControlTemplate& c) {
    const QString cls = QString::fromLatin1(c.cls);
    const QString text = c.text ? Q(c.text) : QString();
    if (cls.compare(QLatin1String("EDIT"), Qt::CaseInsensitive) == 0) {
        auto* edit = new FieldEdit(text, this);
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
    if (cls.compare(QLatin1String("STATIC"), Qt::CaseInsensitive) == 0) {
        const DWORD type = c.style & SS_TYPEMASK;
        if (type == SS_ICON) {
            auto* label = new QLabel(this);
            if (const HICON icon = ws::LoadIconResource(c.iconId)) {
                const int size = ws::GetSystemMetrics(SM_CXICON);
                label->setPixmap(IconImages(icon).pixmap(size, size));
            }
            // An icon static takes the icon's size, whatever the template says.
            const QRect at = MapDialogRect(c.x, c.y, c.cx, c.cy);
            label->setGeometry(at.x(), at.y(), ws::GetSystemMetrics(SM_CXICON), ws::GetSystemMetrics(SM_CYICON));
            label->setProperty("yw.sized", true);
            return label;
        }
        if (Has(c.style, SS_SUNKEN) && text.isEmpty()) {
            auto* line = new QFrame(this);
            line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            line->setLineWidth(1);
            const QRect at = MapDialogRect(c.x, c.y, c.cx, c.cy);
            line->setGeometry(at.x(), at.y(), at.width(), std::max(2, at.height()));
            line->setProperty("yw.sized", true);
            return line;
        }
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(type != SS_RIGHT);
        return label;
    }
    if (cls.compare(QLatin1String("BUTTON"), Qt::CaseInsensitive) == 0) {
        const DWORD type = c.style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            auto* group = new GroupFrame(text, this);
            group->setFocusPolicy(Qt::NoFocus);
            return group;
        }
        if (type == BS_AUTOCHECKBOX) {
            auto* check = new QCheckBox(text, this);
            check->setFocusPolicy(Qt::StrongFocus);
            connect(check, &QCheckBox::clicked, this, [this, check] { SendCommand(Record(check)->id, check); });
            return check;
        }
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        button->setDefault(type == BS_DEFPUSHBUTTON);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, [this, button] { SendCommand(Record(button)->id, button); });
        return button;
    }
    if (cls.compare(QLatin1String("msctls_updown32"), Qt::CaseInsensitive) == 0) {
        return new UpDown(this, c.style);
    }
    // A class this back end does not know: keep its place, show nothing.
    return new QWidget(this);
}

// Centres the whole frame, title bar included (see Centring.h). The frame's
// size is known only once the window manager has framed the window, so the
// first placement takes the client area and event() corrects it once the
// frame is known.
void DialogWindow::Centre() {
    QScreen* screen = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    std::optional<ws::OwnerFrame> ownerFrame;
    if (owner) ownerFrame = ws::OwnerFrame{SeamRect(owner->frameGeometry()), owner->isVisible(), owner->isMinimized()};
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize frame = size().grownBy(margins);
    const ws::Point at = ws::CentredFrameOrigin(frame.width(), frame.height(), SeamRect(work), ownerFrame,
                                                ws::PixelRounding::MiddlePixels);
    move(at.x, at.y);
    frameCentred = !margins.isNull();
}

bool DialogWindow::event(QEvent* event) {
    if (!frameCentred && isVisible() && event->type() == QEvent::Move && windowHandle() &&
        !windowHandle()->frameMargins().isNull())
        Centre();
    return QDialog::event(event);
}

void DialogWindow::SendCommand(int id, QWidget* control) {
    host->WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void DialogWindow::DeliverTimer(UINT_PTR id) {
    MSG msg{H(this), WM_TIMER, id, 0, {}};
    if (!host->PreTranslateMessage(&msg)) host->WindowProc(WM_TIMER, id, 0);
}

void DialogWindow::timerEvent(QTimerEvent* event) {
    for (const auto& [id, qtId] : timers) {
        if (qtId == event->timerId()) {
            DeliverTimer(id);
            return;
        }
    }
    QDialog::timerEvent(event);
}

QWidget* DialogWindow::NextTabStop(QWidget* from, bool forward) const {
    const int n = static_cast<int>(controls.size());
    if (n == 0) return nullptr;
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (controls[static_cast<std::size_t>(i)] == from) at = i;
    }
    for (int step = 1; step <= n; ++step) {
        int i = forward ? at + step : (at < 0 ? n : at) - step;
        i = ((i % n) + n) % n;
        QWidget* w = controls[static_cast<std::size_t>(i)];
        if (Has(Record(w)->style, WS_TABSTOP) && w->isVisibleTo(const_cast<DialogWindow*>(this)) && w->isEnabled()) return w;
    }
    return nullptr;
}

int DialogWindow::DefaultButtonId() const {
    for (QWidget* w : controls) {
        const ControlRecord* r = Record(w);
        if (r->cls.compare(QLatin1String("BUTTON"), Qt::CaseInsensitive) == 0 && (r->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return r->id;
    }
    return IDOK;
}

// Qt hands input that a child ignored on to its parent; the window system
// gives each message to one window only, so such events are not the
// dialog's own.
// Static texts, frames and group boxes take no mouse input: the window
// under them gets it, as with the window system's transparent hit test.
bool DialogWindow::TransparentToMouse(const QWidget* control) {
    const ControlRecord* r = Record(control);
    if (r == nullptr) return false;
    if (r->cls.compare(QLatin1String("STATIC"), Qt::CaseInsensitive) == 0) return true;
    return r->cls.compare(QLatin1String("BUTTON"), Qt::CaseInsensitive) == 0 && (r->style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool DialogWindow::PropagatedFromChild(QEvent* event) const {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus != this && isAncestorOf(focus);
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        for (QWidget* child = childAt(static_cast<QMouseEvent*>(event)->position().toPoint()); child != nullptr && child != this;
             child = child->parentWidget()) {
            if (Record(child) != nullptr) return !TransparentToMouse(child);
        }
        return false;
    default:
        return false;
    }
}

void DialogWindow::WatchFirstFrame() {
    if (firstFrameShown) return;
    if (windowHandle() && windowHandle()->isExposed()) {
        firstFrameShown = true;
        ApplyIcons();
    } else if (windowHandle()) {
        windowHandle()->installEventFilter(this);
    }
}

// Every size of the big icon goes to the window manager, which picks for
// the task bar and HiDPI screens; the small one at 16.
void DialogWindow::ApplyIcons() {
    if (bigIcon == nullptr && smallIcon == nullptr && windowIcon().isNull()) return;
    QIcon combined = bigIcon ? IconImages(bigIcon) : QIcon();
    if (smallIcon) combined.addPixmap(IconImages(smallIcon).pixmap(16, 16));
    setWindowIcon(combined);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // The window paints and pushes its first frame on this event; the
        // icons follow at once, before anything else runs.
        static_cast<QObject*>(watched)->event(event);
        if (windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            firstFrameShown = true;
            ApplyIcons();
        }
        return true;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr) return false;
    if (target == this && PropagatedFromChild(event)) return false;
    const bool mouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease;
    if (target != this && mouse && TransparentToMouse(target)) return false;
    if (event->type() == QEvent::ContextMenu) {
        // Right-click or the Menu key, wherever it lands in the window.
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos(), target);
        return true;
    }
    MSG msg;
    if (!Translate(target, event, msg)) return false;
    QPointer<QWidget> alive(target);
    if (host->PreTranslateMessage(&msg)) return true;
    if (!alive) return true;
    bool consumed = false;
    AfterPreTranslate(target, event, msg, consumed);
    return consumed;
}

// What the controls and the default window procedure do with a message that
// the pre-translation left alone.
void DialogWindow::AfterPreTranslate(QWidget* target, QEvent* event, const MSG& msg, bool& consumed) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        if (alt && key->key() == Qt::Key_Space) {
            ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
            consumed = true;
            return;
        }
        if (msg.wParam == VK_F10 && (key->modifiers() & Qt::ShiftModifier)) {
            QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : this;
            ShowContextMenu(at->mapToGlobal(at->rect().center()), at);
            consumed = true;
            return;
        }
        if (alt && key->key() == Qt::Key_F4) {
            host->WindowProc(WM_SYSCOMMAND, SC_CLOSE, 0);
            consumed = true;
            return;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(target)) {
            // The up-down that took this field as buddy answers the arrows.
            for (QWidget* w : controls) {
                auto* upDown = ExactCast<UpDown>(w);
                if (upDown && upDown->Buddy() == edit && Has(Record(upDown)->style, UDS_ARROWKEYS) &&
                    (msg.wParam == VK_UP || msg.wParam == VK_DOWN)) {
                    upDown->Step(msg.wParam == VK_UP ? 1 : -1);
                    consumed = true;
                    return;
                }
            }
            // ES_NUMBER: typed characters other than digits are refused;
            // pasting is not typing and gets through.
            const ControlRecord* r = Record(edit);
            if (r && Has(r->style, ES_NUMBER) && !edit->isReadOnly() && !key->text().isEmpty() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const QChar ch = key->text().at(0);
                if (ch.isPrint() && !(ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))) {
                    QApplication::beep();
                    consumed = true;
                }
            }
        }
        return;
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // The dialog keys were handled before dispatch; keep QDialog's own
    // Enter and Escape handling out.
    event->accept();
}

// Minimizing and restoring reach the dialog as WM_SIZE, as from the
// Windows dialog manager.
void DialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const WPARAM type = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    host->WindowProc(WM_SIZE, type, MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!ended) host->WindowProc(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::reject() {
    if (!ended) SendCommand(IDCANCEL, nullptr);
}

void DialogWindow::paintEvent(QPaintEvent*) {
    host->WindowProc(WM_PAINT, 0, 0);
}

}  // namespace qtws
