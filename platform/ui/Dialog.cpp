// Dialogs built from templates: controls placed in dialog units with the
// pinned dialog font, the default button and Escape, clicks as commands by
// control id, data exchange with fail-and-focus, modal loop and centring.

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogFramePrivate.h"
#include "platform/ui/DialogBridge.h"
#include "platform/ui/WindowBridge.h"
#include "platform/paint/BitmapPrivate.h"

#include "platform/message/MessageBox.h"
#include "platform/text/Cp1252.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/PainterDeviceContextPrivate.h"
#include "platform/ui/ControlSupportPrivate.h"
#include "platform/ui/UpperCaseValidatorPrivate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QIntValidator>

#include <map>

namespace platform {

namespace {

QString toQt(const std::string& text)
{
    return QString::fromStdString(cp1252ToUtf8(text));
}

std::string fromQt(const QString& text)
{
    return utf8ToCp1252(text.toStdString());
}

// The registry is created on first use, so templates can be registered from static initialisers
// whatever order the source files start in.
std::map<int, DialogTemplate>& templateRegistry()
{
    static std::map<int, DialogTemplate> registry;
    return registry;
}

Dialog::ModalHook& modalHook()
{
    static Dialog::ModalHook hook;
    return hook;
}

// An unknown id gives a template with no controls that still carries the id, so building a dialog
// from an id needs no error path.
DialogTemplate templateOrEmpty(int id)
{
    if (const DialogTemplate* found = Dialog::findTemplate(id))
        return *found;
    DialogTemplate empty;
    empty.id = id;
    return empty;
}

} // namespace

// The pinned dialog font: Liberation Sans at the pixel size of 8 points on a
// 96-dpi screen, without hinting so that every machine lays it out alike.
QFont dialogFont(int pointSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11. The
    // lower bound is there because the toolkit refuses a pixel size of zero.
    font.setPixelSize(std::max(1, (pointSize * 96 + 36) / 72));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// What buildControls made for the current window. The widgets and groups belong to the dialog's
// widget, so these pointers are valid only as long as that window and are reset when a new one is
// created.
struct Dialog::Controls {
    // Controls with id -1 are not entered, and of several with the same id the first one stands
    // here.
    std::map<int, QWidget*> byId;
    std::map<int, std::string> labelTexts; // the template's text, as set
    std::vector<QButtonGroup*> radioGroups;
    QPushButton* defaultButton = nullptr;
    int defaultButtonId = -1;
};

// The top-level or child widget of a dialog. Escape and the close box become
// IDCANCEL; Enter presses the default button (QDialog's own rule).
class DialogWidget : public QDialog {
public:
    DialogWidget(Dialog& dialog, QWidget* parent, bool child)
        : QDialog(parent, child ? Qt::Widget : Qt::Dialog), m_dialog(dialog)
    {
        if (!child)
            useDialogFrame(*this);
    }
    // QDialog calls this for Escape. It does not close anything itself: the command decides, so a
    // handler for Cancel can keep the dialog open.
    void reject() override { m_dialog.onCommandMessage(DialogResult::Cancel); }
    // Painting goes to the dialog's own onPaint, over the background.
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        QPainter painter(this);
        PainterDeviceContext dc(this, &painter);
        m_dialog.onPaint(dc);
    }
    // Template controls tell the dialog when they get the focus. Enter in
    // an editable combo box presses the dialog's default button, as in an
    // edit (the toolkit's combo box would keep the key).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Focus events are only reported, not consumed; the control still handles them below.
        if (event->type() == QEvent::FocusIn) {
            QVariant id = watched->property("homelexControlId");
            if (id.isValid())
                m_dialog.onControlFocus(id.toInt());
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* combo = qobject_cast<QComboBox*>(watched);
            const int button = m_dialog.defaultButton();
            // The keypad's Enter carries the keypad modifier, which is masked out so that it
            // counts as a plain Enter. With Shift, Ctrl or Alt held the key stays with the combo
            // box.
            if (combo && combo->isEditable() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button >= 0
                && m_dialog.isControlVisible(button) && m_dialog.isControlEnabled(button)) {
                m_dialog.onCommandMessage(button);
                // Consumes the key, so the combo box does not also act on it.
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // The window must not close on its own, because a handler may refuse the cancel. If it is
        // accepted, endDialog takes the window down.
        event->ignore();
        m_dialog.onCommandMessage(DialogResult::Cancel);
    }
    void changeEvent(QEvent* event) override
    {
        keepModalDialogShown(*this, *event);
        QDialog::changeEvent(event);
    }

private:
    Dialog& m_dialog;
};

Dialog::Dialog(const DialogTemplate& dialogTemplate, Window* parent)
    : m_template(dialogTemplate), m_controls(std::make_unique<Controls>())
{
    // The object starts without a widget; createWindow makes one and attaches it.
    attachWidget(*this, nullptr, parent);
}

Dialog::Dialog(int templateId, Window* parent) : Dialog(templateOrEmpty(templateId), parent) {}

Dialog::~Dialog()
{
    // The widget holds a reference to this dialog, so it has to go while the dialog's members
    // still exist.
    destroy();
}

const DialogTemplate* Dialog::findTemplate(int id)
{
    auto it = templateRegistry().find(id);
    return it == templateRegistry().end() ? nullptr : &it->second;
}

void Dialog::registerTemplate(const DialogTemplate& dialogTemplate)
{
    // Keeps a copy. Registering the same id again replaces the contents that pointers from
    // findTemplate refer to, while adding other ids leaves those pointers valid.
    templateRegistry()[dialogTemplate.id] = dialogTemplate;
}

// Hands back the previous hook so that the caller can put it back afterwards. One hook serves all
// dialogs.
Dialog::ModalHook Dialog::setModalHook(ModalHook hook)
{
    ModalHook previous = std::move(modalHook());
    modalHook() = std::move(hook);
    return previous;
}

bool Dialog::createWindow(Window* parent, bool asChild)
{
    // An existing window is kept as it is, with its controls and their contents; the parent and
    // asChild arguments then have no effect.
    if (exists())
        return true;
    QWidget* parentWidget = parent ? widgetOf(*parent) : nullptr;
    // A top-level dialog without a parent is owned by the main window, unless it is the main
    // window itself. A child dialog gets no such substitute.
    if (!parentWidget && !asChild && Window::mainWindow() && Window::mainWindow() != this)
        parentWidget = widgetOf(*Window::mainWindow());
    auto* widget = new DialogWidget(*this, parentWidget, asChild);
    // The extra flags are set before the window is first shown, since the toolkit hides a widget
    // whose window flags change.
    if (!asChild && (m_template.flags & (DialogFlag::Popup | DialogFlag::Topmost))) {
        Qt::WindowFlags flags = widget->windowFlags();
        if (m_template.flags & DialogFlag::Popup)
            flags |= Qt::FramelessWindowHint;
        if (m_template.flags & DialogFlag::Topmost)
            flags |= Qt::WindowStaysOnTopHint;
        widget->setWindowFlags(flags);
    }
    widget->setFont(dialogFont(m_template.fontPointSize));
    DialogBaseUnits base = dialogBaseUnits(m_template.fontFace, m_template.fontPointSize);
    Size size = dialogUnitsToPixels(m_template.bounds.size(), base);
    // The template's size is the client area in dialog units. It is fixed, so the user cannot
    // resize the dialog, and is at least one pixel each way for an empty template.
    widget->setFixedSize(std::max(1, size.width), std::max(1, size.height));
    widget->setWindowTitle(toQt(m_template.caption));
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, QColor(192, 192, 192));
    palette.setColor(QPalette::ButtonText, Qt::black);
    // Disabled controls show their text greyed, as they do on the system the
    // program's dialogs were drawn for.
    const QColor greyed(128, 128, 128);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, greyed);
    widget->setPalette(palette);
    attachWidget(*this, widget, parent);
    // A dialog object can be shown again after its window was destroyed: the
    // controls of the old window are gone with it.
    *m_controls = Controls{};
    // Has to follow attachWidget, because buildControls asks for this dialog's widget to use as
    // the parent of the controls.
    buildControls();
    return true;
}

