// Screens the samples do not have, on a template made here: an intro
// before its question, person fields filled from the address store and a
// new person added to it, a check list of several choice fields and a
// masked telephone number.

#include "PanelFixture.h"

#include "document/CPIStore.h"
#include "interview/testing/FlowTableBuilder.h"
#include "interview/testing/RuleProgramBuilder.h"
#include "interview/panel/C3DListEdit.h"
#include "interview/panel/CChoiceListBox.h"
#include "interview/panel/CHXComboList.h"
#include "interview/panel/CPicEdit.h"
#include "interview/panel/CQuestionLabel.h"
#include "model/CcsiPiEntryField.h"
#include "tools/template-builder/TemplateBuilder.h"

namespace {

using namespace paneltest;

// Field numbers, in the field tree's order.
enum Field : std::uint16_t { Person, City, Phone, Single, Married, Widowed, FieldCount };
// Template, flow and answer lookups all get their ids here, so the enum and the ids stay in step:
// Person is 3001 and Widowed, number 5, is 3006.
constexpr std::uint32_t idOf(Field field)
{
    return 3001u + field;
}

// Builds the template in memory, writes it into the folder and returns its path. Fields are added
// in enum order, since the flow's Ask calls name them by field number while the template knows
// them by id. A failed write is reported with EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::filesystem::path writeCustomTemplate(const std::filesystem::path& folder)
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = "CUSTOM";
    identity.title = "Custom Screens";
    b.setIdentity(identity);
    CcsiSection* section = b.addSection();
    CcsiParagraph* paragraph = b.addParagraph(section);
    CcsiPiEntryField* person = b.addPersonalField(nullptr, idOf(Person), 0, b.addEntry(paragraph), 0x3001);
    CcsiPiEntryField* city = b.addPersonalField(nullptr, idOf(City), 0, b.addEntry(paragraph), 0x3A27);
    CcsiPiEntryField* phone = b.addPersonalField(nullptr, idOf(Phone), 5, b.addEntry(paragraph), 0x3A1A);
    // The links close a ring, person to city to phone and back to person, so each of the three can
    // be reached from the others.
    person->SetLinkedField(city);
    city->SetLinkedField(phone);
    phone->SetLinkedField(person);
    for (Field f : {Single, Married, Widowed})
        b.addControlField(nullptr, idOf(f), CcsiField::CheckListKind, 0, nullptr, nullptr);
    // The text before [DIALOG] becomes the heading of the question, the text after it the intro
    // screen.
    b.addQuestionTemplate("PERSON", "Who is the buyer?[DIALOG]Before the questions: the buyer is the person who pays.",
                          {"The buyer's name. [HELP]", "The buyer's city.", "The buyer's telephone."},
                          "Buyer: @\\nCity: @\\nTelephone: @");
    b.addQuestionTemplate("STATUS", "Which of these apply?", {"Single.", "Married.", "Widowed."},
                          "@Single\\n@Married\\n@Widowed\\n");
    FlowTableBuilder flow;
    // One flow entry for each field number, six in all, each without a rule.
    for (std::uint16_t n = 0; n < FieldCount; ++n)
        flow.AddEntry({}, 0);
    // Screen 0 asks nothing. The interview starts at screen 1, PERSON, and goes on to screen 2,
    // STATUS.
    flow.AddScreen(RuleProgramBuilder().Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("PERSON", {Person, City, Phone}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("STATUS", {Single, Married, Widowed}).Finish());
    flow.SetFirstScreen(1);
    FlowTable table = flow.Build();
    b.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
    const std::filesystem::path path = folder / "CUSTOM.CSI";
    EXPECT_TRUE(platform::isSuccess(b.writeFile(path)));
    return path;
}

class CustomScreens : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // One person in the address store.
        CPIStore store;
        // The person is stored before the interview opens, so the drop list has an entry to offer.
        ASSERT_TRUE(store.Open());
        CPIRecord record;
        record.Clear();
        record.Set(CPIRecord::City, "Springfield");
        record.Set(CPIRecord::Phone1, "5551234567");
        ASSERT_NE(store.AddPerson("John Smith", record), nullptr);
        store.Close();
        const std::filesystem::path path = writeCustomTemplate(folder.path() / "CSI");
        // The name has to be pending before onFileNew, which is given no file itself.
        ASSERT_TRUE(CHomelexDoc::SetPendingFileName(path.string()));
        app->onFileNew();
        // The two controls are the Yes and No of the checklist offer. Keys sent before they exist
        // would be lost, so the wait comes first; then Tab goes to No, Space picks it and Next
        // leaves the offer.
        ASSERT_TRUE(uitest::waitFor([this] { return panel().GetAnswerControlCount() == 2; }));
        tab();
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        next();
    }

    // Reads the answer at repeat index 0. "(none)" means no answer is stored, which keeps it apart
    // from an empty text.
    std::string answer(Field field)
    {
        auto stored = document()->GetAnswerById(idOf(field), 0);
        return stored ? stored->variant().toString().value_or("") : "(none)";
    }
};

