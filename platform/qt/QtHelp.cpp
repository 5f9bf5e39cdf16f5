// Help: the page the framework found, at its anchor, in a help window of
// the program's own: no browser, network or desktop service needed, and
// never modal, so the figures go on counting while it is open.
//
// For a screen reader the window is a titled frame whose page has the
// focus, with the caret at the heading of the part asked for; the page's
// links and headings are objects of their own (the toolkit's text view
// offers neither), and Tab and Enter move between and follow the links.
#include "QtBackend.h"
#include "QtHelpText.h"
#include "QtPlacement.h"
#include "QtTextReading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include <algorithm>

using qtws::Q;

namespace {

class HelpView;
void CaretToPart(HelpView* view, const QString& anchor);
void TellFocusedLink(HelpView* view);
void ForgetPageItems(HelpView* view);

class HelpView final : public QTextBrowser {
public:
    explicit HelpView(QWidget* parent) : QTextBrowser(parent) {
        setObjectName(QStringLiteral("yearwise-help-page"));
        setOpenExternalLinks(true);
        // The caret moves with the arrow keys too, so a reader can go
        // through the page line by line.
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
        // A link followed within the page takes the caret to where it leads.
        connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { CaretToPart(this, url.fragment()); });
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type);
        // A page just read in is tidied quietly: told of a change, the
        // browser would read the page in again at every link followed.
        const QSignalBlocker quiet(document());
        if (qtws::DropEmptyParagraphsAfterTables(document())) {
            ForgetPageItems(this);
            CaretToPart(this, name.fragment());  // it went there before the tidying
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            window()->close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
    // Tab and Shift+Tab select the next or previous link; the toolkit tells
    // nobody, so the page does.
    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        if (moved) TellFocusedLink(this);
        return moved;
    }
};

class HelpWindow final : public QMainWindow {
public:
    // A window of its own, not owned by the dialogs, so that no modal box
    // of theirs blocks it.
    HelpWindow() : m_view(new HelpView(this)) {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("yearwise-help"));
        setCentralWidget(m_view);
        setFocusProxy(m_view);
        const QFontMetrics fm(m_view->font());
        resize(qtws::HelpWindowSize(fm.averageCharWidth(), fm.lineSpacing(),
                                    screen() ? screen()->availableGeometry() : QRect()));
    }
    HelpView* View() const { return m_view; }

    // The first opening goes over the asking window, as a dialog does.
    void PlaceOver(QWidget* owner) {
        m_owner = owner;
        m_centring.Start(this, m_owner);
    }

protected:
    bool event(QEvent* event) override {
        m_centring.Follow(this, m_owner, event);
        return QMainWindow::event(event);
    }

private:
    // Before the view: making the view already sends this window events.
    qtws::OwnerCentring m_centring;
    QPointer<QWidget> m_owner;
    HelpView* m_view;
};

QPointer<HelpWindow>& OpenWindow() {
    static QPointer<HelpWindow> window;  // one help window at a time
    return window;
}

// A stretch of the page that is an object for a screen reader: a link
// (with its target) or a heading (with its level).
struct PageItem {
    QAccessible::Role role;
    int start, end;     // document positions
    QString text;
    QString href;       // links only
    int level = 0;      // headings only
};

QList<PageItem> PageItems(const QTextDocument* doc) {
    QList<PageItem> items;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (const int level = b.blockFormat().headingLevel(); level > 0) {
            items.append({QAccessible::Heading, b.position(), b.position() + b.length() - 1, b.text().trimmed(), {}, level});
            continue;
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            if (!f.isValid() || !format.isAnchor() || format.anchorHref().isEmpty()) continue;
            // A link split over several fragments (bold inside it) is one link.
            if (!items.isEmpty() && items.last().role == QAccessible::Link && items.last().end == f.position() &&
                items.last().href == format.anchorHref()) {
                items.last().end += f.length();
                items.last().text += f.text();
            } else {
                items.append({QAccessible::Link, f.position(), f.position() + f.length(), f.text(), format.anchorHref()});
            }
        }
    }
    return items;
}

