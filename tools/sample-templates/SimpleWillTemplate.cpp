// The sample simple will (see SimpleWillTemplate.h).
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "tools/sample-templates/GuardedRules.h"
#include "tools/sample-templates/SampleFieldList.h"
#include "tools/sample-templates/SampleFlow.h"
#include "tools/sample-templates/SamplePage.h"
#include "tools/sample-templates/SampleStyles.h"

#include "interview/testing/RuleProgramBuilder.h"

#include <string>

namespace SimpleWill {

namespace {

using namespace GuardedRules;
using Op = RuleOpcode;

// Builds a will template, either the general one or a state's, through the shared path of
// buildWill. writeBody lays out the text and records its fragments, writeFields binds answers and
// conditional ranges to them, writeQuestions supplies the texts of the screens, and writeFlow adds
// the rules that evaluate and ask. The field numbers run through all of it: they index the
// recorded entries, fix the order in which fields are added and name the operands of the rules.
// The two public build functions differ in the identity they fill in and the governing state they
// pass on.
struct BodyNodes {
    // Indexed by field number. It stays null for the fields that print no answer of their own:
    // SpouseClause, HasChildren, Children and GuardianClause.
    CcsiEntryFragment* at[FieldCount] = {};
    // The ranges of the control fields: first and last fragment.
    CcsiFragment* spouseFirst = nullptr;
    CcsiFragment* spouseLast = nullptr;
    CcsiFragment* childrenIntroFirst = nullptr;
    CcsiFragment* childrenIntroLast = nullptr;
    CcsiFragment* childFirst = nullptr;
    CcsiFragment* childLast = nullptr;
    CcsiFragment* guardianFirst = nullptr;
    CcsiFragment* guardianLast = nullptr;
};

BodyNodes writeBody(TemplateBuilder& b, SampleStyles& styles, const char* governingState)
{
    BodyNodes nodes;
    CcsiSection* opening = b.addSection();
    styles.titleLine(opening, "LAST WILL AND TESTAMENT");
    CcsiParagraph* of = b.addParagraph(opening, styles.title);
    b.addText(of, "OF ", styles.titleChars);
    nodes.at[TestatorName] = b.addEntry(of, styles.titleChars);
    styles.blankLine(opening);

    CcsiParagraph* declaration = b.addParagraph(opening);
    b.addText(declaration, "I, the testator named above, of the City of ");
    nodes.at[TestatorCity] = b.addEntry(declaration);
    b.addText(declaration, ", State of ");
    nodes.at[TestatorState] = b.addEntry(declaration);
    b.addText(declaration,
              ", being of sound mind, declare this to be my Last Will and Testament. I revoke all wills "
              "and codicils that I have made before.");
    // The general will passes null and never gets this paragraph in its template, unlike the
    // spouse and guardian passages, which are present and switched by a field. The std::string at
    // the start is needed for the + to join text, as two character pointers cannot be added.
    if (governingState != nullptr) {
        b.addText(b.addParagraph(opening),
                  std::string("This will is made under, and is to be read by, the laws of "
                              "the State of ")
                      + governingState + ".");
    }
    styles.blankLine(opening);

    b.addText(b.addParagraph(opening), "MY FAMILY", styles.bold);
    CcsiParagraph* married = b.addParagraph(opening);
    nodes.spouseFirst = b.addText(married, "I am married to ");
    nodes.at[SpouseName] = b.addEntry(married);
    // The range ends at the full stop, so the whole sentence goes when there is no spouse, and not
    // just the name.
    nodes.spouseLast = b.addText(married, ".");
    CcsiParagraph* childrenIntro = b.addParagraph(opening);
    nodes.childrenIntroFirst = b.addText(childrenIntro, "I have the following children:");
    // The intro is a single run, so its range begins and ends at the same fragment.
    nodes.childrenIntroLast = nodes.childrenIntroFirst;

    // One paragraph per child; the run is left out while a child has no
    // answers.
    CcsiSection* children = b.addSection(1);
    CcsiParagraph* child = b.addParagraph(children, styles.indented);
    nodes.at[ChildNumber] = b.addEntry(child, styles.hideWhenEmpty);
    // The repeated range runs from the number to the birth date and takes in the two literal runs
    // between them, so each child brings its own punctuation: number, full stop, name, ", born "
    // and date.
    nodes.childFirst = nodes.at[ChildNumber];
    b.addText(child, ". ", styles.hideWhenEmpty);
    nodes.at[ChildName] = b.addEntry(child, styles.hideWhenEmpty);
    // The literal runs need the hiding style as much as the entries do. In a plain style this one
    // would leave ", born" standing for a child without answers.
    b.addText(child, ", born ", styles.hideWhenEmpty);
    nodes.at[ChildBorn] = b.addEntry(child, styles.hideWhenEmpty);
    nodes.childLast = nodes.at[ChildBorn];

    CcsiSection* gifts = b.addSection();
    styles.blankLine(gifts);
    b.addText(b.addParagraph(gifts), "GIFT OF MY PROPERTY", styles.bold);
    CcsiParagraph* gift = b.addParagraph(gifts);
    b.addText(gift, "I give all of my property, wherever it is, to ");
    nodes.at[PrimaryBeneficiary] = b.addEntry(gift);
    b.addText(gift, ". If that beneficiary does not survive me by thirty days, I give all of my property to ");
    nodes.at[AlternateBeneficiary] = b.addEntry(gift);
    b.addText(gift, ".");
    styles.blankLine(gifts);

    // The guardian's heading, paragraph and blank line are left out
    // together when there are no children.
    nodes.guardianFirst = b.addText(b.addParagraph(gifts), "GUARDIAN", styles.bold);
    CcsiParagraph* guardian = b.addParagraph(gifts);
    b.addText(guardian, "If a guardian is needed for any child of mine who is a minor, I appoint ");
    nodes.at[GuardianName] = b.addEntry(guardian);
    b.addText(guardian, " as guardian of that child.");
    // Written with addText and not with blankLine, because blankLine returns nothing and the range
    // needs this fragment as its end.
    nodes.guardianLast = b.addText(b.addParagraph(gifts), " ");

    b.addText(b.addParagraph(gifts), "EXECUTOR", styles.bold);
    CcsiParagraph* executor = b.addParagraph(gifts);
    b.addText(executor, "I appoint ");
    nodes.at[ExecutorName] = b.addEntry(executor);
    b.addText(executor, " as executor of this will. If that person cannot or will not serve, I appoint ");
    nodes.at[AlternateExecutor] = b.addEntry(executor);
    b.addText(executor, " as executor. No bond shall be required of any executor named here.");
    styles.blankLine(gifts);

    CcsiParagraph* signing = b.addParagraph(gifts);
    b.addText(signing, "I sign this will on ");
    nodes.at[SigningDate] = b.addEntry(signing);
    b.addText(signing, " at ");
    nodes.at[SigningCity] = b.addEntry(signing);
    b.addText(signing,
              ", in the presence of the witnesses below, who sign at my request, in my presence and in the "
              "presence of each other.");
    styles.blankLine(gifts);
    styles.blankLine(gifts);
    b.addText(b.addParagraph(gifts), "______________________________, Testator");
    styles.blankLine(gifts);
    b.addText(b.addParagraph(gifts), "______________________________, Witness");
    styles.blankLine(gifts);
    b.addText(b.addParagraph(gifts), "______________________________, Witness");
    return nodes;
}

void writeFields(TemplateBuilder& b, const BodyNodes& nodes)
{
    // The numbers must arrive without gaps, from 0 for TestatorName. The members of a group come
    // directly after it, so ChildNumber, ChildName and ChildBorn follow Children, and GuardianName
    // returns to the top level.
    SampleFieldList fields(b);
    // Adds a text field at the entry that writeBody recorded under the same number. The bare
    // braces pick the Entry overload, as it is the one whose struct has a width. Fields of another
    // kind or width are written out below.
    auto text = [&](Field f, std::uint16_t topic, CcsiField* group = nullptr, std::uint16_t flags = 0) {
        fields.add({.number = f,
                    .id = idOf(f),
                    .kind = CcsiField::TextKind,
                    .shownAt = nodes.at[f],
                    .width = 30,
                    .helpTopic = topic,
                    .flags = flags,
                    .group = group});
    };
    // What a will cannot do without is required: the verify pass asks for
    // it again.
    constexpr std::uint16_t required = CcsiField::answerRequired;
    text(TestatorName, TestatorTopic, nullptr, required);
    text(TestatorCity, TestatorTopic, nullptr, required);
    text(TestatorState, TestatorTopic, nullptr, required);
    // Left optional, because an empty name is how the user says that there is no spouse.
    text(SpouseName, SpouseTopic);
    // No question asks for this field. The evaluation screen sets it from SpouseName.
    fields.add(SampleFieldList::Control{.number = SpouseClause,
                                        .id = idOf(SpouseClause),
                                        .kind = CcsiField::HiddenControlKind,
                                        .rangeStart = nodes.spouseFirst,
                                        .rangeEnd = nodes.spouseLast});
    // A single field carries the yes or no. Its own range switches the intro sentence, and the
    // evaluation screen copies its answer to GuardianClause for the guardian passage.
    fields.add(SampleFieldList::Control{.number = HasChildren,
                                        .id = idOf(HasChildren),
                                        .kind = CcsiField::CheckListKind,
                                        .rangeStart = nodes.childrenIntroFirst,
                                        .rangeEnd = nodes.childrenIntroLast,
                                        .helpTopic = ChildrenTopic});
    // Entry 0 of the group is there from the start, so that the first
    // child's paragraph shows as soon as it has answers.
    CcsiControlField* children = fields.add(SampleFieldList::Control{.number = Children,
                                                                     .id = idOf(Children),
                                                                     .kind = CcsiField::RepeatGroupKind,
                                                                     .valueFormat = 1,
                                                                     .rangeStart = nodes.childFirst,
                                                                     .rangeEnd = nodes.childLast,
                                                                     .helpTopic = ChildTopic});
    // A member of the group that no screen asks for: the CHILD question covers the name and the
    // birth date, and the evaluation screen fills in the number.
    text(ChildNumber, 0, children);
    text(ChildName, ChildTopic, children);
    fields.add({.number = ChildBorn,
                .id = idOf(ChildBorn),
                .kind = CcsiField::DateKind,
                .shownAt = nodes.at[ChildBorn],
                .width = 10,
                .helpTopic = ChildTopic,
                .group = children});
    // Left optional, because its screen asks only while HasChildren is chosen. A required entry
    // would stay pending for a testator without children, who has no way to answer it.
    text(GuardianName, GuardianTopic);
    fields.add(SampleFieldList::Control{.number = GuardianClause,
                                        .id = idOf(GuardianClause),
                                        .kind = CcsiField::HiddenControlKind,
                                        .rangeStart = nodes.guardianFirst,
                                        .rangeEnd = nodes.guardianLast});
    text(PrimaryBeneficiary, BeneficiaryTopic, nullptr, required);
    text(AlternateBeneficiary, BeneficiaryTopic);
    text(ExecutorName, ExecutorTopic, nullptr, required);
    text(AlternateExecutor, ExecutorTopic);
    // It starts with the default text TODAY but is still required, so its flow entry begins
    // pending like that of a field without a default.
    fields.add({.number = SigningDate,
                .id = idOf(SigningDate),
                .kind = CcsiField::DateKind,
                .shownAt = nodes.at[SigningDate],
                .defaultText = "TODAY",
                .width = 10,
                .helpTopic = SigningTopic,
                .flags = required});
    // This is the eighteenth field, number 17. FieldCount has to agree with that, since writeFlow
    // makes one flow entry for each number below it.
    text(SigningCity, SigningTopic, nullptr, required);
}

void writeQuestions(TemplateBuilder& b)
{
    // The help texts, the "@" marks and the fields in the matching Ask call go together by
    // position: here the second of each is the city. A change to one of the three lists has to be
    // made in the others.
    b.addQuestionTemplate("TESTATOR", "Who is making this will?",
                          {"Type your full legal name as you want it to appear in the will. [HELP]",
                           "The city or town where you live. [HELP]", "The state where you live. [HELP]"},
                          "Your full name: @\\nCity: @\\nState: @", "TSTR");
    b.addQuestionTemplate("SPOUSE", "Are you married?",
                          {"Type your spouse's full name. Leave it empty when you are not married. [HELP]"},
                          "Your spouse's full name: @", "SPSE");
    // Here two "@" marks and one help text serve the single field HasChildren. The questionnaire
    // does it differently and gives each option a field of its own.
    b.addQuestionTemplate("CHILDREN", "Do you have any children?",
                          {"Choose Yes to name each of your children in the will. [HELP][NO]The will then names no "
                           "children and no guardian. [HELP]"},
                          "@ Yes\\n@ No", "CHLD");
    // Two marks for the two fields that are asked. ChildNumber is in the same group but has no
    // place on this screen.
    b.addQuestionTemplate("CHILD", "Tell us about your child.",
                          {"Type the child's full name. Leave the screen empty when you have named all of your "
                           "children. [HELP]",
                           "The child's date of birth. [HELP]"},
                          "Child's full name: @\\nDate of birth: @", "CHLA");
    b.addQuestionTemplate("GUARDIAN", "Who should care for your minor children?",
                          {"The guardian raises any child of yours who is still a minor if no parent can. [HELP]"},
                          "Guardian's full name: @", "GRDN");
    b.addQuestionTemplate("BENEFICIARY", "Who should receive your property?",
                          {"The person who receives everything you leave. [HELP]",
                           "The person who receives your property if the first one does not survive you. [HELP]"},
                          "Beneficiary: @\\nAlternate beneficiary: @", "BNFY");
    b.addQuestionTemplate("EXECUTOR", "Who should carry out your will?",
                          {"The executor gathers your property, pays your debts and hands out what is left. [HELP]",
                           "The person who serves if your first choice cannot. [HELP]"},
                          "Executor: @\\nAlternate executor: @", "EXEC");
    b.addQuestionTemplate("SIGNING", "When and where will you sign this will?",
                          {"The date on which you sign the will before your witnesses. [HELP]",
                           "The city where you sign the will. [HELP]"},
                          "Date of signing: @\\nCity of signing: @", "SIGN");
}

void writeFlow(TemplateBuilder& b)
{
    // This must run after writeFields, whose required flags it reads. TestatorName is required, so
    // entry 0 starts at 1; SpouseName is not, so entry 3 starts at 0. Run earlier, it would find
    // no fields and leave every entry at 0.
    FlowTableBuilder flow = flowWithEntryPerField(b, FieldCount);

    RuleProgramBuilder evaluation;
    // The comparison gives 1 when a name is present and 0 when it is empty, and that value
    // switches the sentence. The clause is worked out anew at each evaluation, so clearing the
    // name takes the sentence out again.
    evaluation.PushReference(SpouseName).PushText("").Op(Op::NotEqual).AssignTo(SpouseClause);
    // A plain copy of the answer. It needs a field of its own because a control field spans one
    // range, and that of HasChildren is already used for the children's intro.
    evaluation.PushReference(HasChildren).AssignTo(GuardianClause);
    // The children are numbered once the first one is named.
    IfAll(evaluation, "numbers", {HasText(ChildName)}, [](RuleProgramBuilder& p) {
        p.PushReference(ChildNumber).PushInteger(1).Op(Op::Figures).Op(Op::NumberEntries);
    });
    // Added first and without triggers, so it takes index 0, ahead of the interview. Another
    // evaluation screen would move the questions on by one, and FirstInterviewScreen would have to
    // move with them.
    flow.AddScreen(evaluation.Finish());

    addScreen(flow, RuleProgramBuilder().Ask("TESTATOR", {TestatorName, TestatorCity, TestatorState}).Finish(),
              {TestatorName, TestatorCity, TestatorState});
    addScreen(flow, RuleProgramBuilder().Ask("SPOUSE", {SpouseName}).Finish(), {SpouseName});
    addScreen(flow, RuleProgramBuilder().Ask("CHILDREN", {HasChildren}).Finish(), {HasChildren});
    // Builds a program whose body is guarded by HasChildren. The screens are in the table whatever
    // the answer, so a No does not shift the screen numbers; the guarded programs then skip their
    // bodies.
    auto withChildren = [](const std::string& name, const std::function<void(RuleProgramBuilder&)>& body) {
        RuleProgramBuilder program;
        IfAll(program, name, {IsChosen(HasChildren)}, body);
        return program.Finish();
    };
    // The group's steps go with its members.
    const std::vector<std::uint16_t> child = {ChildName, ChildBorn};
    // The start, child and end screens form the loop over the children: a step forward, the
    // question, and a step back. They share one guard, so without children none of the three does
    // its part, and they share one trigger list, so a pending member concerns the whole loop.
    addScreen(flow, withChildren("start", [](RuleProgramBuilder& p) { p.Op(Op::StepForward); }), child);
    addScreen(flow,
              withChildren("child",
                           [](RuleProgramBuilder& p) {
                               // The order here is that of the marks in the CHILD question: name
                               // first, then date of birth.
                               p.Ask("CHILD", {ChildName, ChildBorn});
                           }),
              child);
    // The number pushed is how far StepBack goes, so it depends on how many screens the loop has.
    // Adding or removing a screen between the start and this one means checking ScreensPerChild
    // too.
    addScreen(flow, withChildren("end", [](RuleProgramBuilder& p) { p.PushInteger(ScreensPerChild).Op(Op::StepBack); }),
              child);
    // It has the guard of the loop but stands after it, with its own field as the trigger and not
    // the members of the group.
    addScreen(flow, withChildren("guardian", [](RuleProgramBuilder& p) { p.Ask("GUARDIAN", {GuardianName}); }),
              {GuardianName});
    addScreen(flow, RuleProgramBuilder().Ask("BENEFICIARY", {PrimaryBeneficiary, AlternateBeneficiary}).Finish(),
              {PrimaryBeneficiary, AlternateBeneficiary});
    addScreen(flow, RuleProgramBuilder().Ask("EXECUTOR", {ExecutorName, AlternateExecutor}).Finish(),
              {ExecutorName, AlternateExecutor});
    addScreen(flow, RuleProgramBuilder().Ask("SIGNING", {SigningDate, SigningCity}).Finish(),
              {SigningDate, SigningCity});

    // By now the screens must all be in the flow, because this call builds the table and hands it
    // to the template.
    setSampleFlow(b, flow, FirstInterviewScreen);
}

// The general will and the state forms both come through here, so a change to the body, fields,
// questions or rules reaches all of them.
void buildWill(TemplateBuilder& b, const TemplateBuilder::Identity& identity, const char* governingState)
{
    setIdentityAndInchMargins(b, identity);
    // The questionnaire does not make this call. It belongs with the required flags set in
    // writeFields, which mark the answers that the checks are about.
    askForCompleteAnswers(b);
    SampleStyles styles(b);
    // The nodes point into the template that b is building, so they are only of use to writeFields
    // on the same builder, and only after the body is written.
    BodyNodes nodes = writeBody(b, styles, governingState);
    writeFields(b, nodes);
    writeQuestions(b);
    writeFlow(b);
}

} // namespace

void build(TemplateBuilder& b)
{
    TemplateBuilder::Identity identity;
    identity.baseName = BaseName;
    identity.title = "Simple Will";
    identity.categoryCode = CategoryCode;
    // The codes that change the title's look are undone before the plain text begins: "@b" ends
    // "@B", and "@S{0}" follows "@S{12}".
    identity.description = "@S{12}@BSimple Will@b@S{0}\r\n"
                           "A will for one person: who receives your property, who cares for your minor children "
                           "and who carries out the will.\r\n"
                           "@I{12}@IGood for:@i a single person or a married couple, each with a will of their own.";
    identity.helpFile = HelpFile;
    identity.helpContext = SigningInstructionsTopic;
    // The null stands for no governing state and keeps the governing-law paragraph out.
    buildWill(b, identity, nullptr);
}

// A new row here is enough to ship another state's form, as the sample set makes one template from
// each row. The vector is static and must stay so, because that list keeps references to its
// elements.
const std::vector<StateForm>& stateForms()
{
    static const std::vector<StateForm> forms = {
        {"WILLCA.CSI", "WILLCA", "California"},
        {"WILLNY.CSI", "WILLNY", "New York"},
        {"WILLTX.CSI", "WILLTX", "Texas"},
    };
    return forms;
}

void buildStateForm(TemplateBuilder& b, const StateForm& form)
{
    TemplateBuilder::Identity identity;
    identity.baseName = form.baseName;
    identity.title = StateFormTitle;
    // The state forms share one title, so the variant name is what tells them apart within it.
    identity.variantName = form.state;
    identity.categoryCode = CategoryCode;
    // The text colour set for the title goes back to 0 0 0 before the sentence that follows, which
    // would otherwise be coloured too. As in writeBody, the leading std::string makes the + join
    // text.
    identity.description = std::string("@S{12}@B@TC{0 0 128}") + StateFormTitle + "@TC{0 0 0}@b@S{0}\r\n"
        + "The simple will written for the laws of the State of " + form.state
        + ": the same questions, with the state's own governing-law clause.\r\n"
        + "@C@IChoose the state where you live.@i@c";
    identity.helpFile = HelpFile;
    identity.helpContext = SigningInstructionsTopic;
    // The state's name goes unchanged into both the description and the will itself, so it has to
    // read well after "the State of".
    buildWill(b, identity, form.state);
}

} // namespace SimpleWill
