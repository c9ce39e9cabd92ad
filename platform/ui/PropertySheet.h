// A modal property sheet: a caption, tabbed pages in the order they were
// added, and the buttons OK (1), Cancel (2), Apply Now (59904, enabled while
// a page is modified) and Help (57669). A page's window is made the first
// time it is shown. Commands of the buttons go through the sheet's command
// map first, so a sheet can take OK or Apply Now itself; the defaults are:
// OK: the current page's leave check, every made page's onPageOK, end IDOK;
// Apply Now: every made page's onApply, modified marks cleared; Cancel:
// every made page's onPageCancel, end IDCANCEL.
#pragma once

#include "platform/ui/PropertyPage.h"
#include "platform/ui/Window.h"

#include <string>
#include <vector>

namespace platform {

namespace SheetCommand {
inline constexpr int ApplyNow = 59904;
inline constexpr int Help = 57669;
} // namespace SheetCommand

class PropertySheet : public Window {
public:
    PropertySheet(const std::string& caption, Window* parent, int firstPage = 0);
    ~PropertySheet() override;

    void addPage(PropertyPage* page); // not owned
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    PropertyPage* page(int index) const;
    int activeIndex() const { return m_active; }
    PropertyPage* activePage() const { return page(m_active); }
    bool setActivePage(int index);

    int doModal();
    void endDialog(int result);

    // The default behaviours of the buttons (see above).
    virtual void onSheetOK();
    virtual void onApplyNow();
    virtual void onSheetCancel();
    void onCommandMessage(int id) override;

    // Re-reads the pages' modified marks into Apply Now.
    void updateApplyButton();
    bool isApplyEnabled() const;

    // Called by doModal once the sheet's window and buttons exist, before
    // the first page is shown: a sheet may hide or disable its buttons
    // here, and the sheet then ends above the buttons left.
    virtual void onCreate() {}
    // The sheet's own buttons by command id (OK, Cancel, Apply Now, Help).
    void showSheetButton(int id, bool shown);
    void enableSheetButton(int id, bool enabled);
    bool isSheetButtonShown(int id) const;

private:
    std::string m_caption;
    int m_firstPage;
    std::vector<PropertyPage*> m_pages;
    int m_active = -1;
    int m_result = 0;
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    friend class PropertySheetBridge;
};

} // namespace platform
