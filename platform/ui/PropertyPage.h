// One page of a property sheet, built from its dialog template as a child
// window. The sheet creates a page's window the first time the page is
// shown; until then the page has no controls. A page marked modified
// enables the sheet's Apply Now button.
#pragma once

#include "platform/ui/Dialog.h"

namespace platform {

class PropertySheet;

class PropertyPage : public Dialog {
public:
    PropertyPage(int templateId);
    explicit PropertyPage(const DialogTemplate& dialogTemplate);

    PropertySheet* sheet() const { return m_sheet; }
    std::string title() const { return dialogTemplate().caption; }

    void setModified(bool modified = true);
    bool isModified() const { return m_modified; }

    // A page's start loads its controls; it is not centred (the sheet
    // places it).
    bool onInitDialog() override
    {
        updateData(false);
        return true;
    }

    // The page is about to be shown / left; onKillActive runs the saving
    // exchange and returns false to keep the page.
    virtual bool onSetActive() { return true; }
    virtual bool onKillActive() { return updateData(true); }
    // The sheet's OK and Apply Now, for pages whose window exists.
    virtual void onPageOK() {}
    virtual bool onApply()
    {
        onPageOK();
        return true;
    }
    virtual void onPageCancel() {}

    // OK and Cancel belong to the sheet: Escape in a page cancels the sheet.
    void onOK() override;
    void onCancel() override;

private:
    friend class PropertySheet;
    // Makes the page's window inside its sheet (PropertySheetBridge.h).
    friend class PropertySheetBridge;
    PropertySheet* m_sheet = nullptr;
    bool m_modified = false;
};

} // namespace platform
