// Run-time edit controls over the toolkit's line and text edits, with the
// program's hooks in front of the toolkit's key, clipboard and mouse
// handling.

#include "platform/ui/EditControl.h"
#include "platform/ui/ChildControlBridge.h"

#include "platform/ui/ControlSupportPrivate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WindowBridge.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace platform {

namespace {

// The ten keys that an edit keeps from the frame's accelerators.
bool isEditingKey(const QKeyEvent* event)
{
    // Other modifier bits are masked off, so Ctrl+Insert on the number pad still matches. The
    // comparisons below are exact: Ctrl+Shift+C is not an editing key.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_C:
    case Qt::Key_H:
    case Qt::Key_I:
    case Qt::Key_M:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
        return mods == Qt::ControlModifier;
    case Qt::Key_Insert:
        return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;
    case Qt::Key_Delete:
        return mods == Qt::ShiftModifier;
    default:
        return false;
    }
}

enum class ClipboardRequest { None, Copy, Cut, Paste, Undo };

// Uses the toolkit's standard bindings rather than fixed keys, so each key sequence the platform
// binds to copy, cut, paste or undo gives the same request.
ClipboardRequest clipboardRequestOf(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        return ClipboardRequest::Copy;
    if (event->matches(QKeySequence::Cut))
        return ClipboardRequest::Cut;
    if (event->matches(QKeySequence::Paste))
        return ClipboardRequest::Paste;
    if (event->matches(QKeySequence::Undo))
        return ClipboardRequest::Undo;
    return ClipboardRequest::None;
}

} // namespace

// The toolkit side: the same hooks for the one-line and the multi-line edit.
struct EditControl::Impl {
    EditControl& owner;
    // create sets either line or text, never both. Both are null before create and again once the
    // toolkit has destroyed the widget, so methods test them before use.
    QLineEdit* line = nullptr;
    QPlainTextEdit* text = nullptr;
    // Kept here rather than in the toolkit's widgets, so both kinds of edit report changes in the
    // same way.
    bool modified = false;
    // True while setText fills the multi-line edit, whose change signal must not count as the
    // user's edit.
    bool replaying = false;

    explicit Impl(EditControl& control) : owner(control) {}

    QWidget* widget() const { return line ? static_cast<QWidget*>(line) : text; }

    // Returns true when the event was taken by a hook.
    bool keyPress(QKeyEvent* event)
    {
        // A hook that returns true replaces the default action. The key counts as taken either
        // way; passing it on would let the toolkit run the same action again, for example a second
        // paste.
        switch (clipboardRequestOf(event)) {
        case ClipboardRequest::Copy:
            if (!owner.onEditCopy())
                owner.defaultCopy();
            return true;
        case ClipboardRequest::Cut:
            if (!owner.onEditCut())
                owner.defaultCut();
            return true;
        case ClipboardRequest::Paste:
            if (!owner.onEditPaste())
                owner.defaultPaste();
            return true;
        case ClipboardRequest::Undo:
            if (!owner.onEditUndo())
                owner.defaultUndo();
            return true;
        case ClipboardRequest::None:
            break;
        }
        // The key-down hook comes before the character hook, so a key it takes never arrives as a
        // character. A zero virtual key has no counterpart and skips the first hook; a negative
        // character means that the key types nothing.
        int virtualKey = virtualKeyOfQt(event->key());
        unsigned flags = keyFlagsOf(event);
        if (virtualKey && owner.onEditKeyDown(virtualKey, flags))
            return true;
        int character = typedCharacterOf(event);
        if (character >= 0 && owner.onEditCharacter(static_cast<unsigned char>(character)))
            return true;
        // When the hooks decline, the widget's own key handling does the editing, not
        // defaultCharacter or defaultKeyDown.
        return false;
    }
};

