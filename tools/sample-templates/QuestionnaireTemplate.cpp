// The questionnaire of the Document Suggestions Wizard (see
// QuestionnaireTemplate.h).
#include "tools/sample-templates/QuestionnaireTemplate.h"

#include "tools/sample-templates/SampleFieldList.h"
#include "tools/sample-templates/SampleFlow.h"
#include "tools/sample-templates/SamplePage.h"
#include "tools/sample-templates/SampleStyles.h"

#include "interview/testing/RuleProgramBuilder.h"

#include <utility>
#include <vector>

namespace Questionnaire {

namespace {

using Op = RuleOpcode;

// Builds a report template in which four multiple-choice answers decide which suggestions are
// printed. The body is written first, because each suggestion returns the pair of fragments that
// its hidden control field later spans. The fields then go in by their enum numbers, the questions
// supply the texts, and the flow joins them: screen 0 sets the four suggestion fields from the
// choice fields, and screens 1 to 4 ask the questions. The Field and Screen enums tie these steps
// together, so a change to their order must be carried through the functions below.
struct Range {
    CcsiFragment* first = nullptr;
    CcsiFragment* last = nullptr;
};

// One range for each suggestion field, carried from writeBody to writeFields. It only points at
// fragments that the builder made.
struct Report {
    Range will, guardian, note, nothing;
};

// A suggestion: a bold document title and why it may apply, shown only
// while its field is 1.
Range suggestion(TemplateBuilder& b, SampleStyles& styles, CcsiSection* section, const std::string& title,
                 const std::string& why)
{
    Range range;
    CcsiParagraph* heading = b.addParagraph(section);
    range.first = b.addText(heading, title, styles.bold);
    CcsiParagraph* reason = b.addParagraph(section, styles.indented);
    // The range ends in the second paragraph, so hiding it takes away the title and the reason
    // together.
    range.last = b.addText(reason, why);
    return range;
}

Report writeBody(TemplateBuilder& b, SampleStyles& styles)
{
    Report report;
    CcsiSection* section = b.addSection();
    styles.titleLine(section, "DOCUMENT SUGGESTIONS REPORT");
    styles.blankLine(section);
    b.addText(b.addParagraph(section),
              "From your answers to the Document Suggestions Wizard, these documents of "
              "the program may suit your circumstances:");
    styles.blankLine(section);
    report.will = suggestion(b, styles, section, "Simple Will",
                             "You have a family or property. A will says who receives your property and who "
                             "carries out your wishes.");
    report.guardian = suggestion(b, styles, section, "Simple Will: a guardian for your children",
                                 "You have children. In your will you can name the guardian who would raise them if "
                                 "no parent can.");
    report.note = suggestion(b, styles, section, "Promissory Note",
                             "You are lending or borrowing money. A promissory note records the loan and how it is "
                             "repaid, with the payment worked out for you.");
    report.nothing = suggestion(b, styles, section, "No particular document",
                                "Your answers do not point to a particular document. A Simple Will is still a "
                                "sensible document for most adults.");
    // This blank line lies outside the four ranges, so it stays whichever suggestions are hidden.
    styles.blankLine(section);
    b.addText(b.addParagraph(section),
              "This report is a starting point, not legal advice. Choose File New to make "
              "any of these documents.");
    return report;
}

void writeFields(TemplateBuilder& b, const Report& report)
{
    SampleFieldList fields(b);
    // Choice fields get no range: they hold an answer for the rules and switch no text of the
    // report themselves.
    auto choice = [&](Field f, std::uint16_t topic) {
        fields.add(
            SampleFieldList::Control{.number = f, .id = idOf(f), .kind = CcsiField::CheckListKind, .helpTopic = topic});
    };
    // The loops must follow the enum, because SampleFieldList counts up from 0 and throws on a
    // mismatch. With Divorced before Married, field 2 would arrive as field 1.
    for (Field f : {Single, Married, Divorced, Widowed})
        choice(f, MaritalTopic);
    for (Field f : {ChildrenYes, ChildrenNo})
        choice(f, ChildrenTopic);
    for (Field f : {Lending, Borrowing, NoLoan})
        choice(f, LoanTopic);
    for (Field f : {OwnsProperty, NoProperty})
        choice(f, PropertyTopic);
    // No question asks for these fields. The rules on screen 0 assign them, and the range ties the
    // value to the suggestion's text.
    auto shown = [&](Field f, const Range& range) {
        fields.add(SampleFieldList::Control{.number = f,
                                            .id = idOf(f),
                                            .kind = CcsiField::HiddenControlKind,
                                            .rangeStart = range.first,
                                            .rangeEnd = range.last,
                                            .helpTopic = ReportTopic});
    };
    shown(SuggestWill, report.will);
    shown(SuggestGuardian, report.guardian);
    shown(SuggestNote, report.note);
    shown(SuggestNothing, report.nothing);
}

// Each name is the one that writeFlow passes to Ask, and the captions stand in the order of that
// call's fields: the third caption of LOAN, "No", belongs to NoLoan.
void writeQuestions(TemplateBuilder& b)
{
    // The wizard shows the question and takes the captions of its option
    // buttons from the layout text, one per "\n", without the "@".
    b.addQuestionTemplate("MARITAL", "What is your marital status?", {"", "", "", ""},
                          "@Single\\n@Married\\n@Divorced\\n@Widowed", "MRTL");
    b.addQuestionTemplate("CHILDREN", "Do you have children?", {"", ""}, "@Yes\\n@No", "CHLD");
    b.addQuestionTemplate("LOAN", "Are you lending money to someone, or borrowing money from someone?", {"", "", ""},
                          "@Yes, I am lending money\\n@Yes, I am borrowing money\\n@No", "LOAN");
    b.addQuestionTemplate("PROPERTY", "Do you own a home or other valuable property?", {"", ""}, "@Yes\\n@No", "PROP");
}

// Pushes the "or" of the fields' answers (all of them are choice fields
// with an answer from the start).
void pushAnyOf(RuleProgramBuilder& program, const std::vector<Field>& anyOf)
{
    // The list must not be empty, as front() needs an element. One field is pushed alone; three
    // give a, b, Or, c, Or, which leaves a single value for AssignTo.
    program.PushReference(anyOf.front());
    for (std::size_t i = 1; i < anyOf.size(); ++i)
        program.PushReference(anyOf[i]).Op(Op::Or);
}

void writeFlow(TemplateBuilder& b)
{
    FlowTableBuilder flow = flowWithEntryPerField(b, FieldCount);

    RuleProgramBuilder report;
    pushAnyOf(report, {Married, Divorced, Widowed, ChildrenYes, OwnsProperty});
    report.AssignTo(SuggestWill);
    pushAnyOf(report, {ChildrenYes});
    report.AssignTo(SuggestGuardian);
    pushAnyOf(report, {Lending, Borrowing});
    report.AssignTo(SuggestNote);
    // This must follow the two assignments it reads. SuggestGuardian can be left out, because
    // ChildrenYes sets SuggestWill as well. For a single person without children, property or a
    // loan both fields are 0, and 0 equal to 0 sets SuggestNothing to 1. With Lending chosen the
    // "or" gives 1, and SuggestNothing becomes 0.
    pushAnyOf(report, {SuggestWill, SuggestNote});
    report.PushInteger(0).Op(Op::Equal).AssignTo(SuggestNothing);
    // Added first so that it becomes screen 0, ahead of FirstInterviewScreen, which is 1. The
    // question screens then follow in the order of the Screen enum.
    flow.AddScreen(report.Finish());

    flow.AddScreen(RuleProgramBuilder().Ask("MARITAL", {Single, Married, Divorced, Widowed}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("CHILDREN", {ChildrenYes, ChildrenNo}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("LOAN", {Lending, Borrowing, NoLoan}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("PROPERTY", {OwnsProperty, NoProperty}).Finish());

    setSampleFlow(b, flow, FirstInterviewScreen);
}

} // namespace

void build(TemplateBuilder& b)
{
    TemplateBuilder::Identity identity;
    identity.baseName = BaseName;
    identity.title = "Document Suggestions Report";
    identity.categoryCode = CategoryCode;
    identity.description = "@S{12}@BDocument Suggestions@b@S{0}\r\n"
                           "Answer a few questions about your family and circumstances, and get a report of the "
                           "documents that may apply to you.";
    identity.helpFile = HelpFile;
    identity.helpContext = ReportTopic;
    setIdentityAndInchMargins(b, identity);

    SampleStyles styles(b);
    Report report = writeBody(b, styles);
    writeFields(b, report);
    writeQuestions(b);
    writeFlow(b);
}

} // namespace Questionnaire