// The caret at the part's heading, which the view shows at its top.
void CaretToPart(HelpView* view, const QString& anchor) {
    const int start = qtws::PartStart(view->document(), anchor);
    if (start < 0) return;
    // Followed from a link that had the focus: the page has it again. Told
    // before the caret moves: a reader takes a caret move in a focused page
    // as a quiet return to the page, after which the focus is no news, and
    // where the link led would go unsaid; told first, the page's focus is
    // news, read at the line where the caret has landed by then.
    if (QAccessible::isActive() && view->hasFocus()) {
        QAccessibleEvent focus(view, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    QTextCursor c(view->document());
    c.setPosition(start);
    view->setTextCursor(c);
    view->scrollToAnchor(anchor);
}

class PageAccessible;

// A link or heading of the page: an object without a widget of its own.
class PageItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageItemAccessible(HelpView* view, PageItem item) : m_view(view), m_item(std::move(item)) {}

    bool isValid() const override { return m_view != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return m_item.text;
        if (t == QAccessible::Value && m_item.role == QAccessible::Link) return m_item.href;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_view) return {};
        QTextCursor c(m_view->document());
        c.setPosition(m_item.start);
        const QRect first = m_view->cursorRect(c);
        c.setPosition(m_item.end);
        const QRect last = m_view->cursorRect(c);
        const QRect r = first.united(last);
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return m_item.role; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_view || !m_view->isVisible()) s.invisible = true;
        if (m_item.role == QAccessible::Link) {
            s.linked = true;
            s.focusable = true;
            const QTextCursor c = m_view ? m_view->textCursor() : QTextCursor();
            s.focused = m_view && m_view->hasFocus() && c.selectionStart() == m_item.start && c.selectionEnd() == m_item.end;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && m_item.role == QAccessible::Link)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // A link's action follows it, as Enter on it does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || !m_view) return;
        QTextCursor c(m_view->document());
        c.setPosition(m_item.start);
        c.setPosition(m_item.end, QTextCursor::KeepAnchor);
        m_view->setTextCursor(c);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view, &enter);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const PageItem& Item() const { return m_item; }

private:
    QPointer<HelpView> m_view;
    PageItem m_item;
};