namespace {

class LineEditWidget : public QLineEdit {
public:
    LineEditWidget(EditControl::Impl& impl, QWidget* parent) : QLineEdit(parent), m_impl(impl)
    {
        setFrame(false);
        // The toolkit's own context menu stays closed, and the request is left to the parent
        // widget.
        setContextMenuPolicy(Qt::NoContextMenu);
        // textEdited is not sent for setText, so filling the edit from the program leaves the flag
        // alone without a test of replaying.
        connect(this, &QLineEdit::textEdited, this, [this] { m_impl.modified = true; });
    }
    // Reaches the toolkit's key handling without the hooks. defaultKeyDown uses it, so a key-down
    // hook can call the default without being entered again.
    void baseKeyPress(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

protected:
    bool event(QEvent* event) override
    {
        // Accepting the override makes the toolkit deliver the key as an ordinary key press
        // instead of firing a matching accelerator; keyPressEvent then sees it.
        if (event->type() == QEvent::ShortcutOverride && isEditingKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_impl.keyPress(event)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        // The toolkit acts first, so the hook sees the edit's state after the key.
        QLineEdit::keyReleaseEvent(event);
        if (int virtualKey = virtualKeyOfQt(event->key()))
            m_impl.owner.onEditKeyUp(virtualKey, keyFlagsOf(event));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The toolkit places the caret first, so a hook that asks for the caret or the selection
        // gets the new one.
        QLineEdit::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            m_impl.owner.onEditButtonDown(pointOf(event));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Unlike press and release, a move is offered to the hook first, and true keeps it from
        // the toolkit, so no drag selection follows. It tests buttons(), the held buttons, because
        // a move event carries no single button of its own.
        if (m_impl.owner.onEditMouseMove(event->buttons() & Qt::LeftButton ? 1u : 0u, pointOf(event)))
            return;
        QLineEdit::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton)
            m_impl.owner.onEditButtonUp(pointOf(event));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseDoubleClickEvent(event);
        m_impl.owner.onEditDoubleClick(pointOf(event));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        m_impl.owner.onFocusGained();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        m_impl.owner.onFocusLost();
    }

private:
    static Point pointOf(const QMouseEvent* event)
    {
        return Point{event->position().toPoint().x(), event->position().toPoint().y()};
    }
    EditControl::Impl& m_impl;
};

// The multi-line counterpart of LineEditWidget, with the same order of hooks and toolkit for keys
// and focus.
class TextEditWidget : public QPlainTextEdit {
public:
    TextEditWidget(EditControl::Impl& impl, QWidget* parent) : QPlainTextEdit(parent), m_impl(impl)
    {
        setFrameShape(QFrame::NoFrame);
        // Tab moves on to the next control, as in a dialog, instead of inserting a tab.
        setTabChangesFocus(true);
        setContextMenuPolicy(Qt::NoContextMenu);
        // textChanged also fires when the program replaces the text, so replaying must filter out
        // setText.
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_impl.replaying)
                m_impl.modified = true;
        });
    }
    void baseKeyPress(QKeyEvent* event) { QPlainTextEdit::keyPressEvent(event); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isEditingKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QPlainTextEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_impl.keyPress(event)) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QPlainTextEdit::keyReleaseEvent(event);
        if (int virtualKey = virtualKeyOfQt(event->key()))
            m_impl.owner.onEditKeyUp(virtualKey, keyFlagsOf(event));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        m_impl.owner.onEditDoubleClick(Point{event->position().toPoint().x(), event->position().toPoint().y()});
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusInEvent(event);
        m_impl.owner.onFocusGained();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        m_impl.owner.onFocusLost();
    }

private:
    EditControl::Impl& m_impl;
};

} // namespace

EditControl::EditControl() : m_impl(std::make_unique<Impl>(*this)) {}

EditControl::~EditControl()
{
    // Runs while m_impl still exists: the widgets hold a reference to it, and the destroyed
    // handler in create writes to it.
    destroy();
}

