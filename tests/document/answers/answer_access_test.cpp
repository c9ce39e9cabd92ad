// Field and answer access on a document made from the sample template:
// lookups, the fan-out over option rings and repeating groups, the change
// lists handed to the view, removals, and the walks over unanswered
// questions.
#include "../support/DocumentFixture.h"

#include "model/CcsiField.h"
#include "platform/variant/Date.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace doctest_support;
using namespace SampleField;

namespace {

// Gives each test a document made from the sample template, with a recording view attached, so
// that a test can check both what was stored and what the view was told. SetUp wipes the modified
// flag and the change list after the document is made, so anything found there later comes from
// the test's own calls. Answers are addressed by field id and repetition number.
class AnswerAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Attached before the document is made, so whatever the making reports to the view is
        // dropped again by the clear below.
        doc.SetDocumentView(&view);
        ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate()));
        doc.setModifiedFlag(false);
        view.changed.clear();
    }
    void TearDown() override { doc.SetDocumentView(nullptr); }

    std::unique_ptr<CAnswerValue> shortValue(std::int16_t v) { return std::make_unique<CAnswerValue>(v); }
    // Keeps "nothing stored" (nullopt) apart from a stored 0. Several checks rest on that
    // difference, because a cleared option button holds 0 while an untouched one has no answer.
    std::optional<std::int16_t> word(std::uint32_t id, std::uint16_t r)
    {
        auto value = doc.GetAnswerById(id, r);
        if (!value)
            return std::nullopt;
        return value->variant().int16Value();
    }
    // Replaces the field pointers by their ids but keeps the order of the notifications, so
    // comparisons with its result also check the order in which the view was told.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> changedIds() const
    {
        std::vector<std::pair<std::uint32_t, std::uint16_t>> out;
        for (const auto& [field, r] : view.changed)
            out.emplace_back(field->GetId(), r);
        return out;
    }

    // Members are destroyed in reverse order, so the document goes before the view and the shell
    // that it was given.
    RecordingShell shell;
    RecordingView view;
    CHomelexDoc doc;
};

TEST_F(AnswerAccess, LookupsByIdAndPosition)
{
    ASSERT_NE(doc.FindItemById(ChildShare), nullptr);
    EXPECT_EQ(doc.FindItemById(ChildShare)->GetId(), ChildShare);
    EXPECT_EQ(doc.FindItemById(9999), nullptr);
    // Pre-order: the group comes before its members.
    const std::vector<std::uint32_t> order = {Name,    Signed,   Amount,    Born,       Note,      OptionA, OptionB,
                                              OptionC, Children, ChildName, ChildShare, ChildBorn, Checked, Hidden};
    // The list has 14 entries, so positions 0 to 13 must match it and position 14, asked for
    // below, is the first one past the end.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(doc.GetItemAt(static_cast<int>(i))->GetId(), order[i]) << i;
    EXPECT_EQ(doc.GetItemAt(static_cast<int>(order.size())), nullptr);
    EXPECT_EQ(doc.FindOwningGroup(doc.FindItemById(ChildBorn))->GetId(), Children);
    // A group counts as its own owner, while a field outside a group gives null. Callers therefore
    // can't use a non-null result to tell a member from the group itself.
    EXPECT_EQ(doc.FindOwningGroup(doc.FindItemById(Children))->GetId(), Children);
    EXPECT_EQ(doc.FindOwningGroup(doc.FindItemById(Name)), nullptr);
}

TEST_F(AnswerAccess, OptionButtonClearsTheRestOfItsRingAndTellsTheView)
{
    ASSERT_TRUE(doc.SetAnswerById(shortValue(1), OptionB, 2, true));
    EXPECT_EQ(word(OptionB, 2), 1);
    EXPECT_EQ(word(OptionA, 2), 0);
    EXPECT_EQ(word(OptionC, 2), 0);
    // The order shows how the ring is walked: it starts at the button that was set, goes on to
    // OptionC and wraps round to OptionA. Only repetition 2 is touched.
    EXPECT_EQ(changedIds(),
              (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{OptionB, 2}, {OptionC, 2}, {OptionA, 2}}));
    EXPECT_TRUE(doc.isModified());
}

// Separates two effects of the last argument. With false, neither the ring nor the view hears of
// the answer; with true, the ring is updated even when the view has no layout, but the view is not
// told.
TEST_F(AnswerAccess, WithoutNotificationOrLayoutNothingSpreads)
{
    ASSERT_TRUE(doc.SetAnswerById(shortValue(1), OptionB, 1, false));
    // Nullopt, not 0: OptionA was not written at repetition 1.
    EXPECT_EQ(word(OptionA, 1), std::nullopt);
    EXPECT_TRUE(view.changed.empty());
    view.layoutState = 0;
    ASSERT_TRUE(doc.SetAnswerById(shortValue(1), OptionC, 1, true));
    EXPECT_EQ(word(OptionA, 1), 0) << "the ring still follows";
    EXPECT_TRUE(view.changed.empty()) << "but the view has nothing laid out to tell";
}

