// The sample promissory note (see PromissoryNoteTemplate.h).
#include "tools/sample-templates/PromissoryNoteTemplate.h"

#include "tools/sample-templates/GuardedRules.h"
#include "tools/sample-templates/SampleFieldList.h"
#include "tools/sample-templates/SampleFlow.h"
#include "tools/sample-templates/SamplePage.h"
#include "tools/sample-templates/SampleStyles.h"

#include "interview/testing/RuleProgramBuilder.h"

namespace PromissoryNote {

namespace {

using namespace GuardedRules;
using Op = RuleOpcode;

// One slot per field, indexed by Field. A slot stays null for a field without a place in the text,
// such as Frequency or DownPayment.
struct BodyNodes {
    CcsiEntryFragment* at[FieldCount] = {};
};

BodyNodes writeBody(TemplateBuilder& b, SampleStyles& styles)
{
    // The order of the calls is the reading order of the note. writeFields() later ties the fields
    // to the nodes stored here, so a field that is to appear in the text needs its entry first.
    BodyNodes nodes;
    CcsiSection* note = b.addSection();
    styles.titleLine(note, "PROMISSORY NOTE");
    styles.blankLine(note);

    CcsiParagraph* dated = b.addParagraph(note);
    b.addText(dated, "Date: ");
    nodes.at[NoteDate] = b.addEntry(dated);
    styles.blankLine(note);

    CcsiParagraph* promise = b.addParagraph(note);
    b.addText(promise, "FOR VALUE RECEIVED, ");
    nodes.at[Borrower] = b.addEntry(promise);
    b.addText(promise, " (the \"Borrower\") promises to pay to the order of ");
    nodes.at[Lender] = b.addEntry(promise);
    b.addText(promise, " (the \"Lender\") the principal sum of ");
    nodes.at[PrincipalWords] = b.addEntry(promise);
    b.addText(promise, " Dollars ($");
    nodes.at[Principal] = b.addEntry(promise);
    b.addText(promise, "), with interest on the unpaid balance at the rate of ");
    nodes.at[Rate] = b.addEntry(promise);
    b.addText(promise, " percent per year.");
    styles.blankLine(note);

    CcsiParagraph* payments = b.addParagraph(note);
    b.addText(payments, "The Borrower shall repay this note in ");
    nodes.at[PaymentCount] = b.addEntry(payments);
    b.addText(payments, " ");
    // Frequency itself has no entry; its lower-case copy stands here, so that 12 and MONTHLY read
    // "12 monthly installments".
    nodes.at[FrequencyWord] = b.addEntry(payments);
    b.addText(payments, " installments of $");
    nodes.at[Payment] = b.addEntry(payments);
    b.addText(payments, " each, beginning on ");
    nodes.at[FirstPaymentDate] = b.addEntry(payments);
    b.addText(payments, ". The last installment is due on ");
    nodes.at[LastPaymentDate] = b.addEntry(payments);
    b.addText(payments, ", when all principal and interest then unpaid shall be paid in full.");
    styles.blankLine(note);

    CcsiParagraph* terms = b.addParagraph(note);
    b.addText(terms,
              "The Borrower may prepay all or part of this note at any time without penalty. If an installment "
              "is more than fifteen days late, the Lender may declare the whole unpaid balance due at once. "
              "The Borrower shall pay the Lender's reasonable costs of collecting any amount due under this "
              "note.");
    styles.blankLine(note);
    styles.blankLine(note);

    // A signature line for each party, the party's name under it.
    auto signatureBlock = [&](Field signs, const char* role) {
        b.addText(b.addParagraph(note), "______________________________");
        CcsiParagraph* signer = b.addParagraph(note);
        // A field has one slot in nodes.at, and the party's name already uses its own in the
        // promise above. The signature therefore takes a second field, to which the evaluation
        // screen copies the name.
        nodes.at[signs] = b.addEntry(signer);
        b.addText(signer, role);
    };
    signatureBlock(BorrowerSigns, ", Borrower");
    styles.blankLine(note);
    styles.blankLine(note);
    signatureBlock(LenderSigns, ", Lender");
    return nodes;
}

void writeFields(TemplateBuilder& b, const BodyNodes& nodes)
{
    // Fields are added in the order of the Field enum. The rule programs address a field by its
    // place in the tree, so one inserted here out of step would shift the numbers after it.
    SampleFieldList fields(b);
    auto text = [&](Field f, std::uint16_t topic, std::uint16_t width = 30, std::uint16_t flags = 0) {
        fields.add({.number = f,
                    .id = idOf(f),
                    .kind = CcsiField::TextKind,
                    .shownAt = nodes.at[f],
                    .width = width,
                    .helpTopic = topic,
                    .flags = flags});
    };
    text(Lender, PartiesTopic, 30, CcsiField::answerRequired);
    text(Borrower, PartiesTopic, 30, CcsiField::answerRequired);
    fields.add({.number = Principal,
                .id = idOf(Principal),
                .kind = CcsiField::AmountKind,
                .shownAt = nodes.at[Principal],
                .width = 12,
                .decimals = 2,
                .helpTopic = LoanTopic,
                .flags = CcsiField::answerRequired});
    fields.add({.number = Rate,
                .id = idOf(Rate),
                .kind = CcsiField::PercentKind,
                .shownAt = nodes.at[Rate],
                .defaultText = "8",
                .width = 7,
                .decimals = 2,
                .helpTopic = LoanTopic});
    fields.add({.number = PaymentCount,
                .id = idOf(PaymentCount),
                .kind = CcsiField::AmountKind,
                .shownAt = nodes.at[PaymentCount],
                .defaultText = "12",
                .width = 5,
                .decimals = 0,
                .helpTopic = LoanTopic});
    // For a pick list, decimals carries the number of the list and not a count of places. The
    // default is spelled as an item of that list, which is flagged as closed; renaming the item
    // means changing the default too.
    fields.add({.number = Frequency,
                .id = idOf(Frequency),
                .kind = CcsiField::PickListKind,
                .defaultText = "MONTHLY",
                .width = 14,
                .decimals = FrequencyList,
                .helpTopic = LoanTopic,
                .flags = CcsiField::closedPickList});
    fields.add({.number = NoteDate,
                .id = idOf(NoteDate),
                .kind = CcsiField::DateKind,
                .shownAt = nodes.at[NoteDate],
                .defaultText = "TODAY",
                .width = 10,
                .helpTopic = DatesTopic});
    fields.add({.number = FirstPaymentDate,
                .id = idOf(FirstPaymentDate),
                .kind = CcsiField::DateKind,
                .shownAt = nodes.at[FirstPaymentDate],
                .width = 10,
                .helpTopic = DatesTopic,
                .flags = CcsiField::answerRequired});
    // This has no place in the text: the answer goes to the server as an argument of the print
    // call.
    fields.add(SampleFieldList::Control{.number = PrintSchedule,
                                        .id = idOf(PrintSchedule),
                                        .kind = CcsiField::CheckListKind,
                                        .helpTopic = ScheduleTopic});
    // PaymentAmnt takes this field and the next two as arguments, though no screen asks for them.
    // The default of "0" gives the two amounts a value to pass.
    fields.add({.number = DownPayment,
                .id = idOf(DownPayment),
                .kind = CcsiField::AmountKind,
                .defaultText = "0",
                .width = 12,
                .decimals = 2});
    fields.add({.number = FinalAmount,
                .id = idOf(FinalAmount),
                .kind = CcsiField::AmountKind,
                .defaultText = "0",
                .width = 12,
                .decimals = 2});
    fields.add(
        SampleFieldList::Control{.number = OnePeriod, .id = idOf(OnePeriod), .kind = CcsiField::HiddenControlKind});
    // Not asked and without a default: the program of the dates screen assigns it, and skips that
    // while the loan's figures are incomplete.
    fields.add({.number = Payment,
                .id = idOf(Payment),
                .kind = CcsiField::AmountKind,
                .shownAt = nodes.at[Payment],
                .width = 12,
                .decimals = 2});
    // The number of payments after the first: 11 for a PaymentCount of 12. It has no place in the
    // text and serves as an argument of LastPaymentDate.
    fields.add({.number = RemainingPayments,
                .id = idOf(RemainingPayments),
                .kind = CcsiField::AmountKind,
                .width = 5,
                .decimals = 0});
    fields.add({.number = LastPaymentDate,
                .id = idOf(LastPaymentDate),
                .kind = CcsiField::DateKind,
                .shownAt = nodes.at[LastPaymentDate],
                .width = 10});
    // These four are worked out by the evaluation screen and asked nowhere, so they have no help
    // topic. The amount in words gets twice the usual width of 30.
    text(PrincipalWords, 0, 60);
    text(FrequencyWord, 0, 14);
    text(BorrowerSigns, 0);
    text(LenderSigns, 0);
}

void writeQuestions(TemplateBuilder& b)
{
    // The name is what Ask() in writeFlow() refers to. Help texts and @ places follow the order of
    // the fields given there, lender first and borrower second, so a new order has to be made in
    // both places.
    b.addQuestionTemplate("PARTIES", "Who are the parties to this promissory note?",
                          {"Type the full name of the person or business that lends the money and will receive the "
                           "payments. [HELP]",
                           "Type the full name of the person who promises to repay the loan. The borrower signs the "
                           "note. [HELP]"},
                          "Lender (who lends the money): @\\nBorrower (who repays it): @", "PRTY");
    b.addQuestionTemplate(
        "LOAN", "Tell us about the loan.",
        {"The amount that the borrower receives and promises to repay. [HELP]",
         "The yearly interest rate, in percent. Type 0 for a loan without interest. [HELP]",
         "How many equal payments repay the loan. [HELP]", "How often a payment is due. [HELP]"},
        "Amount borrowed: $@\\nYearly interest rate: @%\\nNumber of payments: @\\nPayments are due: @", "LOAN");
    b.addQuestionTemplate("DATES", "When is the note signed, and when is the first payment due?",
                          {"The date on which the borrower signs the note. [HELP]",
                           "The date of the first payment. The others follow at the frequency you chose. [HELP]"},
                          "Date of this note: @\\nFirst payment due on: @", "DATE");
    // One field with two choices: the single help text covers both, split at [NO], and the layout
    // has an @ for each choice.
    b.addQuestionTemplate("SCHEDULE", "Would you like a payment schedule printed with the note?",
                          {"The schedule lists every payment with its interest, principal and the balance left. "
                           "[HELP][NO]Only the note itself is printed. [HELP]"},
                          "@ Yes, print a payment schedule\\n@ No", "SCHD");
    // The first string is the list's caption; the items follow.
    b.addPickList(
        FrequencyList,
        {"How often a payment is due", "MONTHLY", "QUARTERLY", "SEMI-ANNUALLY", "ANNUALLY", "WEEKLY", "BIWEEKLY"});
}

void writeExternalMethods(TemplateBuilder& b)
{
    // The arguments are field ids, in the order in which the server's method receives them. The
    // group number is what a rule program pushes before CallMethod.
    b.addExternalMethod(PaymentMethod, ServerProgId, "PaymentAmnt", BaseName,
                        {idOf(Principal), idOf(DownPayment), idOf(FinalAmount), idOf(PaymentCount), idOf(Rate),
                         idOf(Frequency), idOf(OnePeriod)});
    // RemainingPayments is passed and not PaymentCount, because the count starts from the first
    // payment date, which already stands for one payment.
    b.addExternalMethod(LastDateMethod, ServerProgId, "LastPaymentDate", BaseName,
                        {idOf(FirstPaymentDate), idOf(Frequency), idOf(RemainingPayments)});
    // The printer is the caller's text (empty: the default printer); the
    // schedule prints only when the borrower asked for it.
    b.addExternalMethod(PrintMethods, ServerProgId, "PrintSchedule", BaseName,
                        {idOf(Principal), idOf(Payment), idOf(FinalAmount), idOf(FinalAmount), idOf(PaymentCount),
                         idOf(Rate), idOf(Frequency), idOf(FirstPaymentDate), idOf(PrintSchedule),
                         idOf(PrintSchedule)});
}

void writeFlow(TemplateBuilder& b)
{
    FlowTableBuilder flow = flowWithEntryPerField(b, FieldCount);

    RuleProgramBuilder evaluation;
    // Each assignment sits behind its own guard, so an empty borrower does not keep the lender's
    // name from being copied. The names must differ within one program, since IfAll() makes the
    // end label from them.
    IfAll(evaluation, "signer", {HasText(Borrower)},
          [](RuleProgramBuilder& p) { p.PushReference(Borrower).AssignTo(BorrowerSigns); });
    IfAll(evaluation, "lender", {HasText(Lender)},
          [](RuleProgramBuilder& p) { p.PushReference(Lender).AssignTo(LenderSigns); });
    IfAll(evaluation, "words", {IsPositive(Principal)}, [](RuleProgramBuilder& p) {
        p.PushReference(Principal).Op(Op::AmountInWordsWithCents).AssignTo(PrincipalWords);
    });
    IfAll(evaluation, "frequency", {HasText(Frequency)},
          [](RuleProgramBuilder& p) { p.PushReference(Frequency).Op(Op::LowerCase).AssignTo(FrequencyWord); });
    // The evaluation screen has to be added first and the four others in the order of the Screen
    // enum; otherwise FirstInterviewScreen, which is 1, would no longer mean the parties screen.
    flow.AddScreen(evaluation.Finish());

    // The fields are named twice, in the program and in the screen's own list; a field added to
    // one belongs in the other too.
    addScreen(flow, RuleProgramBuilder().Ask("PARTIES", {Lender, Borrower}).Finish(), {Lender, Borrower});
    addScreen(flow, RuleProgramBuilder().Ask("LOAN", {Principal, Rate, PaymentCount, Frequency}).Finish(),
              {Principal, Rate, PaymentCount, Frequency});

    // The server is asked once per visit of the dates screen, after the
    // loan's figures are in, rather than in every evaluation pass.
    RuleProgramBuilder dates;
    // Rate is not among the conditions: 0 percent is a valid answer, and IsPositive(Rate) would
    // leave such a loan without a payment. When a condition fails the body is skipped, but the
    // dates are still asked, as Ask() comes after the end label.
    IfAll(dates, "payment", {IsPositive(Principal), IsPositive(PaymentCount), HasText(Frequency)},
          [](RuleProgramBuilder& p) { p.PushInteger(PaymentMethod).Op(Op::CallMethod).AssignTo(Payment); });
    dates.Ask("DATES", {NoteDate, FirstPaymentDate});
    addScreen(flow, dates.Finish(), {NoteDate, FirstPaymentDate});

    RuleProgramBuilder schedule;
    // The first payment date is asked on the screen before this one, so the last date cannot be
    // worked out any earlier in the interview.
    IfAll(schedule, "last", {IsPositive(FirstPaymentDate), IsPositive(PaymentCount), HasText(Frequency)},
          [](RuleProgramBuilder& p) {
              // The difference has to be stored before the call, since the method takes
              // RemainingPayments as an argument: 12 payments give 11, and a single payment gives
              // 0.
              p.PushReference(PaymentCount).PushNumber("1").Op(Op::Subtract).AssignTo(RemainingPayments);
              p.PushInteger(LastDateMethod).Op(Op::CallMethod).AssignTo(LastPaymentDate);
          });
    schedule.Ask("SCHEDULE", {PrintSchedule});
    addScreen(flow, schedule.Finish(), {PrintSchedule});

    setSampleFlow(b, flow, FirstInterviewScreen);
}

} // namespace

// writeBody() must run before writeFields(), which attaches the fields to the entries it creates.
// The later steps meet through shared names and numbers: the question names, FrequencyList, the
// method groups and the field ids have to agree between them.
void build(TemplateBuilder& b)
{
    TemplateBuilder::Identity identity;
    identity.baseName = BaseName;
    identity.title = "Promissory Note";
    identity.categoryCode = CategoryCode;
    identity.description = "@S{12}@BPromissory Note@b@S{0}\r\n"
                           "A promise to repay a loan in equal installments. The interview asks for the lender, "
                           "the borrower and the loan's terms, and works out the payment for you.\r\n"
                           "@TC{128 0 0}@UInterest@u@TC{0 0 0} is charged on the unpaid balance.";
    identity.helpFile = HelpFile;
    identity.helpContext = SigningTopic;
    setIdentityAndInchMargins(b, identity);
    askForCompleteAnswers(b);

    SampleStyles styles(b);
    BodyNodes nodes = writeBody(b, styles);
    writeFields(b, nodes);
    writeQuestions(b);
    writeExternalMethods(b);
    writeFlow(b);
}

} // namespace PromissoryNote
