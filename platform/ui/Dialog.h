// A dialog built from its template (DialogTemplate.h) in dialog units,
// modal (doModal runs its own loop and returns the result) or modeless.
// Enter presses the default button; Escape sends IDCANCEL; OK runs the data
// exchange and ends with IDOK unless the exchange fails. Buttons and other
// controls report their clicks as commands by control id.
#pragma once

#include "platform/paint/FontDescription.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Dialog : public Window {
public:
    // The template is copied. parent may be null: the dialog then centres on
    // the main window, its owner.
    Dialog(const DialogTemplate& dialogTemplate, Window* parent);
    // The template of the program's resources with that number.
    Dialog(int templateId, Window* parent);
    ~Dialog() override;

    const DialogTemplate& dialogTemplate() const { return m_template; }

    int doModal();
    bool createModeless();
    void endDialog(int result);
    bool isModalRunning() const { return m_modalRunning; }
    int result() const { return m_result; }

    // A dialog keeps the size of its template; this gives its client area
    // another size (a dialog sized around a window it holds).
    void setClientSize(Size size);

    // Runs the data exchange; false (the focus on the failing control) when
    // saving failed.
    bool updateData(bool saving);

    // Called once the controls exist: the data exchange loads them and the
    // dialog is centred. Return false when the focus was set here.
    virtual bool onInitDialog();
    virtual void dataExchange(DataExchange& exchange) {}
    virtual void onOK();
    virtual void onCancel();

    // Controls by id (Windows-1252 texts).
    bool hasControl(int id) const;
    void setControlText(int id, const std::string& text);
    std::string controlText(int id) const;
    // A check box's or option button's state (0, 1, or 2 for a three-state
    // box). 0 unchecks an option button even when it is the checked one of
    // its group, as the program's dialogs expect when they clear a group.
    void setChecked(int id, int state);
    int checkState(int id) const;
    void enableControl(int id, bool enabled);
    bool isControlEnabled(int id) const;
    void showControl(int id, bool shown);
    bool isControlVisible(int id) const;
    void focusControl(int id);
    int focusedControl() const; // -1 when no control of this dialog has the focus
    void setTextLimit(int id, int maximum);
    // The control shows its text in this font (height in pixels, as the
    // device contexts take it) instead of the dialog's font.
    void setControlFont(int id, const FontDescription& font);
    int defaultButton() const;
    // Makes the push button with that id the one Enter presses, the others
    // plain push buttons.
    void setDefaultButton(int id);
    // The control's rectangle in pixels, client coordinates of the dialog.
    Rect controlRect(int id) const;
    void moveControl(int id, const Rect& clientRect);
    // Lists and combo boxes
    void addListItem(int id, const std::string& text);
    void clearList(int id);
    int listSelection(int id) const;
    void setListSelection(int id, int index);
    int listCount(int id) const;
    // The text of one item; empty when there is no such item.
    std::string listItemText(int id, int index) const;

    // The Tab order: the windows (run-time controls of the dialog) in the
    // order given, then the template's controls with those ids.
    void chainTabOrder(const std::vector<Window*>& windows, const std::vector<int>& controlIds);
    // A run-time control takes the place of the template's Custom control
    // `id`: its rectangle, its place in the Tab order, and the focus that
    // the label before it gives with its mnemonic.
    void takeControlPlace(int id, Window& window);

    // A control of the template got the focus.
    virtual void onControlFocus(int id) {}

    // Commands from a control; the default for 1 is onOK, for 2 onCancel.
    void onCommandMessage(int id) override;
    // A double click on an item of list box id.
    virtual void onListDoubleClick(int id) {}

    // Called when a modal dialog starts its loop (after onInitDialog): tests
    // use it to drive the dialog. Returns the previous hook.
    using ModalHook = std::function<void(Dialog&)>;
    static ModalHook setModalHook(ModalHook hook);

    // The dialog of the program's resources; nullptr when there is none.
    static const DialogTemplate* findTemplate(int id);
    static void registerTemplate(const DialogTemplate& dialogTemplate);

protected:
    // Replaces the template before the window is made (bars that receive
    // theirs in create).
    void setTemplate(const DialogTemplate& dialogTemplate) { m_template = dialogTemplate; }
    // Builds the window and its controls without showing it; for pages and bars.
    bool createWindow(Window* parent, bool asChild);

    // The dialog's controls, made by createWindow. Internal to the layer.
    struct Controls;
    Controls& controls() { return *m_controls; }

private:
    // Makes the template's controls on the dialog's widget.
    void buildControls();

    DialogTemplate m_template;
    int m_result = 0;
    bool m_modalRunning = false;
    bool m_initialised = false;
    std::unique_ptr<Controls> m_controls;
    friend class DialogWidget;
    friend class DialogBridge;
};

} // namespace platform
