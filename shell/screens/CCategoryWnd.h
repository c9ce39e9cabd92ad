// The category browser of the New Document dialog: a screen window whose
// two screens come from a small built-in script and to which the browser
// adds its own objects. Screen 1 is the page of category buttons; screen 2
// the page of one category's documents, as text buttons, with the
// description of the document under the pointer (or with the focus) in a
// rich-text pane beside them, a go-to menu of the other categories, and
// the showcase-help and main-screen buttons. Long lists are paged with up
// and down arrows (and the page starts are remembered for going back).
// Choosing a document puts its template's full path into the caller's
// string and ends the dialog with OK; a document offered in several state
// forms asks for the form first.
//
// It reads the catalogue that start-up built and changes nothing in it.
#pragma once

#include "model/WordArrays.h"
#include "platform/paint/Geometry.h"
#include "shell/screens/CFontList.h"
#include "shell/screens/CMMWnd.h"
#include "shell/screens/DibInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCatalogBuildDlg;
class CCatalogDocArray;
class CCategoryArray;
struct CCatalogCategory;

namespace shell {

class CMMObj;
class CRichTextView;

// The areas of a page, in the window's client coordinates.
inline constexpr platform::Rect CategoryArea{7, 40, 620, 335};
inline constexpr platform::Rect DocumentArea{24, 40, 295, 340};
inline constexpr platform::Rect DescriptionArea{305, 40, 570, 340};

// The category whose documents the next browser opens on; 0 means none, so
// category 0 cannot be preselected. The next browser's first screen takes
// it and clears it. Always TRUE.
bool SetStartCategory(int n);
int GetStartCategory();

class CCategoryWnd : public CMMWnd {
public:
    // resultPath: the caller's string for the chosen template's path. The
    // catalogue is the application's (the screen shell's).
    explicit CCategoryWnd(std::string* resultPath);
    ~CCategoryWnd() override;

    bool LoadScriptTable(const char* const* lines) override;
    bool LoadScriptFile(const std::string& name) override;
    bool ShowScreen(int n) override;

    // The handlers of the browser's messages.
    virtual platform::LResult OnShowCategory(platform::WParam category);
    virtual platform::LResult OnChooseDocument(platform::WParam document);
    virtual platform::LResult OnDocumentHover(platform::WParam document);
    virtual platform::LResult OnBackToMainScreen();
    virtual platform::LResult OnExitProgram();
    virtual platform::LResult OnQueryCategory();
    virtual platform::LResult OnQueryDocument();
    platform::LResult OnQueryItem(platform::WParam which);

    void onKeyDown(int virtualKey, unsigned flags) override;
    void onTimer(int id) override;
    void onDestroy() override;

    // What the page holds, for the dialog and for tests.
    bool IsDocumentMode() const { return m_nScreen >= 2; }
    int GetCategory() const { return m_nCategory; }
    int GetFirstItem() const { return m_nFirstItem; }
    int GetPageFirst() const { return m_nPageFirst; }
    int GetPageLast() const { return m_nPageLast; }
    int GetUpButton() const { return m_nUpButton; }
    int GetDownButton() const { return m_nDownButton; }
    int GetArrowBase() const { return m_nArrowBase; }
    int GetHoverDocument() const { return m_nHoverDocument; }
    CRichTextView* GetDescriptionPane() const { return m_pDescription.get(); }
    // The number of items (categories or documents) of the mode.
    int GetItemCount() const;
    // The item number (from 0) whose object has the focus and is on the
    // page, or -1.
    int GetFocusedItem() const;

    static constexpr int DescriptionTimer = 1;
    static constexpr int DescriptionDelay = 500;

protected:
    void PaintScreen(platform::DeviceContext& dc) override;

private:
    bool CreateFonts();
    bool CreateUpButton();
    bool UpdateArrows(bool upEnabled, bool downEnabled);
    void RemoveArrows();
    bool ShowCategories(int first);
    bool ShowDocuments(int first);
    bool AddCategoryMenu();
    void CreateDescriptionPane();
    void ShowDescription(int n);
    void DrawTitle(platform::DeviceContext& dc);
    platform::LResult OnVScroll(platform::WParam code);
    platform::LResult OnShowcaseHelp();
    void FocusAfterPageDown();
    void FocusAfterPageUp();
    // Makes an arrow button; its index, or 0 after a failure (reported).
    int AppendArrow(const char* picture, platform::Point at, unsigned scrollCode);
    void EndHostDialog(int result);
    CMMObj* ItemObject(int item) const;
    void DeactivateItemsFrom(int item);

    const CCategoryArray* Categories() const;
    const CCatalogCategory* Category(int n) const;
    // The category's pictures as the screen objects draw them, read once
    // from the catalogue's copies of the category file's images.
    const DibInfo* ButtonPicture(int category);
    const DibInfo* GotoPicture(int category);

    std::unique_ptr<CRichTextView> m_pDescription;
    std::int16_t m_nFirstItem = 0;
    std::int16_t m_nArrowBase = 0;
    std::int16_t m_nDownButton = 0;
    std::int16_t m_nUpButton = 0;
    std::int16_t m_nPageFirst = -1;
    std::int16_t m_nPageLast = -1;
    CWordSortedArray m_pageStarts;
    CFontList m_fonts;
    std::int16_t m_nItemFont = -1;
    std::int16_t m_nTitleFont = -1;
    std::string* m_pResultPath;
    CCatalogBuildDlg* m_pCatalog;
    std::int16_t m_nCategory = 0;
    CCatalogDocArray* m_pDocuments = nullptr;
    std::int16_t m_nHoverDocument = -1;
    std::vector<DibInfo> m_buttonPictures;
    std::vector<DibInfo> m_gotoPictures;
};

} // namespace shell
