// The Document Properties sheet with its real pages (offscreen): filled
// from the summary information, written into it and into the safekeeping
// record on OK, left alone on Cancel; and the saved file as others read it.
#include "../support/DocumentFixture.h"
#include "../support/OleInspection.h"

#include "document/CCopiesPage.h"
#include "document/CSafeKeepPage.h"
#include "document/CSummPage.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PropertySheet.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace doctest_support;

namespace {

// Opens the sheet by the document's own command, OnFileSummaryInfo, and works it from a modal hook
// while that call is still running. Each test hands run() a function that fills pages and presses
// a button, then checks the summary information, the safekeeping record and the modified flag once
// run() has returned. What a page shows is copied into locals inside the function, for checking
// afterwards.
class PropertiesSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
    }
    // Puts back the hook that run() replaced. run() is meant to be called once per test: a second
    // call would save the first call's hook as the previous one.
    void TearDown() override { Dialog::setModalHook(std::move(previous)); }

    // Runs the command with `drive` working the sheet through its pages.
    void run(std::function<void(PropertySheet&)> drive)
    {
        // The hook is handed a page, not the sheet, and reaches the sheet through it. The cast
        // relies on the command opening no other modal dialog.
        previous = Dialog::setModalHook([drive](Dialog& page) {
            auto* sheet = static_cast<PropertyPage&>(page).sheet();
            drive(*sheet);
            // A failed ASSERT inside drive returns from drive alone and leaves the sheet open.
            // Cancelling it here lets the command return.
            if (sheet->isVisible())
                sheet->endDialog(DialogResult::Cancel);
        });
        doc.OnFileSummaryInfo();
    }

    RecordingShell shell;
    CHomelexDoc doc;
    Dialog::ModalHook previous;
};

TEST_F(PropertiesSheet, PagesShowTheSummaryAndOkWritesBothRecords)
{
    // Set before the sheet opens, because the pages are filled from the summary information. The
    // fourth extra text appears on the copies page.
    doc.GetSummaryInfo()->SetAuthor("Ann");
    doc.GetSummaryInfo()->SetExtra4("in the drawer");
    std::string shownApp, shownAuthor, shownTemplate, shownCopies;
    run([&](PropertySheet& sheet) {
        auto& summary = *sheet.page(0);
        shownApp = summary.controlText(CSummPage::AppNameText);
        shownAuthor = summary.controlText(CSummPage::AuthorEdit);
        shownTemplate = summary.controlText(CSummPage::TemplateEdit);
        summary.setControlText(CSummPage::TitleEdit, "Last Will");
        summary.setControlText(CSummPage::SubjectEdit, "estate");
        summary.setControlText(CSummPage::KeywordsEdit, "will, estate");
        summary.setControlText(CSummPage::CommentsEdit, "first draft");
        // Leaves the first page with its edits not yet written; they must survive the page changes
        // until OK.
        ASSERT_TRUE(sheet.setActivePage(1));
        auto& safeKeep = *sheet.page(1);
        safeKeep.setControlText(CSafeKeepPage::DateSignedEdit, "June 1, 2026");
        safeKeep.setControlText(CSafeKeepPage::LocationEdit, "bank box");
        safeKeep.setControlText(CSafeKeepPage::ReviewEdit, "every year");
        ASSERT_TRUE(sheet.setActivePage(2));
        auto& copies = *sheet.page(2);
        // Only read, never set, so the later check of GetExtra4 shows that OK keeps a text the
        // user did not touch.
        shownCopies = copies.controlText(CCopiesPage::MyCopiesEdit);
        copies.setControlText(CCopiesPage::GivenToEdit, "my lawyer");
        // Pressed once, with the third page active, yet the edits of all three pages are expected
        // in the records.
        sheet.onCommandMessage(DialogResult::OK);
    });
    EXPECT_EQ(shownApp, "Homelex");
    EXPECT_EQ(shownAuthor, "Ann");
    EXPECT_EQ(shownTemplate, "WILL.CSI");
    EXPECT_EQ(shownCopies, "in the drawer");

    CSummaryInfo& s = *doc.GetSummaryInfo();
    EXPECT_EQ(s.GetTitle(), "Last Will");
    EXPECT_EQ(s.GetSubject(), "estate");
    EXPECT_EQ(s.GetKeywords(), "will, estate");
    EXPECT_EQ(s.GetComments(), "first draft");
    EXPECT_EQ(s.GetAuthor(), "Ann");
    // The extra texts follow the order of the pages: date signed, location and review from the
    // second, own copies and given-to from the third.
    EXPECT_EQ(s.GetExtra1(), "June 1, 2026");
    EXPECT_EQ(s.GetExtra2(), "bank box");
    EXPECT_EQ(s.GetExtra3(), "every year");
    EXPECT_EQ(s.GetExtra4(), "in the drawer");
    EXPECT_EQ(s.GetExtra5(), "my lawyer");
    // The record holds its own copy of the texts under its own keys, so it is checked separately,
    // with values from every page.
    const SafeKeepRecord& k = *doc.GetSafeKeepRecord();
    EXPECT_EQ(k.GetSafeKeepString(SafeKeep::Title), "Last Will");
    EXPECT_EQ(k.GetSafeKeepString(SafeKeep::Author), "Ann");
    EXPECT_EQ(k.GetSafeKeepString(SafeKeep::Template), "WILL.CSI");
    EXPECT_EQ(k.GetSafeKeepString(SafeKeep::DateSigned), "June 1, 2026");
    EXPECT_EQ(k.GetSafeKeepString(SafeKeep::GivenTo), "my lawyer");
    EXPECT_EQ(k.GetSafeKeepString(SafeKeep::AppName), "Homelex") << "the sheet does not touch 15";
    EXPECT_TRUE(doc.isModified());

    // Saved, the notes are properties 20-24 for every reader, and the last
    // author follows the author.
    TemporaryFolder folder;
    const auto file = folder / "props.hlx";
    ASSERT_TRUE(doc.doSave(file.string()));
    std::string error;
    const auto props = olefileSummary(file, error);
    ASSERT_TRUE(error.empty()) << error;
    // Property 2 is the title and 8 the last author in the OLE summary set. The extras follow from
    // 20, so GetExtra1 is 20 and GetExtra5 is 24.
    EXPECT_EQ(props.at(2), "Last Will");
    EXPECT_EQ(props.at(8), "Ann");
    EXPECT_EQ(props.at(20), "June 1, 2026");
    EXPECT_EQ(props.at(24), "my lawyer");
}