TEST_F(AnswerAccess, GroupAnswerGivesItsMembersStartValuesAtThatRepeat)
{
    // Stored first so that the group's answer finds a value to overwrite; without it the check for
    // "child" could not tell replacing from filling a gap.
    ASSERT_TRUE(doc.SetAnswerById(std::make_unique<CAnswerValue>(std::string("old")), ChildName, 3, false));
    ASSERT_TRUE(doc.SetAnswerById(shortValue(1), Children, 3, true));
    EXPECT_EQ(doc.GetAnswerById(ChildName, 3)->variant().stringValue(), "child") << "replaced";
    EXPECT_EQ(doc.GetAnswerById(ChildShare, 3)->variant().doubleValue(), 3.0);
    EXPECT_EQ(doc.GetAnswerById(ChildBorn, 3)->variant().dateValue().days(), Date::today().days())
        << "in a group any date default gives today";
    // Name lies outside the group, so the fan-out must leave it without an answer at repetition 3.
    EXPECT_EQ(doc.GetAnswerById(Name, 3), nullptr);
}

TEST_F(AnswerAccess, GroupWithoutRangeRefusesTheFanOut)
{
    // The hidden field (kind 13) has no range; a group needs one. Make the
    // check with a group-kind store on a field without a range: the hidden
    // field is the closest such field of the sample.
    CcsiField* hidden = doc.FindItemById(Hidden);
    ASSERT_NE(hidden, nullptr);
    // Changes the kind on the document's own field, so the steps below take the path of a group.
    // The kind is put back at the end.
    hidden->SetKind(CcsiField::RepeatGroupKind);
    // The answer is stored before the fan-out fails. The call therefore returns false although the
    // value 4 can be read back, and the modified flag stays clear.
    EXPECT_FALSE(doc.SetAnswer(shortValue(4), hidden, 1, true));
    EXPECT_EQ(word(Hidden, 1), 4) << "its own answer stays";
    EXPECT_FALSE(doc.isModified());
    hidden->SetKind(CcsiField::HiddenControlKind);
}

TEST_F(AnswerAccess, RemovingARepetitionOfAGroup)
{
    for (std::uint16_t r = 1; r <= 3; ++r) {
        ASSERT_TRUE(doc.SetAnswerById(shortValue(1), Children, r, true));
        // Must come after the group's answer: that one notifies and so writes the start value
        // "child" over the member's text. In the other order the three repetitions could not be
        // told apart.
        ASSERT_TRUE(
            doc.SetAnswerById(std::make_unique<CAnswerValue>("child " + std::to_string(r)), ChildName, r, false));
    }
    ASSERT_TRUE(doc.RemoveAnswer(Children, 2));
    EXPECT_EQ(view.removedRepeats, (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{Children, 2}}));
    // Later repetitions move down by one.
    EXPECT_EQ(doc.GetAnswerById(ChildName, 2)->variant().stringValue(), "child 3");
    // Old repetition 3 now stands at 2, so the count of 3 covers repetitions 0, 1 and 2.
    EXPECT_EQ(doc.GetAnswerCount(ChildName), 3);
    EXPECT_EQ(doc.GetAnswerCount(Children), 3);
}

TEST_F(AnswerAccess, RemovingAPlainAnswer)
{
    view.changed.clear();
    EXPECT_TRUE(doc.RemoveAnswer(Name, 0));
    EXPECT_EQ(doc.GetAnswerById(Name, 0), nullptr);
    EXPECT_EQ(changedIds(), (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{Name, 0}}));
    // False covers both a known field without an answer and an id that no field has.
    EXPECT_FALSE(doc.RemoveAnswer(Name, 0)) << "nothing stored any more";
    EXPECT_FALSE(doc.RemoveAnswer(9999, 0));
}