// Makes the widgets in one pass over the template. The order of the template matters: it gives the
// Tab order, decides which radio buttons belong together and which control a label's mnemonic
// leads to.
void Dialog::buildControls()
{
    QWidget* surface = widgetOf(*this);
    DialogBaseUnits base = dialogBaseUnits(m_template.fontFace, m_template.fontPointSize);
    Controls& c = *m_controls;
    QButtonGroup* currentGroup = nullptr;
    // The latest label with a mnemonic that still waits for a control. A second such label before
    // any focusable control takes its place, and the first stays without a buddy.
    QLabel* pendingBuddy = nullptr;
    QWidget* previousFocusable = nullptr;
    std::vector<QLabel*> prefixLabels;
    for (const DialogControlTemplate& control : m_template.controls) {
        Rect pixels = dialogUnitsToPixels(control.bounds, base);
        QWidget* widget = nullptr;
        const int id = control.id;
        switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(toQt(control.text), surface);
            // While it has the focus, such a button takes over Enter from the default button.
            button->setAutoDefault(true);
            // Only the first default button of a template counts; later ones behave as ordinary
            // push buttons.
            if (control.kind == ControlKind::DefaultPushButton && !c.defaultButton) {
                button->setDefault(true);
                c.defaultButton = button;
                c.defaultButtonId = id;
            }
            // The dialog's widget is the context of the connection, so it ends with the window and
            // cannot call into the dialog afterwards.
            QObject::connect(button, &QPushButton::clicked, surface, [this, id] { onCommandMessage(id); });
            widget = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(toQt(control.text), surface);
            // The clicked signal comes from the user and not from setChecked, so loading values
            // into the dialog sends no commands.
            QObject::connect(box, &QCheckBox::clicked, surface, [this, id] { onCommandMessage(id); });
            widget = box;
            break;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(toQt(control.text), surface);
            // The first radio button opens a group, and so does each one with the Group flag: A
            // (Group), B, C (Group), D give the groups A-B and C-D, each with its own choice.
            if (!currentGroup || (control.flags & ControlFlag::Group)) {
                currentGroup = new QButtonGroup(surface);
                c.radioGroups.push_back(currentGroup);
            }
            currentGroup->addButton(radio);
            QObject::connect(radio, &QRadioButton::clicked, surface, [this, id] { onCommandMessage(id); });
            widget = radio;
            break;
        }
        case ControlKind::GroupBox:
            widget = new QGroupBox(toQt(control.text), surface);
            break;
        case ControlKind::Label: {
            auto* label = new QLabel(surface);
            label->setWordWrap(true);
            // Without this the toolkit could take a text that looks like markup for rich text.
            label->setTextFormat(Qt::PlainText);
            Qt::Alignment align = Qt::AlignTop;
            align |= (control.flags & ControlFlag::Center) ? Qt::AlignHCenter
                : (control.flags & ControlFlag::Right)     ? Qt::AlignRight
                                                           : Qt::AlignLeft;
            label->setAlignment(align);
            label->setText(toQt(control.text));
            if (!(control.flags & ControlFlag::NoPrefix) && control.text.find('&') != std::string::npos) {
                pendingBuddy = label;
                prefixLabels.push_back(label);
            }
            // Kept with its "&" marks, since the shown text may lose them further down and
            // controlText has to return the text as it was set.
            c.labelTexts[id] = control.text;
            widget = label;
            break;
        }
        case ControlKind::HorizontalLine: {
            auto* line = new QFrame(surface);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            widget = line;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QFrame(surface);
            frame->setFrameShape(QFrame::Box);
            frame->setFrameShadow(QFrame::Sunken);
            widget = frame;
            break;
        }
        case ControlKind::Picture: {
            auto* label = new QLabel(surface);
            // For a picture the control's text is the bitmap's resource number in decimal. If no
            // bitmap is found the label stays empty but keeps its place.
            Bitmap bitmap = Bitmap::fromResource(std::atoi(control.text.c_str()));
            if (!bitmap.isNull())
                label->setPixmap(QPixmap::fromImage(imageOf(bitmap)));
            widget = label;
            break;
        }
        case ControlKind::Edit:
            if (control.flags & ControlFlag::Multiline) {
                auto* edit = new QPlainTextEdit(surface);
                edit->setPlainText(toQt(control.text));
                edit->setReadOnly(control.flags & ControlFlag::ReadOnly);
                widget = edit;
            } else {
                auto* edit = new QLineEdit(toQt(control.text), surface);
                edit->setReadOnly(control.flags & ControlFlag::ReadOnly);
                if (control.flags & ControlFlag::Password)
                    edit->setEchoMode(QLineEdit::Password);
                // An edit holds one validator, so Number takes precedence when both flags are set.
                if (control.flags & ControlFlag::Number)
                    edit->setValidator(new QIntValidator(0, 2147483647, edit));
                else if (control.flags & ControlFlag::UpperCase)
                    edit->setValidator(new UpperCaseValidator(edit));
                edit->setFrame(true);
                widget = edit;
            }
            break;
        case ControlKind::ListBox: {
            auto* list = new QListWidget(surface);
            list->setSortingEnabled(control.flags & ControlFlag::Sort);
            // This signal also fires when the program changes the current row, so setListSelection
            // on a list box can send the command too. The combo box below reports only the user's
            // choices.
            QObject::connect(list, &QListWidget::currentRowChanged, surface, [this, id] { onCommandMessage(id); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, surface, [this, id] { onListDoubleClick(id); });
            widget = list;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(surface);
            combo->setEditable(control.flags & ControlFlag::Editable);
            QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), surface,
                             [this, id] { onCommandMessage(id); });
            widget = combo;
            break;
        }
        case ControlKind::ScrollBar:
            // The longer side decides the direction; a square one becomes vertical.
            widget = new QScrollBar(pixels.width() > pixels.height() ? Qt::Horizontal : Qt::Vertical, surface);
            break;
        case ControlKind::Custom:
            widget = new QWidget(surface);
            break;
        }
        if (!widget)
            continue;
        widget->setGeometry(pixels.left, pixels.top, std::max(1, pixels.width()), std::max(1, pixels.height()));
        if (control.flags & ControlFlag::Disabled)
            widget->setEnabled(false);
        if (control.flags & ControlFlag::Hidden)
            widget->hide();
        bool focusable = control.kind != ControlKind::Label && control.kind != ControlKind::GroupBox
            && control.kind != ControlKind::HorizontalLine && control.kind != ControlKind::Frame
            && control.kind != ControlKind::Picture;
        // Labels, group boxes, lines, frames and pictures are passed over when a mnemonic looks
        // for its control, so a group box between a label and its edit does not break the link.
        if (focusable) {
            // Without the TabStop flag a control still takes the focus by a click, but Tab skips
            // it.
            widget->setFocusPolicy((control.flags & ControlFlag::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            if (pendingBuddy) {
                pendingBuddy->setBuddy(widget);
                pendingBuddy = nullptr;
            }
            // Each focusable control is linked behind the one before it, which makes the Tab order
            // follow the template.
            if (previousFocusable)
                QWidget::setTabOrder(previousFocusable, widget);
            previousFocusable = widget;
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        // A repeated id does not replace the first control, so calls by id reach the first one. Id
        // -1 marks controls that nobody addresses.
        if (id != -1 && !c.byId.count(id))
            c.byId[id] = widget;
        if (focusable && id != -1) {
            // The event filter of DialogWidget reads this property to tell which control got the
            // focus; setChecked uses it to find a radio button's template entry.
            widget->setProperty("homelexControlId", id);
            widget->installEventFilter(surface);
        }
    }
    // A static text marks its mnemonic with "&" and shows "&&" as one "&",
    // also when no control follows it to take the mnemonic.
    for (QLabel* label : prefixLabels) {
        // With a buddy the toolkit's label handles the "&" itself and underlines the mnemonic.
        if (label->buddy())
            continue;
        QString shown;
        const QString text = label->text();
        for (int i = 0; i < text.size(); ++i) {
            // Drops the mark and keeps the character after it: "Save && &exit" becomes "Save &
            // exit". A single "&" at the very end has nothing to mark and stays.
            if (text[i] == '&' && i + 1 < text.size())
                ++i;
            shown += text[i];
        }
        label->setText(shown);
    }
}

// Creates the window, lets onInitDialog fill it, runs the loop until endDialog stops it, then
// destroys the window. The object can be run again afterwards. Returns the value given to
// endDialog, or -1 when there is no window.
int Dialog::doModal()
{
    if (!createWindow(parentWindow(), false))
        return -1;
    auto* widget = static_cast<QDialog*>(widgetOf(*this));
    // Modal to its owner, as a dialog disables the window that owns it and
    // nothing else: the help viewer that its Help button opens stays usable.
    widget->setWindowModality(Qt::WindowModal);
    m_result = 0;
    // Set before onInitDialog, so that an endDialog called from there knows a modal run is
    // starting and ends it.
    m_modalRunning = true;
    // A true result means that the dialog leaves the first focus to this method; false means that
    // onInitDialog has placed it.
    bool focusSet = !onInitDialog();
    m_initialised = true;
    if (!focusSet) {
        // The first tab stop gets the focus, as a dialog's own start does.
        for (const DialogControlTemplate& control : m_template.controls) {
            QWidget* candidate = controlWidgetOf(*this, control.id);
            if (candidate && (control.flags & ControlFlag::TabStop) && candidate->isEnabled()
                && !(control.flags & ControlFlag::Hidden)) {
                candidate->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    if (!exists()) { // onInitDialog ended it
        m_modalRunning = false;
        return m_result;
    }
    bool ended = false;
    if (modalHook()) {
        // The hook runs inside the loop, once the dialog is up.
        QMetaObject::invokeMethod(
            widget,
            [this] {
                // Looked up again, since the hook may have been removed between queuing this call
                // and running it.
                if (modalHook())
                    modalHook()(*this);
            },
            Qt::QueuedConnection);
    }
    if (m_modalRunning) {
        // Returns once endDialog calls done(). The value comes from m_result and not from here.
        widget->exec();
        ended = true;
    }
    (void)ended;
    m_modalRunning = false;
    int result = m_result;
    destroy();
    return result;
}

bool Dialog::createModeless()
{
    if (!createWindow(parentWindow(), false))
        return false;
    // The result is ignored here: a modeless dialog gets no first focus from this method.
    onInitDialog();
    m_initialised = true;
    show();
    return true;
}

// Ends the dialog in one of three ways: a running loop is stopped and doModal cleans up; a modal
// run that has not reached its loop loses its window at once; a modeless dialog is only hidden, so
// createModeless finds the same window and shows it again.
void Dialog::endDialog(int result)
{
    // Stored before the window is looked at, as doModal returns this value even when the window is
    // already gone.
    m_result = result;
    if (!exists())
        return;
    auto* widget = static_cast<QDialog*>(widgetOf(*this));
    if (m_modalRunning && widget->isVisible()) {
        widget->done(result);
    } else if (m_modalRunning) {
        // Ended before the loop started (from onInitDialog).
        m_modalRunning = false;
        destroy();
    } else {
        hide();
    }
}

void Dialog::setClientSize(Size size)
{
    if (QWidget* surface = widgetOf(*this))
        surface->setFixedSize(std::max(1, size.width), std::max(1, size.height));
}

// Runs the dialog's dataExchange in one direction. Saving goes field by field, so values read
// before the failing control stay in their fields although the result is false.
bool Dialog::updateData(bool saving)
{
    DataExchange exchange(*this, saving);
    try {
        dataExchange(exchange);
    } catch (const DataExchangeFailure& failure) {
        // fail() has already set the focus; this also covers a dataExchange that throws the
        // exception itself.
        focusControl(failure.controlId());
        return false;
    }
    return true;
}

// Loads the controls from the fields and centres the dialog. An override that still wants either
// has to call this one or do it itself.
bool Dialog::onInitDialog()
{
    updateData(false);
    centerOn(parentWindow());
    return true;
}

void Dialog::onOK()
{
    // A failed save leaves the dialog open, with the focus on the control that was refused.
    if (!updateData(true))
        return;
    endDialog(DialogResult::OK);
}

void Dialog::onCancel()
{
    endDialog(DialogResult::Cancel);
}

// Clicks, Enter, Escape and the close box all arrive here. A handler added for OK or Cancel
// replaces onOK or onCancel altogether and then has to end the dialog itself; other ids without a
// handler have no effect.
void Dialog::onCommandMessage(int id)
{
    if (handleCommand(id))
        return;
    if (id == DialogResult::OK)
        onOK();
    else if (id == DialogResult::Cancel)
        onCancel();
}

// Controls -----------------------------------------------------------------

QWidget* DialogBridge::controlWidget(const Dialog& dialog, int id)
{
    // An unknown id gives null. The methods below rely on that: qobject_cast of null is null, so a
    // missing control falls through to doing nothing or to a neutral result.
    auto it = dialog.m_controls->byId.find(id);
    return it == dialog.m_controls->byId.end() ? nullptr : it->second;
}

QWidget* controlWidgetOf(const Dialog& dialog, int id)
{
    return DialogBridge::controlWidget(dialog, id);
}

bool Dialog::hasControl(int id) const
{
    return controlWidgetOf(*this, id) != nullptr;
}

void Dialog::setControlText(int id, const std::string& text)
{
    QWidget* widget = controlWidgetOf(*this, id);
    QString value = toQt(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
        // Keeps the stored text in step, because controlText answers from it and not from the
        // label.
        m_controls->labelTexts[id] = text;
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // Push buttons, check boxes and radio buttons share the next branch through their common
        // base class.
        plain->setPlainText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box that cannot be edited ignores the text; its choice is changed through
        // setListSelection.
        if (combo->isEditable())
            combo->setEditText(value);
    }
}

std::string Dialog::controlText(int id) const
{
    QWidget* widget = controlWidgetOf(*this, id);
    // Answers with the text as it was set, since the label itself may show it without its "&"
    // marks.
    if (qobject_cast<QLabel*>(widget)) {
        auto it = m_controls->labelTexts.find(id);
        return it == m_controls->labelTexts.end() ? std::string() : it->second;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return fromQt(edit->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return fromQt(plain->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return fromQt(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return fromQt(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return fromQt(combo->currentText());
    return std::string();
}

void Dialog::setChecked(int id, int state)
{
    if (auto* box = qobject_cast<QCheckBox*>(controlWidgetOf(*this, id))) {
        if (state == 2) {
            // The third state is allowed only once a box needs it; otherwise the user's clicks
            // would step an ordinary box through it as well.
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        } else {
            box->setCheckState(state ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(controlWidgetOf(*this, id))) {
        // Checking a button, or clearing one that is already clear, needs no help: an exclusive
        // group unchecks the others by itself.
        if (state != 0 || !button->isChecked()) {
            button->setChecked(state != 0);
            return;
        }
        // The toolkit keeps the checked button of an exclusive group checked;
        // the group lets go of it for the moment it takes to clear it.
        QButtonGroup* group = button->group();
        const bool exclusiveGroup = group && group->exclusive();
        // Saved because radio buttons are also exclusive among siblings without a group. Both
        // rules have to be lifted for the clearing to take effect, and both are put back
        // afterwards.
        const bool autoExclusive = button->autoExclusive();
        if (exclusiveGroup)
            group->setExclusive(false);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(autoExclusive);
        if (exclusiveGroup) {
            group->setExclusive(true);
            // The toolkit gave the Tab key to the button that was checked; with
            // none checked, Tab goes to the group's tab stop again.
            if (!group->checkedButton())
                for (QAbstractButton* member : group->buttons()) {
                    const QVariant memberId = member->property("homelexControlId");
                    const DialogControlTemplate* control =
                        memberId.isValid() ? m_template.findControl(memberId.toInt()) : nullptr;
                    const bool tabStop = control && (control->flags & ControlFlag::TabStop);
                    member->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
                }
        }
    }
}

int Dialog::checkState(int id) const
{
    // Uses the numbers that setChecked takes, so a value read here can be written back unchanged:
    // 1 ticked, 2 indeterminate, 0 clear.
    if (auto* box = qobject_cast<QCheckBox*>(controlWidgetOf(*this, id)))
        return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (auto* button = qobject_cast<QAbstractButton*>(controlWidgetOf(*this, id)))
        return button->isChecked() ? 1 : 0;
    return 0;
}

void Dialog::enableControl(int id, bool enabled)
{
    if (QWidget* widget = controlWidgetOf(*this, id))
        widget->setEnabled(enabled);
}

bool Dialog::isControlEnabled(int id) const
{
    QWidget* widget = controlWidgetOf(*this, id);
    return widget && widget->isEnabled();
}

void Dialog::showControl(int id, bool shown)
{
    if (QWidget* widget = controlWidgetOf(*this, id))
        widget->setVisible(shown);
}

bool Dialog::isControlVisible(int id) const
{
    QWidget* widget = controlWidgetOf(*this, id);
    // Asks whether the control itself was hidden, not whether it is on the screen, so the answer
    // is also right before the dialog is shown.
    return widget && !widget->isHidden();
}

void Dialog::focusControl(int id)
{
    if (QWidget* widget = controlWidgetOf(*this, id))
        widget->setFocus(Qt::OtherFocusReason);
}

int Dialog::focusedControl() const
{
    // The dialog's own focus widget: the control that has the focus, or will
    // have it when the dialog becomes active again.
    QWidget* focus = widgetOf(*this) ? widgetOf(*this)->focusWidget() : nullptr;
    // Gives -1 when nothing has the focus, or when it is on a widget without an id of its own,
    // such as a window placed over the dialog.
    for (const auto& [id, control] : m_controls->byId)
        if (control == focus)
            return id;
    return -1;
}

void Dialog::setTextLimit(int id, int maximum)
{
    QWidget* control = controlWidgetOf(*this, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The toolkit cuts a text that is already longer than the limit, so for an edit the limit
        // holds for the program's text too.
        edit->setMaxLength(std::max(1, maximum));
        return;
    }
    // A combo box's limit holds for what the user types into its edit; a
    // text the program puts there is kept whole, for the dialog to judge.
    auto* combo = qobject_cast<QComboBox*>(control);
    // Only an editable combo box has an inner edit; for others there is no typing to limit.
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    if (!edit)
        return;
    // The property has two uses: it holds the limit, and its presence shows that the handler below
    // is connected. A later call changes the number without connecting a second handler.
    const bool limited = edit->property("textLimit").isValid();
    edit->setProperty("textLimit", std::max(1, maximum));
    if (limited)
        return;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int limit = edit->property("textLimit").toInt();
        if (text.size() <= limit)
            return;
        // Cutting the text would move the cursor to its end, so the position is kept, bounded by
        // the limit: with limit 5, "abcdef" and the cursor at 6 become "abcde" and 5. setText does
        // not raise textEdited, so the handler does not call itself.
        const int cursor = std::min(edit->cursorPosition(), limit);
        edit->setText(text.left(limit));
        edit->setCursorPosition(cursor);
    });
}

void Dialog::setControlFont(int id, const FontDescription& font)
{
    if (QWidget* widget = controlWidgetOf(*this, id))
        widget->setFont(toolkitFont(font));
}

void Dialog::setDefaultButton(int id)
{
    // A bar lies in a frame, not in a dialog window, so the toolkit does
    // not hand the default back when another button had the focus: every
    // other push button is made plain again here.
    for (const auto& [controlId, widget] : m_controls->byId)
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setDefault(controlId == id);
}

int Dialog::defaultButton() const
{
    // The button Enter would press: the focused push button, else the default.
    for (const auto& [id, widget] : m_controls->byId)
        if (auto* button = qobject_cast<QPushButton*>(widget))
            if (button->isDefault())
                return id;
    // With no button marked at the moment the template's default answers, or -1 when the template
    // has none.
    return m_controls->defaultButtonId;
}

Rect Dialog::controlRect(int id) const
{
    QWidget* widget = controlWidgetOf(*this, id);
    if (!widget)
        return Rect{};
    // In pixels relative to the dialog's client area, the same coordinates that moveControl takes.
    QRect g = widget->geometry();
    return Rect::fromPositionAndSize(g.x(), g.y(), g.width(), g.height());
}

// Links the windows first and then the controls, each behind the one before: windows A, B and ids
// 5, 6 give A, B, 5, 6. Missing entries are left out, so their neighbours are linked directly.
void Dialog::chainTabOrder(const std::vector<Window*>& windows, const std::vector<int>& controlIds)
{
    std::vector<QWidget*> chain;
    for (Window* window : windows)
        if (window && widgetOf(*window))
            chain.push_back(widgetOf(*window));
    for (int id : controlIds)
        if (QWidget* control = controlWidgetOf(*this, id))
            chain.push_back(control);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Dialog::takeControlPlace(int id, Window& window)
{
    QWidget* placeholder = controlWidgetOf(*this, id);
    QWidget* widget = widgetOf(window);
    if (!placeholder || !widget)
        return;
    // The rectangle is copied unconverted, so the window has to be a child of the same dialog
    // widget as the placeholder. It is raised because the placeholder stays where it is
    // underneath.
    widget->setGeometry(placeholder->geometry());
    widget->raise();
    // The control stands where the placeholder stood in the Tab order; the
    // placeholder then hands the focus on. (The order is set first: the
    // toolkit orders a widget with a focus proxy by its proxy.)
    QWidget::setTabOrder(placeholder, widget);
    placeholder->setFocusPolicy(Qt::NoFocus);
    placeholder->setFocusProxy(widget);
}

void Dialog::moveControl(int id, const Rect& clientRect)
{
    if (QWidget* widget = controlWidgetOf(*this, id))
        widget->setGeometry(clientRect.left, clientRect.top, clientRect.width(), clientRect.height());
}

void Dialog::addListItem(int id, const std::string& text)
{
    // A list box with the Sort flag puts the item in its sorted place, so an item's index need not
    // follow the order of the calls.
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, id)))
        list->addItem(toQt(text));
    else if (auto* combo = qobject_cast<QComboBox*>(controlWidgetOf(*this, id)))
        combo->addItem(toQt(text));
}

void Dialog::clearList(int id)
{
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, id)))
        list->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(controlWidgetOf(*this, id)))
        combo->clear();
}

int Dialog::listSelection(int id) const
{
    // Both toolkit classes report -1 when nothing is selected, which is what
    // DataExchange::listIndex passes on.
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, id)))
        return list->currentRow();
    if (auto* combo = qobject_cast<QComboBox*>(controlWidgetOf(*this, id)))
        return combo->currentIndex();
    return -1;
}

