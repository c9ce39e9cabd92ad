// Run-time buttons over the toolkit's push, radio and check buttons.

#include "platform/ui/ButtonControl.h"
#include "platform/ui/WindowBridge.h"
#include "platform/ui/ChildControlBridge.h"

#include "platform/ui/ControlSupportPrivate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Adds the focus notice to any Qt button class. It keeps a plain reference to its ButtonControl,
// so the control must outlive the widget.
template <typename Base>
class ButtonWidget : public Base {
public:
    ButtonWidget(ButtonControl& owner, QWidget* parent) : Base(parent), m_owner(owner) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // Qt handles the focus first, so onFocusGained finds the widget already in its focused
        // state.
        Base::focusInEvent(event);
        m_owner.onFocusGained();
    }

private:
    ButtonControl& m_owner;
};

// A dynamic property on the radio widget that carries the Group style, so group() can find the
// borders between groups from the widgets alone.
const char* const GroupStartProperty = "homelexGroupStart";

// A radio button that a click only ever checks; the others of its group
// (the sibling radio buttons from the group's first, which carries the
// group style, up to the next group's first) are unchecked, as automatic
// option buttons are. The arrow keys select in the group as they do in
// every desktop's option buttons: Down and Right check the next button
// and give it the focus, Up and Left the one before, round the group.
class AutoRadioWidget : public ButtonWidget<QRadioButton> {
public:
    using ButtonWidget::ButtonWidget;

    // Walks the parent's children in order and collects radio buttons, starting afresh at each
    // group start until this button has been met; the next start then ends the walk. With A(start)
    // B C(start) D, a call on B gives A B and a call on D gives C D. Other kinds of widget in
    // between are skipped and do not end a group. Radio buttons before the first start form a
    // group of their own.
    std::vector<AutoRadioWidget*> group()
    {
        std::vector<AutoRadioWidget*> members;
        QWidget* parent = parentWidget();
        if (!parent)
            return members;
        bool mine = false;
        for (QObject* child : parent->children()) {
            // The class has no Q_OBJECT, so qobject_cast cannot pick it out; dynamic_cast can.
            auto* radio = dynamic_cast<AutoRadioWidget*>(child);
            if (!radio)
                continue;
            if (radio->property(GroupStartProperty).toBool()) {
                if (mine)
                    break;
                members.clear();
            }
            members.push_back(radio);
            if (radio == this)
                mine = true;
        }
        if (!mine)
            members.clear();
        return members;
    }

    void uncheckOthersOfGroup()
    {
        // setChecked does not emit clicked, so the buttons that lose their check get no onClicked.
        for (AutoRadioWidget* radio : group())
            if (radio != this)
                radio->setChecked(false);
    }

protected:
    // Qt calls this during a click, before it emits clicked, so onClicked already sees the whole
    // group settled. The base version would toggle, and a click on a checked button would uncheck
    // it.
    void nextCheckState() override
    {
        setChecked(true);
        uncheckOthersOfGroup();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        int step = 0;
        // Some platforms report the arrow keys with the keypad modifier, so it counts as no
        // modifier here.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right)
                step = 1;
            else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left)
                step = -1;
        }
        if (step == 0) {
            ButtonWidget::keyPressEvent(event);
            return;
        }
        // Accepted even when no other button can take the check, so the arrow does not go on to
        // the parent and move the focus out of the group.
        event->accept();
        const std::vector<AutoRadioWidget*> members = group();
        const auto count = static_cast<int>(members.size());
        const int at = static_cast<int>(std::find(members.begin(), members.end(), this) - members.begin());
        for (int n = 1; n < count; ++n) {
            // The second "+ count" keeps the index positive when stepping back: from 0 in a group
            // of 4, -1 % 4 is -1, and (-1 + 4) % 4 is 3. As n stops before count, the button
            // itself is not tried.
            AutoRadioWidget* next = members[static_cast<std::size_t>(((at + step * n) % count + count) % count)];
            if (!next->isVisible() || !next->isEnabled())
                continue;
            // The focus moves before the click, so the next button's onFocusGained comes before
            // its onClicked.
            next->setFocus(Qt::TabFocusReason);
            next->click();
            return;
        }
    }
};

} // namespace

// destroy() is called here and not left to the ChildControl destructor, because the widget calls
// onClicked and onFocusGained on this object and must not do so once its ButtonControl part is
// gone.
ButtonControl::~ButtonControl()
{
    destroy();
}

bool ButtonControl::create(Window* parent, ButtonKind kind, const std::string& text, const Rect& rect, int id,
                           unsigned style)
{
    // One widget per control: a second create fails and leaves the first in place, as does a
    // parent that has no widget yet.
    if (exists() || !parent || !widgetOf(*parent))
        return false;
    m_kind = kind;
    m_style = style;
    QAbstractButton* button = nullptr;
    switch (kind) {
    case ButtonKind::Push:
    case ButtonKind::DefaultPush: {
        auto* push = new ButtonWidget<QPushButton>(*this, widgetOf(*parent));
        // In a dialog Qt makes push buttons auto-default, which would let a focused one take over
        // Enter; only DefaultPush is the default here.
        push->setAutoDefault(false);
        push->setDefault(kind == ButtonKind::DefaultPush);
        button = push;
        break;
    }
    case ButtonKind::AutoRadio: {
        auto* radio = new AutoRadioWidget(*this, widgetOf(*parent));
        // Qt's own exclusion treats all sibling radio buttons as one group and would ignore the
        // Group style, so AutoRadioWidget does the unchecking instead.
        radio->setAutoExclusive(false);
        radio->setProperty(GroupStartProperty, (style & ButtonStyle::Group) != 0);
        button = radio;
        break;
    }
    case ButtonKind::CheckBox:
        button = new ButtonWidget<QCheckBox>(*this, widgetOf(*parent));
        break;
    }
    button->setText(toQtText(text));
    button->setFocusPolicy((style & ButtonStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    // Connected to clicked, not toggled, so setCheck changes the state without calling onClicked.
    // The button as context ends the connection with the widget.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { onClicked(); });
    ChildControlBridge::adopt(*this, button, parent, rect, id);
    button->show();
    return true;
}

void ButtonControl::setText(const std::string& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widgetOf(*this)))
        button->setText(toQtText(text));
}

std::string ButtonControl::text() const
{
    auto* button = qobject_cast<QAbstractButton*>(widgetOf(*this));
    return button ? fromQtText(button->text()) : std::string();
}

// Push buttons are not checkable and give 0, as does a control without a widget.
int ButtonControl::checkState() const
{
    auto* button = qobject_cast<QAbstractButton*>(widgetOf(*this));
    return button && button->isCheckable() && button->isChecked() ? 1 : 0;
}

// Sets this button only: checking a radio button here leaves the others of its group as they are,
// unlike click().
void ButtonControl::setCheck(int state)
{
    auto* button = qobject_cast<QAbstractButton*>(widgetOf(*this));
    if (button && button->isCheckable())
        button->setChecked(state != 0);
}

void ButtonControl::click()
{
    if (auto* button = qobject_cast<QAbstractButton*>(widgetOf(*this)))
        button->click();
}

} // namespace platform
