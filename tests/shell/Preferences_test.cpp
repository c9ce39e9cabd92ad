// Preferences: the seven readers (only 1 is TRUE, defaults by key), the
// sheet that writes only the pages it showed, Apply Now then Cancel.

#include "platform/profile/Profile.h"
#include "platform/ui/Dialog.h"
#include "shell/CPrfSheet.h"
#include "shell/Preferences.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// These tests run the preference readers and the property sheet against one ini file in a scratch
// program folder. That file is the state they share: a test seeds it with write(), drives the
// sheet from a modal hook that runs inside doModal(), then checks the outcome through the readers
// or the raw text from stored(). The hook has to be set before doModal(), and it closes the sheet
// itself with an OK or Cancel command.
class Preferences : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    // The hooks capture locals of the test body by reference, so none may outlive its test.
    void TearDown() override { Dialog::setModalHook({}); }
    std::filesystem::path ini() const { return Profile::programProfilePath(); }
    void write(const char* key, int value) { Profile::writeInt(ini(), "Application Preferences", key, value); }
    // An absent key gives nullopt, which keeps "never written" apart from a written value that
    // equals the default.
    std::optional<std::string> stored(const char* key) const
    {
        return Profile::value(ini(), "Application Preferences", key);
    }
    uitest::ScratchProgramFolder folder;
};

TEST_F(Preferences, ReadersGiveTheDefaultsAndOnlyOneIsTrue)
{
    using Reader = bool (*)();
    struct Case {
        const char* key;
        Reader reader;
        bool byDefault;
    };
    // Each key must match, letter for letter, what its reader looks up; under another spelling the
    // 1 written below would go unseen and a reader defaulting to false would stay false.
    const Case cases[] = {{"AutoCorrect", shell::GetPrefAutoCorrect, true},
                          {"AutoScroll", shell::GetPrefAutoScroll, true},
                          {"Dislplay16", shell::GetPrefDisplay16, false},
                          {"PrintInitial", shell::GetPrefPrintInitial, false},
                          {"PrintLetterHead", shell::GetPrefPrintLetterHead, false},
                          {"PrintDraft", shell::GetPrefPrintDraft, false},
                          {"PrintSigning", shell::GetPrefPrintSigning, true}};
    for (const Case& c : cases) {
        // The default shows only while the key is absent, so this check comes before the first
        // write.
        EXPECT_EQ(c.reader(), c.byDefault) << c.key;
        // 2 tells "equals 1" from "is not zero": a reader testing for non-zero would give true
        // here.
        write(c.key, 2);
        EXPECT_FALSE(c.reader()) << c.key;
        write(c.key, 1);
        EXPECT_TRUE(c.reader()) << c.key;
        write(c.key, 0);
        EXPECT_FALSE(c.reader()) << c.key;
    }
}

TEST_F(Preferences, OkWithoutVisitingThePrintPageWritesOnlyTheGeneralKeys)
{
    write("PrintDraft", 7); // a value the sheet would change were it written
    CPrfSheet sheet("Preferences", nullptr, 0);
    std::string caption;
    // Starts true so that the check after doModal() fails if the hook never ran.
    bool printPageMade = true;
    Dialog::setModalHook([&](Dialog&) {
        caption = sheet.text();
        printPageMade = sheet.printPage().exists();
        // The General page starts from the readers.
        EXPECT_EQ(sheet.generalPage().checkState(1071), 1);
        EXPECT_EQ(sheet.generalPage().checkState(1056), 1);
        EXPECT_EQ(sheet.generalPage().checkState(1072), 0);
        sheet.generalPage().setChecked(1072, 1);
        sheet.generalPage().onCommandMessage(1072);
        EXPECT_TRUE(sheet.isApplyEnabled());
        sheet.onCommandMessage(DialogResult::OK);
    });
    EXPECT_EQ(sheet.doModal(), DialogResult::OK);
    EXPECT_EQ(caption, "Preferences");
    EXPECT_FALSE(printPageMade);
    EXPECT_EQ(stored("AutoCorrect").value_or("-"), "1");
    EXPECT_EQ(stored("AutoScroll").value_or("-"), "1");
    EXPECT_EQ(stored("Dislplay16").value_or("-"), "1");
    // Read raw, because GetPrefPrintDraft() gives false for 7 and for an overwriting 0 alike.
    EXPECT_EQ(stored("PrintDraft").value_or("-"), "7");
    for (const char* key : {"PrintInitial", "PrintLetterHead", "PrintSigning"})
        EXPECT_FALSE(stored(key).has_value()) << key;
    EXPECT_TRUE(shell::GetPrefDisplay16());
}

TEST_F(Preferences, ApplyNowThenCancelKeepsTheAppliedValues)
{
    CPrfSheet sheet("Preferences", nullptr, 0);
    Dialog::setModalHook([&](Dialog&) {
        ASSERT_TRUE(sheet.setActivePage(1));
        // The Print page starts from its readers: signing on, the rest off.
        EXPECT_EQ(sheet.printPage().checkState(1077), 1);
        // Control numbers are per page: 1056 starts checked on the General page but unchecked
        // here, where it sets PrintDraft.
        EXPECT_EQ(sheet.printPage().checkState(1056), 0);
        sheet.printPage().setChecked(1056, 1);
        sheet.printPage().onCommandMessage(1056);
        sheet.onCommandMessage(SheetCommand::ApplyNow);
        EXPECT_FALSE(sheet.isApplyEnabled());
        sheet.printPage().setChecked(1075, 1); // changed after applying: lost with Cancel
        sheet.onCommandMessage(DialogResult::Cancel);
    });
    EXPECT_EQ(sheet.doModal(), DialogResult::Cancel);
    EXPECT_TRUE(shell::GetPrefPrintDraft());
    EXPECT_FALSE(shell::GetPrefPrintInitial());
    EXPECT_TRUE(shell::GetPrefPrintSigning());
    // Both pages were shown, so both wrote on Apply Now.
    EXPECT_EQ(stored("AutoCorrect").value_or("-"), "1");
    // The reader gives true for an absent PrintSigning too, so only the stored text proves the
    // write.
    EXPECT_EQ(stored("PrintSigning").value_or("-"), "1");
}

TEST_F(Preferences, CancelAloneWritesNothing)
{
    CPrfSheet sheet("Preferences", nullptr, 0);
    Dialog::setModalHook([&](Dialog&) {
        sheet.generalPage().setChecked(1071, 0);
        sheet.onCommandMessage(DialogResult::Cancel);
    });
    EXPECT_EQ(sheet.doModal(), DialogResult::Cancel);
    // Holds only while nothing earlier in the test creates the ini, so write() must not be used
    // here.
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

} // namespace