// Index -1 clears the selection.
void Dialog::setListSelection(int id, int index)
{
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, id)))
        list->setCurrentRow(index);
    else if (auto* combo = qobject_cast<QComboBox*>(controlWidgetOf(*this, id)))
        combo->setCurrentIndex(index);
}

int Dialog::listCount(int id) const
{
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, id)))
        return list->count();
    if (auto* combo = qobject_cast<QComboBox*>(controlWidgetOf(*this, id)))
        return combo->count();
    return 0;
}

std::string Dialog::listItemText(int id, int index) const
{
    if (auto* list = qobject_cast<QListWidget*>(controlWidgetOf(*this, id))) {
        // An index outside the list gives an empty string, for list boxes and combo boxes alike.
        if (QListWidgetItem* item = list->item(index))
            return fromQt(item->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(controlWidgetOf(*this, id))) {
        if (index >= 0 && index < combo->count())
            return fromQt(combo->itemText(index));
    }
    return {};
}

// Data exchange --------------------------------------------------------------

void DataExchange::text(int controlId, std::string& value)
{
    if (m_saving)
        value = m_dialog.controlText(controlId);
    else
        m_dialog.setControlText(controlId, value);
}

void DataExchange::maxLength(int controlId, int maximum, const std::string& value)
{
    if (!m_saving) {
        m_dialog.setTextLimit(controlId, maximum);
        return;
    }
    // The text is Windows-1252, one byte for each character, so size() counts characters. A length
    // equal to the maximum passes. The test matters for texts the control did not cut, such as one
    // the program put into a combo box.
    if (static_cast<int>(value.size()) > maximum)
        fail(controlId, "Enter no more than " + std::to_string(maximum) + " characters.");
}

void DataExchange::integer(int controlId, int& value)
{
    if (!m_saving) {
        m_dialog.setControlText(controlId, std::to_string(value));
        return;
    }
    std::string text = m_dialog.controlText(controlId);
    std::size_t start = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    // The edit is empty or holds nothing but spaces.
    if (start == std::string::npos)
        fail(controlId, "Please enter an integer.");
    // Only spaces are trimmed: for "  -42 " start is 2 and end is 4, which leaves the three
    // characters "-42".
    text = text.substr(start, end - start + 1);
    long long parsed = 0;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    // A sign with no digits after it is not a number.
    if (i >= text.size())
        fail(controlId, "Please enter an integer.");
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            fail(controlId, "Please enter an integer.");
        parsed = parsed * 10 + (text[i] - '0');
        // Tested at each digit, so a long row of digits is refused before it can overflow the
        // 64-bit value. One more than the largest int is let through here, because it is valid
        // after a minus sign.
        if (parsed > 2147483647LL + 1)
            fail(controlId, "Please enter an integer.");
    }
    parsed = negative ? -parsed : parsed;
    // Settles the case left open above: 2147483648 is refused, while -2147483648 passes.
    if (parsed > 2147483647LL || parsed < -2147483648LL)
        fail(controlId, "Please enter an integer.");
    // Written only after every check has passed, so a refused entry leaves the field as it was.
    value = static_cast<int>(parsed);
}