TEST_F(AnswerAccess, WalksOverUnansweredQuestions)
{
    // Start values: OptionA 1, B and C 0, group 0, check 0; the hidden
    // field has no range and is never a candidate.
    EXPECT_EQ(doc.FindFirstUnanswered(0)->GetId(), OptionB);
    // A stored 0 counts as unanswered, which is why OptionB and OptionC are stops on this walk and
    // OptionA, holding 1, is not.
    EXPECT_EQ(doc.FindNextUnanswered(doc.FindItemById(OptionB), 0)->GetId(), OptionC);
    EXPECT_EQ(doc.FindNextUnanswered(doc.FindItemById(OptionC), 0)->GetId(), Children);
    // From the group its members are skipped.
    EXPECT_EQ(doc.FindNextUnanswered(doc.FindItemById(Children), 0)->GetId(), Checked);
    EXPECT_EQ(doc.FindNextUnanswered(doc.FindItemById(Hidden), 0)->GetId(), Hidden) << "the last field";
    EXPECT_EQ(doc.FindPrevUnanswered(doc.FindItemById(Checked), 0)->GetId(), Children);
    // With no earlier candidate the walk back returns the field it started from, not null. A loop
    // over these calls must stop when the field no longer changes.
    EXPECT_EQ(doc.FindPrevUnanswered(doc.FindItemById(OptionB), 0)->GetId(), OptionB);
    // The parent's answer decides, not the field's own: Children holds 0 here, and storing 1 in it
    // turns the result to false.
    EXPECT_TRUE(doc.HasUnansweredParent(doc.FindItemById(ChildName), 0));
    ASSERT_TRUE(doc.SetAnswerById(shortValue(1), Children, 0, false));
    EXPECT_FALSE(doc.HasUnansweredParent(doc.FindItemById(ChildName), 0));
    // Stored without notification on purpose. With it, setting OptionC would put OptionB back to 0
    // and the final check would still find an unanswered field.
    for (std::uint32_t id : {OptionB, OptionC, Checked})
        ASSERT_TRUE(doc.SetAnswerById(shortValue(1), id, 0, false));
    EXPECT_EQ(doc.FindFirstUnanswered(0), nullptr);
}

TEST_F(AnswerAccess, BlankAnswersAndFieldDefaults)
{
    // Repetition 5 has no answers yet, so the values read below come from this call.
    doc.SetBlankAnswer(doc.FindItemById(OptionA), 5);
    EXPECT_EQ(word(OptionA, 5), 1) << "the value format word";
    EXPECT_EQ(word(OptionB, 5), 0) << "stored with notification: the ring follows";
    doc.SetBlankAnswer(doc.FindItemById(Name), 5);
    EXPECT_EQ(doc.GetAnswerById(Name, 5), nullptr) << "only input kinds";
    EXPECT_TRUE(doc.SetFieldDefault(doc.FindItemById(Born), 2));
    EXPECT_EQ(doc.GetAnswerById(Born, 2)->variant().dateValue().days(), Date::today().days());
    EXPECT_FALSE(doc.SetFieldDefault(doc.FindItemById(Note), 2)) << "nothing to store";
}

TEST_F(AnswerAccess, RenumberingTheRepeatTables)
{
    // Repetition 1 of the group has to exist before the tables are numbered.
    ASSERT_TRUE(doc.SetAnswerById(shortValue(1), Children, 1, false));
    doc.RenumberRepeats();
    EXPECT_TRUE(view.tablesValid);
    // The repeated section's paragraph has three fragments: 3 + 2 + 1 entries.
    ASSERT_EQ(view.repeatCounts.size(), 6u);
    EXPECT_EQ(view.repeatIndexes.back().second, 5);
}

// The lookups go through an index of the field tree: it must follow the
// document when its template is read again, and never hand out a field of
// the template before.
TEST_F(AnswerAccess, LookupsFollowTheTemplateWhenTheDocumentIsMadeAgain)
{
    // Looks a field up before the template changes, so an index kept from this call would show up
    // as a wrong result after it.
    ASSERT_NE(doc.FindItemById(Name), nullptr);
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeEmptyTemplate("EMPTY")));
    EXPECT_EQ(doc.FindItemById(Name), nullptr);
    EXPECT_EQ(doc.GetItemAt(0), nullptr);
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeSampleTemplate("OTHER", "Other Will")));
    ASSERT_NE(doc.FindItemById(Hidden), nullptr);
    EXPECT_EQ(doc.FindItemById(Hidden)->GetId(), Hidden);
    // Hidden is the last of the sample's 14 fields in pre-order, hence position 13. Both lookups
    // must give the same object.
    EXPECT_EQ(doc.GetItemAt(13), doc.FindItemById(Hidden));
    EXPECT_TRUE(doc.SetAnswerById(shortValue(1), Hidden, 0, false));
    EXPECT_EQ(word(Hidden, 0), 1);
}

// Works without the fixture, and so without a view. Lookups give null when there are no fields,
// yet setting the default answers still succeeds because having none to set is no failure.
TEST(AnswerAccessEmptyTemplate, NothingToFindNothingStoredButStillMade)
{
    RecordingShell shell;
    CHomelexDoc doc;
    ASSERT_TRUE(newDocumentFrom(doc, shell, writeEmptyTemplate("EMPTY")));
    EXPECT_EQ(doc.FindItemById(1), nullptr);
    EXPECT_EQ(doc.GetItemAt(0), nullptr);
    EXPECT_EQ(doc.FindFirstUnanswered(0), nullptr);
    EXPECT_TRUE(doc.InitDefaultAnswers());
}

} // namespace