bool EditControl::create(Window* parent, const Rect& rect, int id, unsigned style)
{
    // Fails without side effects on a second create, on a null parent and on a parent that has no
    // toolkit widget yet.
    if (exists() || !parent || !widgetOf(*parent))
        return false;
    m_style = style;
    QWidget* widget = nullptr;
    if (style & EditStyle::Multiline) {
        auto* edit = new TextEditWidget(*m_impl, widgetOf(*parent));
        // The scroll bar is either permanent or absent, never shown on demand, so the text width
        // does not change as lines are added.
        edit->setVerticalScrollBarPolicy((style & EditStyle::VScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setReadOnly(style & EditStyle::ReadOnly);
        m_impl->text = edit;
        widget = edit;
    } else {
        auto* edit = new LineEditWidget(*m_impl, widgetOf(*parent));
        edit->setReadOnly(style & EditStyle::ReadOnly);
        m_impl->line = edit;
        widget = edit;
    }
    // Without the tab-stop style the edit still takes the focus by a click, but the Tab key passes
    // it by.
    widget->setFocusPolicy((style & EditStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    ChildControlBridge::adopt(*this, widget, parent, rect, id);
    // The parent widget may delete this one first. Clearing both pointers turns later calls on the
    // control into no-ops instead of uses of a deleted widget.
    QObject::connect(widget, &QObject::destroyed, widget, [this] {
        m_impl->line = nullptr;
        m_impl->text = nullptr;
    });
    widget->show();
    return true;
}

// Leaves the modified flag as it was, so a caller that wants it cleared must call
// setModified(false).
void EditControl::setText(const std::string& text)
{
    m_impl->replaying = true;
    if (m_impl->line)
        m_impl->line->setText(toQtText(text));
    else if (m_impl->text)
        m_impl->text->setPlainText(toQtText(text));
    m_impl->replaying = false;
}

std::string EditControl::text() const
{
    if (m_impl->line)
        return fromQtText(m_impl->line->text());
    if (m_impl->text) {
        // Lines are kept with CR LF, as an edit of several lines holds them.
        std::string plain = fromQtText(m_impl->text->toPlainText());
        std::string result;
        // The toolkit separates lines with a single "\n": "ab\ncd" comes back as "ab\r\ncd".
        for (char c : plain) {
            if (c == '\n')
                result += "\r\n";
            else
                result += c;
        }
        return result;
    }
    return std::string();
}

int EditControl::textLength() const
{
    // Counts what text() returns, so a line break in a multi-line edit adds two: "ab" and "cd" on
    // two lines give 6. It builds the whole text on each call.
    return static_cast<int>(text().size());
}

// Without a selection both values are the caret position; without a widget both are 0.
void EditControl::getSelection(int& start, int& end) const
{
    start = end = 0;
    if (m_impl->line) {
        if (m_impl->line->hasSelectedText()) {
            start = m_impl->line->selectionStart();
            end = m_impl->line->selectionEnd();
        } else {
            start = end = m_impl->line->cursorPosition();
        }
    } else if (m_impl->text) {
        QTextCursor cursor = m_impl->text->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
}

void EditControl::setSelection(int start, int end)
{
    int length = static_cast<int>(m_impl->line ? m_impl->line->text().size()
                                               : (m_impl->text ? m_impl->text->toPlainText().size() : 0));
    // A negative end means the end of the text: with 5 characters, (0, -1) selects all of them and
    // (2, -1) the last three. An end past the text is cut back to it, and start is held within 0
    // to 5.
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, length);
    if (m_impl->line) {
        m_impl->line->setSelection(start, end - start);
        // An empty range only moves the caret, which is placed explicitly here.
        if (start == end)
            m_impl->line->setCursorPosition(end);
    } else if (m_impl->text) {
        QTextCursor cursor = m_impl->text->textCursor();
        cursor.setPosition(start);
        // The first setPosition drops the anchor at start, and KeepAnchor stretches the selection
        // from there, which leaves the caret at end.
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        m_impl->text->setTextCursor(cursor);
    }
}

int EditControl::caretPosition() const
{
    if (m_impl->line)
        return m_impl->line->cursorPosition();
    if (m_impl->text)
        return m_impl->text->textCursor().position();
    return 0;
}

// Both toolkit calls overwrite the selection, or insert at the caret when there is none. The flag
// is set even when the text is empty.
void EditControl::replaceSelection(const std::string& text)
{
    if (m_impl->line)
        m_impl->line->insert(toQtText(text));
    else if (m_impl->text)
        m_impl->text->insertPlainText(toQtText(text));
    m_impl->modified = true;
}

bool EditControl::isModified() const
{
    return m_impl->modified;
}

void EditControl::setModified(bool modified)
{
    m_impl->modified = modified;
}

// Offers a character made by the program to the same hook as a typed one, and does the default
// editing when the hook declines.
void EditControl::sendCharacter(unsigned char character)
{
    if (!onEditCharacter(character))
        defaultCharacter(character);
}

void EditControl::defaultCharacter(unsigned char character)
{
    // The toolkit's editing calls below are made by the program, so read-only is checked here and
    // not left to its key handling.
    if (isReadOnly())
        return;
    if (character == '\b') {
        if (m_impl->line)
            m_impl->line->backspace();
        else if (m_impl->text)
            m_impl->text->textCursor().deletePreviousChar();
        m_impl->modified = true;
        return;
    }
    // Enter breaks the line in a multi-line edit, where text() later reports it as CR LF. In a
    // one-line edit it does nothing and leaves the flag alone.
    if (character == '\r') {
        if (m_impl->text) {
            m_impl->text->insertPlainText(QStringLiteral("\n"));
            m_impl->modified = true;
        }
        return;
    }
    // Drops the remaining control characters, such as Escape (0x1B) and a bare line feed (0x0A). A
    // tab passes this test but is accepted only by the multi-line edit.
    if (character < 0x20 && character != '\t')
        return;
    if (character == '\t' && m_impl->line)
        return;
    replaceSelection(std::string(1, static_cast<char>(character)));
}

// Replays a navigation or Delete key as a made-up toolkit key press, so that caret movement and
// selection follow the toolkit's rules; Shift with Left, for instance, extends the selection.
// Other virtual keys are ignored.
void EditControl::defaultKeyDown(int virtualKey, unsigned flags)
{
    QWidget* widget = m_impl->widget();
    if (!widget)
        return;
    int key = 0;
    switch (virtualKey) {
    case VirtualKey::Left:
        key = Qt::Key_Left;
        break;
    case VirtualKey::Right:
        key = Qt::Key_Right;
        break;
    case VirtualKey::Home:
        key = Qt::Key_Home;
        break;
    case VirtualKey::End:
        key = Qt::Key_End;
        break;
    case VirtualKey::Delete:
        key = Qt::Key_Delete;
        break;
    case VirtualKey::Up:
        key = Qt::Key_Up;
        break;
    case VirtualKey::Down:
        key = Qt::Key_Down;
        break;
    default:
        return;
    }
    Qt::KeyboardModifiers mods;
    if (flags & KeyFlag::Shift)
        mods |= Qt::ShiftModifier;
    if (flags & KeyFlag::Control)
        mods |= Qt::ControlModifier;
    QKeyEvent event(QEvent::KeyPress, key, mods);
    // The casts hold because create is the one place that sets these pointers, and it makes
    // exactly these classes.
    if (m_impl->line)
        static_cast<LineEditWidget*>(m_impl->line)->baseKeyPress(&event);
    else
        static_cast<TextEditWidget*>(m_impl->text)->baseKeyPress(&event);
    if (virtualKey == VirtualKey::Delete)
        m_impl->modified = true;
}

// Has no read-only test, because copying changes nothing.
void EditControl::defaultCopy()
{
    if (m_impl->line)
        m_impl->line->copy();
    else if (m_impl->text)
        m_impl->text->copy();
}

void EditControl::defaultCut()
{
    // A read-only edit stops before the toolkit's call, so nothing reaches the clipboard either,
    // and the modified flag stays as it was.
    if (isReadOnly())
        return;
    if (m_impl->line)
        m_impl->line->cut();
    else if (m_impl->text)
        m_impl->text->cut();
    m_impl->modified = true;
}

void EditControl::defaultPaste()
{
    // Checked first, so a refused paste does not mark the edit modified.
    if (isReadOnly())
        return;
    if (m_impl->line)
        m_impl->line->paste();
    else if (m_impl->text)
        m_impl->text->paste();
    m_impl->modified = true;
}

void EditControl::defaultUndo()
{
    if (m_impl->line)
        m_impl->line->undo();
    else if (m_impl->text)
        m_impl->text->undo();
}

void EditControl::ensureCaretVisible()
{
    // A one-line edit needs no call, since it scrolls to its cursor by itself.
    if (m_impl->text)
        m_impl->text->ensureCursorVisible();
}

} // namespace platform