void DataExchange::integerRange(int controlId, int value, int minimum, int maximum)
{
    // Both bounds are allowed values. Loading is not checked, so a field outside the range still
    // appears in the dialog. When saving, this has to come after integer() has read the value.
    if (m_saving && (value < minimum || value > maximum))
        fail(controlId,
             "Please enter an integer between " + std::to_string(minimum) + " and " + std::to_string(maximum) + ".");
}

void DataExchange::check(int controlId, int& value)
{
    if (m_saving)
        value = m_dialog.checkState(controlId);
    else
        m_dialog.setChecked(controlId, value);
}

void DataExchange::radio(int firstControlId, int& index)
{
    // The group runs from the first button over the radio buttons that follow
    // it in the template, up to the next group start.
    const auto& controls = m_dialog.dialogTemplate().controls;
    std::vector<int> ids;
    bool inGroup = false;
    for (const auto& control : controls) {
        if (control.id == firstControlId && control.kind == ControlKind::RadioButton) {
            inGroup = true;
            ids.push_back(control.id);
            // The first button usually carries the Group flag itself, so it must skip the test
            // below that would end the group.
            continue;
        }
        if (inGroup) {
            // A control of another kind ends the group as well, so the buttons of a group have to
            // stand next to each other in the template.
            if (control.kind != ControlKind::RadioButton || (control.flags & ControlFlag::Group))
                break;
            ids.push_back(control.id);
        }
    }
    if (m_saving) {
        // Stays -1 when no button of the group is checked. Otherwise the index counts from the
        // first button: the second of three gives 1.
        index = -1;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (m_dialog.checkState(ids[i]))
                index = static_cast<int>(i);
    } else {
        // Sets every button, so an index of -1 clears the whole group; setChecked lifts the
        // group's exclusive rule for that.
        for (std::size_t i = 0; i < ids.size(); ++i)
            m_dialog.setChecked(ids[i], static_cast<int>(i) == index ? 1 : 0);
    }
}

void DataExchange::listIndex(int controlId, int& index)
{
    if (m_saving)
        index = m_dialog.listSelection(controlId);
    else
        m_dialog.setListSelection(controlId, index);
}

void DataExchange::fail(int controlId, const std::string& message)
{
    // The message comes before the focus, so that the control has it once the box is closed.
    if (!message.empty())
        showMessageBox(message, std::string(), MB_OK | MB_ICONEXCLAMATION);
    m_dialog.focusControl(controlId);
    // Leaves dataExchange at once, skipping the controls that follow; updateData catches it and
    // reports the failed save.
    throw DataExchangeFailure(controlId);
}

} // namespace platform