TEST_F(CustomScreens, TheIntroComesFirstAndPickingAPersonFillsTheRing)
{
    // The intro, then the question; Back on the question shows the intro
    // again.
    ASSERT_EQ(panel().GetState(), CInterviewBar::Intro);
    EXPECT_EQ(panel().GetLabel(0)->text(), "Before the questions: the buyer is the person who pays.");
    next();
    ASSERT_EQ(question(), "PERSON");
    EXPECT_EQ(panel().GetHeading(), "Who is the buyer?");
    ASSERT_EQ(panel().GetAnswerControlCount(), 3u);
    auto* person = dynamic_cast<C3DListEdit*>(panel().GetAnswerControl(0));
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(person->m_bPersonList);
    EXPECT_TRUE(person->m_bListEnabled);
    auto* phone = dynamic_cast<CPicEdit*>(panel().GetAnswerControl(2));
    ASSERT_NE(phone, nullptr);

    // Alt+Down opens the persons; Enter picks: the ring's fields are filled
    // and stored.
    person->setFocus();
    // The focus change has to be handled before the keys are sent.
    uitest::processEvents();
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(person->IsDropListOpen());
    // John Smith is the only person added, so Enter picks him without moving in the list.
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(person->IsDropListOpen());
    EXPECT_EQ(person->text(), "John Smith");
    EXPECT_EQ(panel().GetAnswerControl(1)->window().text(), "Springfield");
    // The mask shows only in the control: "(555) 123-4567" on screen is stored as the ten digits
    // 5551234567.
    EXPECT_EQ(phone->text(), "(555) 123-4567");
    EXPECT_EQ(answer(City), "Springfield");
    EXPECT_EQ(answer(Phone), "5551234567");

    // A person the store does not know is added with the ring's answers
    // when Next commits the screen.
    selectAll();
    type("Jane Doe");
    tab();
    selectAll();
    type("Shelbyville");
    next();
    ASSERT_EQ(question(), "STATUS");
    std::vector<std::string> names;
    std::vector<std::uint16_t> numbers;
    CPIStore store;
    ASSERT_TRUE(store.FillStringList(names, numbers));
    EXPECT_NE(std::find(names.begin(), names.end(), "Jane Doe"), names.end());
}

TEST_F(CustomScreens, AChecklistOfChoiceFieldsStoresEachItem)
{
    next(); // past the intro
    next(); // the person screen, left empty
    ASSERT_EQ(question(), "STATUS");
    // Three fields share one list control, so the count is 1 here and the list holds the three
    // rows.
    ASSERT_EQ(panel().GetAnswerControlCount(), 1u);
    auto* list = dynamic_cast<CChoiceListBox*>(panel().GetAnswerControl(0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(1), "Married");
    list->setFocus();
    uitest::processEvents();
    // Space ticks row 0, two Downs pass row 1 and the second Space ticks row 2. The help text then
    // belongs to the row reached last.
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(panel().GetHelpText(), "Widowed.");
    next();
    EXPECT_EQ(panel().GetState(), CInterviewBar::Finished);
    // Gives -1 for a missing answer or one that is no 16-bit number, so the 0 expected for Married
    // shows that an unticked row is stored too.
    auto value = [this](Field f) {
        auto stored = document()->GetAnswerById(idOf(f), 0);
        return stored ? stored->variant().toInt16().value_or(-1) : -1;
    };
    EXPECT_EQ(value(Single), 1);
    EXPECT_EQ(value(Married), 0);
    EXPECT_EQ(value(Widowed), 1);
}

} // namespace