TEST_F(PropertiesSheet, CancelChangesNothing)
{
    // Cleared first, so that a flag set at the end could only come from the sheet.
    doc.setModifiedFlag(false);
    run([](PropertySheet& sheet) {
        sheet.page(0)->setControlText(CSummPage::TitleEdit, "changed");
        sheet.onCommandMessage(DialogResult::Cancel);
    });
    EXPECT_EQ(doc.GetSummaryInfo()->GetTitle(), "");
    EXPECT_EQ(doc.GetSafeKeepRecord()->GetSafeKeepString(SafeKeep::Title), "");
    EXPECT_FALSE(doc.isModified());
    // Cancel must not even create the property, which an empty text alone would not reveal.
    EXPECT_FALSE(doc.GetSummaryInfo()->hasProperty(CSummaryInfo::Extra1));
}

TEST_F(PropertiesSheet, DateSignedTakesAtMostThirtyFiveCharacters)
{
    std::string shown;
    run([&](PropertySheet& sheet) {
        ASSERT_TRUE(sheet.setActivePage(1));
        sheet.page(1)->setControlText(CSafeKeepPage::DateSignedEdit, std::string(50, '7'));
        // Read back before OK, so the limit is seen in the control itself: of 50 characters at
        // most 35 remain. The summary information is checked separately after OK.
        shown = sheet.page(1)->controlText(CSafeKeepPage::DateSignedEdit);
        sheet.page(1)->setControlText(CSafeKeepPage::ReviewEdit, std::string(500, 'r'));
        sheet.onCommandMessage(DialogResult::OK);
    });
    EXPECT_LE(shown.size(), 35u);
    EXPECT_LE(doc.GetSummaryInfo()->GetExtra1().size(), 35u);
    EXPECT_EQ(doc.GetSummaryInfo()->GetExtra3(), std::string(500, 'r')) << "the other texts have no limit";
}

} // namespace