// The page: a read-only document with its text and caret, whose children
// are its headings and links in reading order.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(HelpView* view) : QAccessibleWidget(view, QAccessible::Document) {
        QObject::connect(view->document(), &QTextDocument::contentsChanged, view, [this] { ForgetItems(); });
    }
    ~PageAccessible() override { ForgetItems(); }
    // Its links and headings are made again at the next question.
    void ForgetItems() {
        for (QAccessible::Id id : m_items) QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return View()->documentTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    int childCount() const override { return static_cast<int>(Items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessible::Id>& items = Items();
        return index >= 0 && index < items.size() ? QAccessible::accessibleInterface(items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<QAccessible::Id>& items = Items();
        for (int i = 0; i < items.size(); ++i)
            if (QAccessible::accessibleInterface(items[i]) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Text, caret and selection: document positions.
    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = View()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return View()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = View()->textCursor();
        c.clearSelection();
        View()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor c(View()->document());
        c.setPosition(Clamp(start));
        c.setPosition(Clamp(end), QTextCursor::KeepAnchor);
        View()->setTextCursor(c);
    }
    int cursorPosition() const override { return View()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c(View()->document());
        c.setPosition(Clamp(position));
        View()->setTextCursor(c);
    }
    QString text(int start, int end) const override {
        return qtws::PageText(View()->document(), Clamp(start), Clamp(end));
    }
    int characterCount() const override { return View()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        QTextCursor c(View()->document());
        c.setPosition(Clamp(offset));
        const QRect r = View()->cursorRect(c);
        return QRect(View()->viewport()->mapToGlobal(r.topLeft()), QSize(std::max(1, r.width()), r.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor c(View()->document());
        c.setPosition(Clamp(start));
        View()->setTextCursor(c);
        View()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        qtws::WholeRun(characterCount(), offset, start, end);
        return {};
    }
    // Lines as the view shows them, sentences within a paragraph and a
    // table's rows whole; words and the rest from the plain text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        if (b == QAccessible::LineBoundary) return qtws::PageLineAt(View()->document(), offset, start, end);
        if (b == QAccessible::SentenceBoundary) return qtws::PageSentenceAt(View()->document(), offset, start, end);
        return QAccessibleTextInterface::textAtOffset(offset, b, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        if (b == QAccessible::LineBoundary) return qtws::PageLineBefore(View()->document(), offset, start, end);
        if (b == QAccessible::SentenceBoundary) return qtws::PageSentenceBefore(View()->document(), offset, start, end);
        return QAccessibleTextInterface::textBeforeOffset(offset, b, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        if (b == QAccessible::LineBoundary) return qtws::PageLineAfter(View()->document(), offset, start, end);
        if (b == QAccessible::SentenceBoundary) return qtws::PageSentenceAfter(View()->document(), offset, start, end);
        return QAccessibleTextInterface::textAfterOffset(offset, b, start, end);
    }

private:
    HelpView* View() const { return static_cast<HelpView*>(widget()); }
    int Clamp(int position) const { return std::clamp(position, 0, characterCount()); }
    const QList<QAccessible::Id>& Items() const {
        if (m_items.isEmpty()) {
            for (const PageItem& item : PageItems(View()->document()))
                m_items.append(QAccessible::registerAccessibleInterface(new PageItemAccessible(View(), item)));
        }
        return m_items;
    }
    mutable QList<QAccessible::Id> m_items;
};

// Tab selects a link in the page: a reader is told that the link has the
// focus, as it would be of a control.
void TellFocusedLink(HelpView* view) {
    if (!QAccessible::isActive() || !view->hasFocus()) return;
    const QTextCursor c = view->textCursor();
    if (!c.hasSelection()) return;
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; page && i < page->childCount(); ++i) {
        auto* item = static_cast<PageItemAccessible*>(page->child(i));
        if (item && item->Item().role == QAccessible::Link && item->Item().start == c.selectionStart() &&
            item->Item().end == c.selectionEnd()) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            return;
        }
    }
}

void ForgetPageItems(HelpView* view) {
    if (auto* page = dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(view))) page->ForgetItems();
}

QAccessibleInterface* HelpFactory(const QString&, QObject* object) {
    if (auto* view = qtws::ExactCast<HelpView>(object)) return new PageAccessible(view);
    return nullptr;
}

}  // namespace

bool ws::OpenHelpPage(Window owner, const std::string& pagePath, const std::string& anchor, const std::string& title) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(HelpFactory);
        return true;
    }();
    (void)factoryInstalled;
    QPointer<HelpWindow>& window = OpenWindow();
    if (!window) {
        window = new HelpWindow;
        // Not owned (see HelpWindow), but opened where the asking window is.
        if (QWidget* asking = qtws::ToNative(owner)) {
            window->setScreen(asking->screen());
            window->PlaceOver(asking);
        }
    }
    HelpView* view = window->View();
    QUrl url = QUrl::fromLocalFile(QFileInfo(Q(pagePath)).absoluteFilePath());
    url.setFragment(Q(anchor));
    view->setSource(url);
    window->setWindowTitle(view->documentTitle().isEmpty() ? Q(title) : view->documentTitle());
    CaretToPart(view, Q(anchor));  // also when the page was at that anchor already
    window->show();
    window->raise();
    window->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ws::FileExists(const std::string& path) {
    const QFileInfo file(Q(path));
    return file.isFile() && file.isReadable();
}
