// The rule machine over hand-assembled programs and a fixture document:
// arithmetic and comparison by operand type, assignments by field kind,
// repeats, questions, steps, copies, the built-ins, external-method results,
// and programs that break their bounds (stopped, their run undone).
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/testing/FlowTableBuilder.h"
#include "interview/testing/RuleProgramBuilder.h"
#include "interview/RuleText.h"

#include "tests/interview/support/MemoryRuleDocument.h"

#include <gtest/gtest.h>

#include <functional>

using platform::Variant;
using Op = RuleOpcode;

namespace {

// Field numbers of the fixture.
enum : std::uint16_t {
    // The order of these names carries meaning: each value is the field's number, its index into
    // the kinds array in SetUp and its entry number in the flow table. The stride cases of 's'
    // also need NumberA beside NumberB and Text beside Date, so a new field belongs just before
    // FieldCount.
    Placeholder = 0, // field 0, which several operations take as "no field"
    NumberA, // kind 2
    NumberB, // kind 2
    Text, // kind 0
    Date, // kind 1
    Option, // kind 10
    Check, // kind 9
    Group, // kind 14, repeats
    Amount, // kind 2, member of Group
    Name, // kind 0, member of Group
    Product, // kind 2, member of Group
    TextTarget, // kind 0
    NumberTarget, // kind 3
    DateTarget, // kind 1
    OptionTarget, // kind 10
    CheckTarget, // kind 9
    Other, // kind 15
    Since, // kind 0, member of Group: time since the member's date
    FieldCount
};

// Document ids are kept 1000 above the field numbers, so the two cannot be confused: NumberA is
// field 1 to the machine and id 1001 to the document. Programs and the flow table use field
// numbers; document calls need the id.
std::uint32_t idOf(std::uint16_t field)
{
    return 1000u + field;
}

// Each test gets a new document, flow and machine, but within a test all three carry over from one
// run to the next. Table tests must therefore clear or overwrite what an earlier case left, and
// several tests use the carry-over on purpose, for instance to keep a question for a later
// program.
class RuleMachineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Indexed by field number. A missing value at the end would compile and leave kind 0, so a
        // new field needs its kind at the matching position here.
        const std::uint16_t kinds[FieldCount] = {0, 2, 2, 0, 1, 10, 9, 14, 2, 0, 2, 0, 3, 1, 10, 9, 15, 0};
        for (std::uint16_t n = 0; n < FieldCount; ++n) {
            // Group repeats but has no parent, so it is not counted as a member; the next line
            // gives it the repeat mark 1 and the parent -1, while the four members get 1 and
            // Group's number.
            bool member = n == Amount || n == Name || n == Product || n == Since;
            // The condition groups as (member || n == Group) ? 1 : 0, because || binds tighter
            // than the conditional operator.
            document.AddField(idOf(n), kinds[n], n, member || n == Group ? 1 : 0, member ? Group : -1);
        }
        // One entry is added per field, in field order, so an entry's number equals its field's
        // number. The tests rely on this when they pass a field to flow.GetState or flow.MarkDone.
        FlowTableBuilder builder;
        for (std::uint16_t n = 0; n < FieldCount; ++n)
            builder.AddEntry();
        // The single screen carries an empty program; the tests hand their own bytes straight to
        // the machine.
        builder.AddScreen(RuleProgramBuilder().Finish());
        FlowTable table = builder.Build();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a flow
        // that did not load.
        ASSERT_TRUE(flow.Load(table.blob, table.entryCount, table.firstScreen, table.screenCount));
        machine.SetDocument(&document);
    }

    // True does not mean that the program succeeded: a program that breaks its bounds also returns
    // true and reports through fault(). False is what Op::Stop gives. Tests that care therefore
    // look at both the result and the fault kind.
    bool run(const RuleProgramBuilder& program)
    {
        // Kept in a member so that the bytes outlive the call. For the same reason this helper
        // must not be used while another run is in progress, as it would replace the bytes being
        // executed.
        bytes = program.Finish();
        return machine.Run(bytes, &flow, 1, 0);
    }
    // Returns nullopt when nothing is stored, which is different from a stored empty Variant, as
    // the kind 15 case of the assignment test shows.
    std::optional<Variant> answer(std::uint16_t field, std::uint16_t repeat = 0)
    {
        return document.Get(idOf(field), repeat);
    }
    // Writes directly to the document, without the machine, so neither the field's kind nor the
    // flow's entry state plays a part. Some tests use this to place a text in a date field or a
    // date in a number field.
    void put(std::uint16_t field, const Variant& value, std::uint16_t repeat = 0)
    {
        document.Put(idOf(field), repeat, value);
    }
    // Gives entry i of Group the answer 1 and the i-th amount to entry i of Amount, so {1.0, 2.0,
    // 3.0} fills entries 0 to 2 of both. Entries beyond the list are not removed.
    void putGroup(std::initializer_list<double> amounts)
    {
        std::uint16_t i = 0;
        for (double amount : amounts) {
            put(Group, Variant(std::int16_t(1)), i);
            put(Amount, Variant(amount), i);
            ++i;
        }
    }

    // Declared before the machine, which is given its address, so that it is destroyed after the
    // machine.
    MemoryRuleDocument document;
    CInterviewFlow flow;
    CRuleMachine machine;
    std::vector<std::uint8_t> bytes;
};

// The machine's integers have 16 bits. The cast picks that variant type; a plain int would select
// the 32-bit one, which the external-method test treats as a different kind of result.
Variant integer(int value)
{
    return Variant(static_cast<std::int16_t>(value));
}
Variant number(double value)
{
    return Variant(value);
}
Variant text(const char* value)
{
    // The std::string is spelled out because a bare char pointer converts to bool by a standard
    // conversion, which overload resolution prefers to the conversion into a string.
    return Variant(std::string(value));
}

// One row of a value table. The program must leave its value on top of the stack and must not
// assign it: the loop that runs the row appends the assignment to the target.
struct ValueCase {
    const char* name;
    std::function<void(RuleProgramBuilder&)> program; // pushes one value
    std::uint16_t target; // the value is assigned to it
    Variant expected;
};

// The target of each row is picked for the type of its result: CheckTarget takes a 16-bit integer,
// NumberTarget a double and TextTarget a text. Comparing the stored answer therefore checks the
// type of the result along with its value.
TEST_F(RuleMachineTest, OperatorsComputeByTheLeftOperandsType)
{
    // The left operand is pushed first, so the right one lies on top and is popped first. The
    // inner lambda copies the operands and the opcode, since it is called long after this one has
    // returned.
    auto binary = [](auto left, auto right, Op op) {
        return [=](RuleProgramBuilder& p) {
            left(p);
            right(p);
            p.Op(op);
        };
    };
    // Takes the unsigned 16-bit pattern, so -1 has to be written as 65535.
    auto i = [](std::uint16_t v) { return [=](RuleProgramBuilder& p) { p.PushInteger(v); }; };
    // Takes the number as text, which lets a row pass something that is only partly a number: "
    // -1.25e2xyz" reads as -125.0 and "abc" as 0.0.
    auto f = [](const char* v) { return [=](RuleProgramBuilder& p) { p.PushNumber(v); }; };
    auto t = [](const char* v) { return [=](RuleProgramBuilder& p) { p.PushText(v); }; };
    // Integers are computed unsigned in 16 bits and read back signed. 300 * 300 is 90000, less
    // 65536 gives 24464; 0 - 1 gives 65535, read back as -1; 65535 / 2 gives 32767, where signed
    // division would give 0. Dividing by zero gives 0 without a fault. Texts are equal only with
    // the same case, yet are ordered by letter, small before capital. List items are compared with
    // their blanks, so "A, B,C" holds " B" and not "B".
    const ValueCase cases[] = {
      {"65535 + 1 wraps", binary(i(65535), i(1), Op::Add), CheckTarget, integer(0)},
      {"0 - 1 wraps", binary(i(0), i(1), Op::Subtract), CheckTarget, integer(-1)},
      {"300 * 300 keeps 16 bits", binary(i(300), i(300), Op::Multiply), CheckTarget, integer(90000 & 0xFFFF)},
      {"7 / 2 unsigned", binary(i(7), i(2), Op::Divide), CheckTarget, integer(3)},
      {"65535 / 2 unsigned", binary(i(65535), i(2), Op::Divide), CheckTarget, integer(32767)},
      {"integer / 0", binary(i(7), i(0), Op::Divide), CheckTarget, integer(0)},
      {"65535 > 1 unsigned", binary(i(65535), i(1), Op::Greater), CheckTarget, integer(1)},
      {"1 < 65535 unsigned", binary(i(1), i(65535), Op::Less), CheckTarget, integer(1)},
      {"2 == 2", binary(i(2), i(2), Op::Equal), CheckTarget, integer(1)},
      {"2 != 2", binary(i(2), i(2), Op::NotEqual), CheckTarget, integer(0)},
      {"3 >= 3", binary(i(3), i(3), Op::GreaterOrEqual), CheckTarget, integer(1)},
      {"4 <= 3", binary(i(4), i(3), Op::LessOrEqual), CheckTarget, integer(0)},
      {"5 + 2.5 promotes", binary(i(5), f("2.5"), Op::Add), NumberTarget, number(7.5)},
      {"2.5 + 5 promotes", binary(f("2.5"), i(5), Op::Add), NumberTarget, number(7.5)},
      {"pushed -1 is 65535.0", binary(i(65535), f("0"), Op::Add), NumberTarget, number(65535.0)},
      {"float / 0.0", binary(f("1.5"), f("0"), Op::Divide), NumberTarget, number(0.0)},
      {"float *", binary(f("1.5"), f("-2"), Op::Multiply), NumberTarget, number(-3.0)},
      {"number text with blanks and exponent", f("  -1.25e2xyz"), NumberTarget, number(-125.0)},
      {"no number is 0", f("abc"), NumberTarget, number(0.0)},
      {"2.5 > 2", binary(f("2.5"), i(2), Op::Greater), CheckTarget, integer(1)},
      // A text on the right of a double counts as its length.
      {"2.5 + ABC is 5.5", binary(f("2.5"), t("ABC"), Op::Add), NumberTarget, number(5.5)},
      {"2.5 - ABC", binary(f("2.5"), t("ABC"), Op::Subtract), NumberTarget, number(-0.5)},
      {"2.5 < ABC", binary(f("2.5"), t("ABC"), Op::Less), CheckTarget, integer(1)},
      {"3.0 == ABC", binary(f("3"), t("ABC"), Op::Equal), CheckTarget, integer(1)},
      {"2 + ABC as integers", binary(i(2), t("ABC"), Op::Add), CheckTarget, integer(5)},
      {"AB + C", binary(t("AB"), t("C"), Op::Add), TextTarget, text("ABC")},
      {"texts equal", binary(t("abc"), t("abc"), Op::Equal), CheckTarget, integer(1)},
      {"texts differ in case", binary(t("abc"), t("ABC"), Op::Equal), CheckTarget, integer(0)},
      {"apple < Banana as letters go", binary(t("apple"), t("Banana"), Op::Less), CheckTarget, integer(1)},
      {"small letter first", binary(t("a"), t("A"), Op::Less), CheckTarget, integer(1)},
      {"and of nonzero", binary(i(2), i(3), Op::And), CheckTarget, integer(1)},
      {"and with zero", binary(i(2), i(0), Op::And), CheckTarget, integer(0)},
      {"or with zero", binary(i(0), i(4), Op::Or), CheckTarget, integer(1)},
      {"and of a double and an integer", binary(f("2.0"), i(1), Op::And), CheckTarget, integer(1)},
      {"B in A,B,C", binary(t("B"), t("A,B,C"), Op::InList), CheckTarget, integer(1)},
      {"B not in A, B,C", binary(t("B"), t("A, B,C"), Op::InList), CheckTarget, integer(0)},
      {"nothing in an empty list", binary(t(""), t(""), Op::InList), CheckTarget, integer(0)},
      {"constant 201", [](RuleProgramBuilder& p) { p.Op(Op::One); }, CheckTarget, integer(1)},
      {"constant 209", [](RuleProgramBuilder& p) { p.Op(Op::SmallRoman); }, CheckTarget, integer(209)},
      {"constant 212", [](RuleProgramBuilder& p) { p.Op(Op::TestatorsSpouse); }, TextTarget,
       text("TESTATOR'S SPOUSE")},
      {"'f' 1234.56", [](RuleProgramBuilder& p) { p.PushNumber("1234.56").Op(Op::AmountInWords); }, TextTarget,
       text("ONE THOUSAND TWO HUNDRED THIRTY-FOUR ")},
      {"'g' 1234.56", [](RuleProgramBuilder& p) { p.PushNumber("1234.56").Op(Op::AmountInWordsWithCents); },
       TextTarget, text("ONE THOUSAND TWO HUNDRED THIRTY-FOUR AND  56/100")},
      {"'g' 1.005", [](RuleProgramBuilder& p) { p.PushNumber("1.005").Op(Op::AmountInWordsWithCents); }, TextTarget,
       text("ONE AND  00/100")},
      {"'f' 100000", [](RuleProgramBuilder& p) { p.PushNumber("100000").Op(Op::AmountInWords); }, TextTarget,
       text("ONE HUNDRED THOUSAND ")},
      {"'f' of an integer", [](RuleProgramBuilder& p) { p.PushInteger(40).Op(Op::AmountInWords); }, TextTarget,
       text("FORTY ")},
      {"'h'", [](RuleProgramBuilder& p) { p.PushText("MiXeD").Op(Op::LowerCase); }, TextTarget, text("mixed")},
      {"'i'", binary(t("left "), t("right"), Op::JoinTexts), TextTarget, text("left right")},
      {"'l' of -1", [](RuleProgramBuilder& p) { p.PushNumber("-1").Op(Op::IsNotMinusOne); }, CheckTarget, integer(0)},
      {"'l' of 3", [](RuleProgramBuilder& p) { p.PushNumber("3").Op(Op::IsNotMinusOne); }, CheckTarget, integer(1)},
      {"'m' of an integer", [](RuleProgramBuilder& p) { p.PushInteger(7).Op(Op::NumberOf); }, NumberTarget,
       number(7.0)},
      {"'n'", [](RuleProgramBuilder& p) { p.PushNumber("-7.9").Op(Op::WholePart); }, NumberTarget, number(-7.0)},
      {"'p' adds three", [](RuleProgramBuilder& p) {
         // The count on top is popped first and says how many values below it are added: 3, then 3
         // + 2 + 1 = 6.
         p.PushInteger(1).PushInteger(2).PushInteger(3).PushInteger(3).Op(Op::AddTop);
       }, CheckTarget, integer(6)},
      {"'j' sums flagged", [](RuleProgramBuilder& p) {
         // The count 3 is followed downwards by three pairs, each a flag above its amount. The
         // amounts 10 and 2.5 are flagged 1 and 4 is flagged 0, so the sum is 12.5.
         p.PushNumber("2.5").PushInteger(1).PushInteger(4).PushInteger(0).PushInteger(10).PushInteger(1)
             .PushInteger(3).Op(Op::SumFlagged);
       }, NumberTarget, number(12.5)},
      {"'d' monthly payment", [](RuleProgramBuilder& p) {
         // The 1 on top is the mode. 10000 over 12 monthly periods at 12 percent a year is 1
         // percent a month: 10000 * 0.01 / (1 - 1.01^-12) = 888.4879, which the opcode rounds to
         // 888.49.
         p.PushNumber("10000").PushInteger(12).PushNumber("12").PushNumber("0").PushNumber("0").PushText("MONTHLY")
             .PushInteger(0).PushInteger(1).Op(Op::LoanPayment);
       }, NumberTarget, number(888.49)},
      {"'d' 1000 periods", [](RuleProgramBuilder& p) {
         // The annuity formula would give about 100.00 for this term. The expected answer is 0.0
         // with no fault, so this row holds the opcode to giving up on so long a term.
         p.PushNumber("10000").PushInteger(1000).PushNumber("12").PushNumber("0").PushNumber("0").PushText("MONTHLY")
             .PushInteger(0).PushInteger(1).Op(Op::LoanPayment);
       }, NumberTarget, number(0.0)},
  };
    for (const auto& c : cases) {
        RuleProgramBuilder program;
        c.program(program);
        program.AssignTo(c.target);
        // Without this, a row that stored nothing would find the answer of an earlier row with the
        // same target.
        document.Remove(idOf(c.target), 0);
        EXPECT_TRUE(run(program)) << c.name;
        EXPECT_EQ(machine.fault(), RuleFaultKind::None) << c.name << ": " << machine.faultText();
        auto stored = answer(c.target);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(*stored, c.expected) << c.name << ": " << AnswerText(*stored);
    }
}

// Opcodes that read a register rather than a value: the integer register
// is what the programs were compiled against (a double never sets it, a
// reference sets the field number); the floating register always holds
// the operand's own number.
TEST_F(RuleMachineTest, RegistersAreReadAsTheProgramsWereCompiledAgainst)
{
    // The rows differ in what they look at, such as answers, the question or the method id, so
    // each brings its own check instead of an expected value.
    struct Case {
        const char* name;
        std::function<void()> before; // answers the case needs
        std::function<void(RuleProgramBuilder&)> program;
        std::function<void()> check;
    };
    // Builds a check for rows that end in an assignment. Expected is copied into the inner lambda,
    // which runs after this call has returned. The ASSERT leaves that lambda and not the test, so
    // later rows still run.
    auto assigned = [this](std::uint16_t target, Variant expected) {
        return [=, this] {
            auto stored = answer(target);
            ASSERT_TRUE(stored);
            EXPECT_EQ(*stored, expected) << AnswerText(*stored);
        };
    };
    auto nothing = [] {};
    // Written by the handler below and read by one row's check, both through references, so it has
    // to live as long as the table.
    std::uint32_t methodCalled = 0;
    // Installed once for the whole table. It records the id it was called with and gives back the
    // integer 1, so the assignment after the call has a value to pop.
    document.externalMethod = [&](std::uint32_t id, const std::string*, Variant* result) {
        methodCalled = id;
        *result = Variant(std::int16_t(1));
        return true;
    };
    // In "5 and 7.5" the double is popped first and leaves its integer register at 0, so 5 and 0
    // give 0. A text sets the register to its length, so "ABC" counts as 3. The amount 0.0 read
    // through NumberA sets it to the field number 1, which is why that row gives 1.
    const Case cases[] = {
        // "and" and "or" look at the integer registers whatever the type: two
        // doubles leave them as they were (0 at the start of a run).
        {"7.5 and -2", nothing,
         [](RuleProgramBuilder& p) { p.PushNumber("7.5").PushNumber("-2").Op(Op::And).AssignTo(CheckTarget); },
         assigned(CheckTarget, integer(0))},
        {"7.5 or -2", nothing,
         [](RuleProgramBuilder& p) { p.PushNumber("7.5").PushNumber("-2").Op(Op::Or).AssignTo(CheckTarget); },
         assigned(CheckTarget, integer(0))},
        {"5 and 7.5", nothing,
         [](RuleProgramBuilder& p) { p.PushInteger(5).PushNumber("7.5").Op(Op::And).AssignTo(CheckTarget); },
         assigned(CheckTarget, integer(0))},
        {"ABC and 2", nothing,
         [](RuleProgramBuilder& p) { p.PushText("ABC").PushInteger(2).Op(Op::And).AssignTo(CheckTarget); },
         assigned(CheckTarget, integer(1))},
        // An amount read through its reference keeps its field number there.
        {"an amount of 0.0 and 1", [this] { put(NumberA, number(0.0)); },
         [](RuleProgramBuilder& p) { p.PushReference(NumberA).PushInteger(1).Op(Op::And).AssignTo(CheckTarget); },
         assigned(CheckTarget, integer(1))},
        // The floating register is the operand's own: 'm' of an integer after
        // a double is the integer, and 'p' with a double on the left adds the
        // integer on its right by value.
        {"'m' of 3 after a double", nothing,
         [](RuleProgramBuilder& p) {
             // The first conversion leaves 7.5 in the floating register. If the integer did not
             // load its own number there, the second would give 7.5 instead of 3.0. The first
             // result stays on the stack at the end, which is no fault.
             p.PushNumber("7.5").Op(Op::NumberOf).PushInteger(3).Op(Op::NumberOf).AssignTo(NumberTarget);
         },
         assigned(NumberTarget, number(3.0))},
        {"'m' of a text", nothing,
         [](RuleProgramBuilder& p) {
             // A text has the number 0.0 here, whatever its digits: neither 12, nor its length 2,
             // nor the 7.5 left from before. This differs from arithmetic beside a double, where a
             // text counts as its length.
             p.PushNumber("7.5").Op(Op::NumberOf).PushText("12").Op(Op::NumberOf).AssignTo(NumberTarget);
         },
         assigned(NumberTarget, number(0.0))},
        {"'p' of 2.5 and 3", nothing,
         [](RuleProgramBuilder& p) {
             // The 2 on top is the count; the left operand 2.5 is a double, so the sum is made in
             // floating point: 2.5 + 3 = 5.5.
             p.PushNumber("2.5").PushInteger(3).PushInteger(2).Op(Op::AddTop).AssignTo(NumberTarget);
         },
         assigned(NumberTarget, number(5.5))},
        // With an integer on the left 'p' adds integer registers, without
        // promotion: the double's is the count popped before it.
        {"'p' of 3 and 7.5", nothing,
         [](RuleProgramBuilder& p) {
             // Popping the count sets the integer register to 2, the double leaves it so, and 3 is
             // then added to it. The result is 5, where adding by value would give 10.5.
             p.PushInteger(3).PushNumber("7.5").PushInteger(2).Op(Op::AddTop).AssignTo(CheckTarget);
         },
         assigned(CheckTarget, integer(5))},
        // 's' by stride: fields A + q * stride and B + q * stride; any stored
        // amount takes part (its first 16 bits are its type word), 0.5 too.
        {"'s' by stride",
         [this] {
             // Row 0 pairs NumberA with Text and row 1, one field further, pairs NumberB with
             // Date. Both texts match the key, so 0.5 + 2.0 = 2.5. Date holds a text here because
             // the fixture's document stores a value whatever the field's kind.
             put(NumberA, number(0.5));
             put(Text, text("KEY"));
             put(NumberB, number(2.0));
             put(Date, text("KEY"));
         },
         [](RuleProgramBuilder& p) {
             // The operands from the bottom up are the stride, C, B, A, the key and the number of
             // rows. A 1 on top would instead select the walk over a repeating field's entries.
             p.PushInteger(1)
                 .PushReference(Placeholder)
                 .PushReference(Text)
                 .PushReference(NumberA)
                 .PushText("KEY")
                 .PushInteger(2)
                 .Op(Op::SumByText)
                 .AssignTo(NumberTarget);
         },
         assigned(NumberTarget, number(2.5))},
        // The method id is the integer register: through an amount's
        // reference, the field number.
        {"method id through a reference", [this] { put(NumberB, number(6.0)); },
         [](RuleProgramBuilder& p) { p.PushReference(NumberB).Op(Op::CallMethod).AssignTo(CheckTarget); },
         [&] { EXPECT_EQ(methodCalled, static_cast<std::uint32_t>(NumberB)); }},
        // The question's count too: a choice answer gives its word, an
        // amount's reference its field number (NumberA is field 1).
        {"ask with a choice's count", [this] { put(Check, integer(2)); },
         [](RuleProgramBuilder& p) {
             // Pushes by hand what Ask builds: the name, the fields, then the count. Check holds
             // 2, so two fields are popped and "Q" is left as the name.
             p.PushText("Q").PushReference(Text).PushReference(Date).PushReference(Check).Op(Op::AskQuestion);
         },
         [this] {
             EXPECT_EQ(machine.GetQuestionName(), "Q");
             EXPECT_EQ(machine.GetQuestionFields(), (std::vector<std::uint16_t>{Text, Date}));
         }},
        {"ask with an amount's count", [this] { put(NumberA, number(5.0)); },
         [](RuleProgramBuilder& p) {
             // NumberA holds 5.0, but its field number 1 is used as the count. One field, Date, is
             // popped, and the reference to Text is then taken as the name; Text has no answer, so
             // the name is empty and "Q" stays unread.
             p.PushText("Q").PushReference(Text).PushReference(Date).PushReference(NumberA).Op(Op::AskQuestion);
         },
         [this] {
             EXPECT_EQ(machine.GetQuestionName(), "");
             EXPECT_EQ(machine.GetQuestionFields(), (std::vector<std::uint16_t>{Date}));
         }},
        // The entry walk of a repeating target: once an entry was written,
        // replaced or filled, a later empty entry stays empty.
        {"walk after a replaced entry",
         [this] {
             // Entries 0 and 2 are answered and entry 1 is a gap. Replacing 1.0 by 5.0 counts as
             // the write, so the gap is not filled afterwards.
             put(Amount, number(1.0), 0);
             put(Amount, number(9.0), 2);
         },
         [](RuleProgramBuilder& p) { p.PushNumber("5").AssignTo(Amount); },
         [this] {
             EXPECT_EQ(answer(Amount, 0), number(5.0));
             EXPECT_EQ(answer(Amount, 1), std::nullopt);
         }},
        {"walk after an equal entry",
         [this] {
             // Entry 0 already holds 5.0, so nothing is written there and the walk may still fill
             // the gap at entry 1.
             put(Amount, number(5.0), 0);
             put(Amount, number(9.0), 2);
         },
         [](RuleProgramBuilder& p) { p.PushNumber("5").AssignTo(Amount); },
         [this] { EXPECT_EQ(answer(Amount, 1), number(5.0)); }},
        // 'd' in any mode but 1 and 2 pops the mode alone: the assignment
        // takes the operand pushed before it.
        {"'d' in mode 3", nothing,
         [](RuleProgramBuilder& p) {
             // Up to the text these are the operands mode 1 would take. Mode 3 pops just itself,
             // which leaves 42 on top for the assignment; the six operands below it stay on the
             // stack without a fault.
             p.PushNumber("10000")
                 .PushInteger(12)
                 .PushNumber("12")
                 .PushNumber("0")
                 .PushNumber("0")
                 .PushText("MONTHLY")
                 .PushNumber("42")
                 .PushInteger(3)
                 .Op(Op::LoanPayment)
                 .AssignTo(NumberTarget);
         },
         assigned(NumberTarget, number(42.0))},
    };
    for (const auto& c : cases) {
        // Adds the row's name to failures reported from inside the check lambdas, which do not
        // know it.
        SCOPED_TRACE(c.name);
        // Clears entries 0 to 2 of every field, as far as the rows of this table reach. A row that
        // uses a higher entry needs a larger bound.
        for (std::uint16_t n = 0; n < FieldCount; ++n)
            for (std::uint16_t r = 0; r < 3; ++r)
                document.Remove(idOf(n), r);
        // Must follow the clearing, which would otherwise remove the answers just put.
        c.before();
        RuleProgramBuilder program;
        c.program(program);
        EXPECT_TRUE(run(program));
        EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
        c.check();
    }
}

TEST_F(RuleMachineTest, EndByteAloneChangesNothing)
{
    put(Text, text("kept"));
    // A copy taken before the run, so the comparison below covers the whole document and not just
    // Text.
    auto before = document.Answers();
    // Written as a raw byte, so the test does not lean on the builder to end the program.
    std::vector<std::uint8_t> program = {6};
    EXPECT_TRUE(machine.Run(program, &flow, 1, 0));
    EXPECT_EQ(document.Answers(), before);
    EXPECT_FALSE(machine.GetQuestionFlag());
}

TEST_F(RuleMachineTest, ReferencesReadAnswersByKind)
{
    // These answers are put once for the whole table, since the programs read them and assign to
    // other fields. NumberB is deliberately left unanswered for the last row.
    put(NumberA, number(2.5));
    put(Check, integer(4));
    put(Text, text("abc"));
    // A date's value is its day number, so adding 1 in the fourth row gives the double 33313.0.
    put(Date, Variant(platform::Date::fromDays(33312.0)));
    const ValueCase cases[] = {
        {"number field", [](RuleProgramBuilder& p) { p.PushReference(NumberA).PushInteger(2).Op(Op::Multiply); },
         NumberTarget, number(5.0)},
        {"control field", [](RuleProgramBuilder& p) { p.PushReference(Check).PushInteger(2).Op(Op::Add); }, CheckTarget,
         integer(6)},
        {"text field", [](RuleProgramBuilder& p) { p.PushReference(Text).PushText("d").Op(Op::Add); }, TextTarget,
         text("abcd")},
        {"date field as its day number",
         [](RuleProgramBuilder& p) { p.PushReference(Date).PushNumber("1").Op(Op::Add); }, NumberTarget,
         number(33313.0)},
        {"missing answer counts 0 beside a double",
         [](RuleProgramBuilder& p) { p.PushReference(NumberB).PushNumber("1.5").Op(Op::Add); }, NumberTarget,
         number(1.5)},
    };
    // The targets are not cleared between rows. NumberTarget is used three times, but its expected
    // values 5.0, 33313.0 and 1.5 differ, so a leftover answer would still show.
    for (const auto& c : cases) {
        RuleProgramBuilder program;
        c.program(program);
        program.AssignTo(c.target);
        EXPECT_TRUE(run(program)) << c.name;
        EXPECT_EQ(machine.fault(), RuleFaultKind::None) << c.name << ": " << machine.faultText();
        auto stored = answer(c.target);
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(*stored, c.expected) << c.name;
    }
}

TEST_F(RuleMachineTest, AssignmentsByKindAndHold)
{
    struct Case {
        const char* name;
        std::function<void(RuleProgramBuilder&)> value;
        std::uint16_t target;
        std::optional<Variant> expected; // nullopt: nothing stored
    };
    // The order of the rows matters, as answers are not removed between them: for DateTarget and
    // OptionTarget the rows that expect nothing stored come before the row that stores a value. A
    // new nullopt row has to respect that.
    const Case cases[] = {
        {"empty text stores nothing", [](RuleProgramBuilder& p) { p.PushText(""); }, TextTarget, std::nullopt},
        {"date of 0.0 stores nothing", [](RuleProgramBuilder& p) { p.PushNumber("0"); }, DateTarget, std::nullopt},
        {"negative date stores nothing", [](RuleProgramBuilder& p) { p.PushNumber("-3"); }, DateTarget, std::nullopt},
        {"date", [](RuleProgramBuilder& p) { p.PushNumber("33312"); }, DateTarget, number(33312.0)},
        {"0 to an option stores nothing", [](RuleProgramBuilder& p) { p.PushInteger(0); }, OptionTarget, std::nullopt},
        {"1 to an option", [](RuleProgramBuilder& p) { p.PushInteger(1); }, OptionTarget, integer(1)},
        {"integer to a number converts unsigned", [](RuleProgramBuilder& p) { p.PushInteger(65535); }, NumberTarget,
         number(65535.0)},
        {"kind 15 gets an empty answer", [](RuleProgramBuilder& p) { p.PushInteger(5); }, Other, Variant()},
    };
    for (const auto& c : cases) {
        // Puts every entry back to Visited, so the Settled checked below must come from this row's
        // own assignment.
        flow.SetStates(std::vector<std::uint16_t>(FieldCount, CInterviewFlow::Visited));
        RuleProgramBuilder program;
        c.value(program);
        program.AssignTo(c.target);
        EXPECT_TRUE(run(program));
        // Compares optionals: nullopt stands for no answer, while kind 15 must hold an answer that
        // is an empty Variant.
        EXPECT_EQ(answer(c.target), c.expected) << c.name;
        // Holds for the rows that store nothing as well: the assignment settles the entry even
        // when the value is refused.
        EXPECT_EQ(flow.GetState(c.target), CInterviewFlow::Settled) << c.name << ": the target's entry is done";
    }

    put(TextTarget, text("old"));
    EXPECT_TRUE(run(RuleProgramBuilder().PushText("new").AssignTo(TextTarget, Op::AssignIfEmpty)));
    EXPECT_EQ(answer(TextTarget), text("old")) << "opcode 67 keeps an answer";
    EXPECT_TRUE(run(RuleProgramBuilder().PushText("new").AssignTo(TextTarget, Op::Assign)));
    EXPECT_EQ(answer(TextTarget), text("new")) << "opcode 58 replaces it";
    // Drops the notifications of the earlier runs, so that anything found afterwards comes from
    // the repeated assignment.
    document.notified.clear();
    EXPECT_TRUE(run(RuleProgramBuilder().PushText("new").AssignTo(TextTarget, Op::Assign)));
    EXPECT_TRUE(document.notified.empty()) << "an equal answer is not stored again";

    // Answers other than texts are equal when their eight value bytes are:
    // an equal one stays as it is stored, with no change sent.
    struct Replacement {
        const char* name;
        std::uint16_t target;
        Variant stored;
        std::function<void(RuleProgramBuilder&)> value;
        std::optional<Variant> replacedBy; // nullopt: the stored answer stays
    };
    // The date 33000 and the double 33000.0 have the same value bytes, so the date stays. True is
    // stored as the word -1, the same pattern as 65535, so it stays too. The float 2.5 has a
    // different byte pattern from the double 2.5 and is replaced although the two are numerically
    // equal.
    const Replacement replacements[] = {
        {"a date given its day number as a double", DateTarget, Variant(platform::Date::fromDays(33000.0)),
         [](RuleProgramBuilder& p) { p.PushNumber("33000"); }, std::nullopt},
        {"a date given another day", DateTarget, Variant(platform::Date::fromDays(33000.0)),
         [](RuleProgramBuilder& p) { p.PushNumber("33001"); }, number(33001.0)},
        {"true given the integer -1", CheckTarget, Variant(true), [](RuleProgramBuilder& p) { p.PushInteger(65535); },
         std::nullopt},
        {"a float given the double of its value", NumberTarget, Variant(2.5f),
         [](RuleProgramBuilder& p) { p.PushNumber("2.5"); }, number(2.5)},
    };
    for (const Replacement& c : replacements) {
        put(c.target, c.stored);
        // Cleared after the put, so that only what the run sends is counted.
        document.notified.clear();
        RuleProgramBuilder program;
        c.value(program);
        program.AssignTo(c.target, Op::Assign);
        EXPECT_TRUE(run(program)) << c.name;
        const Variant expected = c.replacedBy.value_or(c.stored);
        auto stored = answer(c.target);
        ASSERT_TRUE(stored) << c.name;
        // Checked apart from the value, because the type is what tells a date that was kept from a
        // double of the same day number that replaced it.
        EXPECT_EQ(stored->type(), expected.type()) << c.name;
        EXPECT_EQ(*stored, expected) << c.name;
        // A notification is due exactly when the answer was replaced.
        EXPECT_EQ(document.notified.empty(), !c.replacedBy) << c.name;
    }
}

TEST_F(RuleMachineTest, RepeatModeRunsOncePerEntry)
{
    putGroup({1.0, 2.0, 3.0});
    // Product = Amount * 2 for each entry of Group. Opcode 69 skips the
    // four bytes after it (a jump to the end and a filler) while the group
    // has the entry.
    auto program = RuleProgramBuilder()
                       .PushReference(Amount)
                       .PushInteger(2)
                       .Op(Op::Multiply)
                       .AssignTo(Product)
                       .PushReference(Group)
                       .Op(Op::StartRepeat)
                       .Jump("end")
                       .Byte(53)
                       .Label("end");
    // The jump is an opcode with a two-byte distance, which together with the filler makes the
    // four bytes that opcode 69 skips. Changing the length of that stretch would move the landing
    // point.
    EXPECT_TRUE(run(program));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // Entries 0, 1 and 2 exist, so the index comes to rest at 3, the first entry the group lacks.
    // The products are 2.0, 4.0 and 6.0.
    EXPECT_EQ(machine.repeatIndex(), 3);
    for (std::uint16_t i = 0; i < 3; ++i)
        EXPECT_EQ(answer(Product, i), number(2.0 * (i + 1))) << i;
}

TEST_F(RuleMachineTest, RepeatedMultiplyNeedsTwoRepeatingReferences)
{
    putGroup({1.0, 2.0, 3.0});
    for (std::uint16_t i = 0; i < 3; ++i)
        put(Name, text("x"), i);
    put(NumberB, number(10.0));
    // Both operands repeating references: entry by entry into the target.
    auto repeated =
        RuleProgramBuilder().PushReference(Amount).PushReference(Amount).OpWithTarget(Op::Multiply, Product);
    // The opcode carries its own target, so no assignment follows it. The entries become 1.0, 4.0
    // and 9.0.
    EXPECT_TRUE(run(repeated));
    for (std::uint16_t i = 0; i < 3; ++i)
        EXPECT_EQ(answer(Product, i), number((i + 1.0) * (i + 1.0))) << i;
    // An integer whose value happens to be a repeating field's number is no
    // reference: an ordinary multiply.
    auto ordinary =
        RuleProgramBuilder().PushInteger(Amount).PushReference(Amount).Op(Op::Multiply).AssignTo(NumberTarget);
    // Amount is field 8, so the program pushes the integer 8 and multiplies it by the first entry,
    // 1.0. Reading the 8 as a reference would send the product entry by entry instead of to
    // NumberTarget.
    EXPECT_TRUE(run(ordinary));
    EXPECT_EQ(answer(NumberTarget), number(static_cast<double>(Amount)));
}

TEST_F(RuleMachineTest, QuestionsAndSteps)
{
    // The flag tells whether the latest run asked a question; the name and the field list last
    // until another question replaces them.
    EXPECT_TRUE(run(RuleProgramBuilder().Ask("ASSETS", {NumberA, Text, Check})));
    EXPECT_TRUE(machine.GetQuestionFlag());
    EXPECT_EQ(machine.GetQuestionName(), "ASSETS");
    EXPECT_EQ(machine.GetQuestionFields(), (std::vector<std::uint16_t>{NumberA, Text, Check}));
    // A later program without a question keeps them, with the flag cleared.
    EXPECT_TRUE(run(RuleProgramBuilder().Op(Op::StepForward)));
    EXPECT_FALSE(machine.GetQuestionFlag());
    EXPECT_EQ(machine.GetQuestionName(), "ASSETS");
    EXPECT_EQ(machine.GetStepKind(), CRuleMachine::StepForward);
    EXPECT_EQ(machine.GetStepFlag(), 1);

    EXPECT_TRUE(run(RuleProgramBuilder().PushInteger(2).Op(Op::StepBack)));
    EXPECT_EQ(machine.GetStepKind(), CRuleMachine::StepBack);
    // The step count is the operand plus one: 2 gives 3.
    EXPECT_EQ(machine.GetStepCount(), 3);
    bytes = RuleProgramBuilder().PushInteger(2).Op(Op::StepBack).Finish();
    // Calls Run directly because the helper passes 0 as the last argument; 1 there clears the step
    // flag for the same program.
    EXPECT_TRUE(machine.Run(bytes, &flow, 1, 1));
    EXPECT_EQ(machine.GetStepFlag(), 0) << "suppressed";
    // Op::Stop is the ordinary way for a program to make Run return false, unlike a fault, which
    // returns true.
    EXPECT_FALSE(run(RuleProgramBuilder().Op(Op::Stop)));
}

TEST_F(RuleMachineTest, ConditionalSkipsAndJumps)
{
    // With 1 on top, SkipIfOne passes over four bytes, exactly the push of "no". A text of another
    // length there would make the skip land inside an instruction. After "yes" is assigned, the
    // jump passes over the assignment of "never" and the skip over that of "skipped".
    auto program = RuleProgramBuilder()
                       .PushInteger(1)
                       .Op(Op::SkipIfOne)
                       .PushText("no") // 4 bytes: 3 'n' 'o' 0
                       .PushText("yes")
                       .AssignTo(TextTarget)
                       .Jump("end")
                       .PushText("never")
                       .AssignTo(TextTarget)
                       .Label("end")
                       .Skip("after")
                       .PushText("skipped")
                       .AssignTo(TextTarget)
                       .Label("after");
    EXPECT_TRUE(run(program));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // Either of the later texts would have replaced "yes", so this also shows that both jumps were
    // taken.
    EXPECT_EQ(answer(TextTarget), text("yes"));
}

TEST_F(RuleMachineTest, CopyComparesTheWholeValue)
{
    // 1.0 and 1.5 share their first four bytes as doubles.
    put(NumberA, number(1.5));
    // In memory the low half of a double comes first, and it is zero for both values; they differ
    // in the high half. A comparison of the first four bytes alone would call them equal and leave
    // 1.0 in place.
    put(NumberB, number(1.0));
    // The question and its fields outlast this run, so the copy below runs with NumberA still
    // recorded as the field asked about.
    EXPECT_TRUE(run(RuleProgramBuilder().Ask("Q", {NumberA})));
    EXPECT_TRUE(
        run(RuleProgramBuilder().PushReference(NumberA).PushReference(NumberB).PushInteger(2).Op(Op::CopyAnswer)));
    EXPECT_EQ(answer(NumberB), number(1.5));
}

TEST_F(RuleMachineTest, BuiltinsOverRepeatedFields)
{
    putGroup({1.0, 2.0, 3.0});
    put(Name, text("house"), 0);
    put(Name, text("HOUSE"), 1);
    put(Name, text("car"), 2);
    put(Group, integer(1)); // the members' parent is answered
    // Adds the entries of the repeating field: 1.0 + 2.0 + 3.0 = 6.0.
    EXPECT_TRUE(run(RuleProgramBuilder().PushReference(Amount).Op(Op::SumRepeated).AssignTo(NumberTarget)));
    EXPECT_EQ(answer(NumberTarget), number(6.0));
    // 's' mode 1: upper-cased texts of B equal to the key add A's entries.
    EXPECT_TRUE(run(RuleProgramBuilder()
                        .PushInteger(0) // stride
                        .PushReference(Placeholder) // C, not used
                        .PushReference(Name) // B
                        .PushReference(Amount) // A
                        .PushText("HOUSE")
                        .PushInteger(1)
                        .Op(Op::SumByText)
                        .AssignTo(NumberTarget)));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // "house" and "HOUSE" both become the key when upper-cased, so entries 0 and 1 add 1.0 + 2.0;
    // "car" leaves out the 3.0.
    EXPECT_EQ(answer(NumberTarget), number(3.0));
    // Numbering entries in small Roman numerals.
    EXPECT_TRUE(run(RuleProgramBuilder().PushReference(Name).PushInteger(1).Op(Op::SmallRoman).Op(Op::NumberEntries)));
    EXPECT_EQ(answer(Name, 0), text("i"));
    EXPECT_EQ(answer(Name, 2), text("iii"));
}

TEST_F(RuleMachineTest, TimeBetweenDatesPerEntry)
{
    // Two entries of Group must exist, one for each start date.
    put(Group, integer(1), 0);
    put(Group, integer(1), 1);
    // Amount is a number field but holds dates here; the opcode works from the stored value.
    put(Amount, Variant(platform::Date::fromDays(32947.0)), 0); // 15 March 1990
    put(Amount, Variant(platform::Date::fromDays(33311.0)), 1); // 14 March 1991
    put(Date, Variant(platform::Date::fromDays(33312.0))); // as of 15 March 1991
    // 'e' pops the start field (pushed last), then the as-of field.
    auto program = RuleProgramBuilder()
                       .PushReference(Date)
                       .PushReference(Amount)
                       .OpWithTarget(Op::TimeBetweenDates, Since)
                       .PushText("not reached")
                       .AssignTo(TextTarget);
    EXPECT_TRUE(run(program));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // Entry 0 runs from 32947 to 33312, 365 days and exactly one calendar year. Entry 1 runs from
    // 33311 to 33312, one day.
    EXPECT_EQ(answer(Since, 0), text("1 year"));
    EXPECT_EQ(answer(Since, 1), text("1 day"));
    EXPECT_FALSE(answer(TextTarget)) << "the opcode ends the program";
}

TEST_F(RuleMachineTest, ExternalMethodResultsArePushedByType)
{
    struct Case {
        Variant result;
        std::uint16_t target;
        std::optional<Variant> expected;
    };
    // A 32-bit 42 is pushed as a 16-bit integer, a date as its day number, and a currency of
    // 8884879 units of a ten-thousandth as 888.4879. True arrives as the word -1. An empty result
    // pushes nothing, which leaves the assignment without an operand.
    const Case cases[] = {
        {Variant(std::int32_t(42)), CheckTarget, integer(42)},
        {Variant(platform::Date::fromDays(33312.0)), NumberTarget, number(33312.0)},
        {Variant(platform::Currency::fromUnits(8884879)), NumberTarget, number(888.4879)},
        {Variant(std::string("text")), TextTarget, text("text")},
        {Variant(true), CheckTarget, integer(-1)},
        {Variant(), TextTarget, std::nullopt},
    };
    std::uint32_t calledWith = 0;
    for (const auto& c : cases) {
        // The last row expects no answer, and TextTarget was filled by the row with the text.
        document.Remove(idOf(c.target), 0);
        // Replaced in each round, since it holds a reference to the current row.
        document.externalMethod = [&](std::uint32_t id, const std::string* callerText, Variant* result) {
            calledWith = id;
            // No text is passed along with the call in these programs, so the handler sees a null
            // pointer and must not dereference it.
            EXPECT_EQ(callerText, nullptr);
            *result = c.result;
            return true;
        };
        // With nothing pushed the assignment underflows: the run is undone.
        EXPECT_TRUE(run(RuleProgramBuilder().PushInteger(7).Op(Op::CallMethod).AssignTo(c.target)));
        EXPECT_EQ(calledWith, 7u);
        EXPECT_EQ(answer(c.target), c.expected);
    }
    // A 32-bit result that has no 16-bit form stops the run.
    document.externalMethod = [](std::uint32_t, const std::string*, Variant* result) {
        *result = Variant(std::int32_t(100000));
        return true;
    };
    // 100000 does not fit in 16 bits even unsigned. The run is stopped with BadConversion instead
    // of keeping the low bits, and Run still returns true.
    EXPECT_TRUE(run(RuleProgramBuilder().PushInteger(7).Op(Op::CallMethod).AssignTo(CheckTarget)));
    EXPECT_EQ(machine.fault(), RuleFaultKind::BadConversion);
}

TEST_F(RuleMachineTest, TextsForFlaggedFieldsAndCaseChanges)
{
    putGroup({1.0, 2.0, 3.0});
    put(Group, integer(1));
    // Opcode 54: a plain field flagged 1 gets A; a repeating field whose
    // parents are answered gets the texts from its highest entry down.
    EXPECT_TRUE(run(RuleProgramBuilder()
                        .PushInteger(0)
                        .PushReference(Name)
                        .PushInteger(1)
                        .PushReference(Text)
                        .PushText("C")
                        .PushText("B")
                        .PushText("A")
                        .PushInteger(2)
                        .Op(Op::TextsForFlagged)));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // "A" lies on top of the texts and goes to Text, which is flagged 1. Name then takes "B" for
    // entry 2 and "C" for entry 1, and entry 0 receives the last text, "C", again.
    EXPECT_EQ(answer(Text), text("A"));
    EXPECT_EQ(answer(Name, 2), text("B"));
    EXPECT_EQ(answer(Name, 1), text("C"));
    EXPECT_EQ(answer(Name, 0), text("C"));

    put(Text, text("abc"));
    // An instruction follows the opcode, so the upper-cased text is pushed for it and the source
    // field keeps "abc".
    EXPECT_TRUE(run(RuleProgramBuilder().PushReference(Text).Op(Op::UpperCaseField).AssignTo(TextTarget)));
    EXPECT_EQ(answer(TextTarget), text("ABC")) << "pushed when more follows";
    EXPECT_EQ(answer(Text), text("abc"));
    // The same program without the assignment: with nothing left to take the text, the opcode
    // writes it back into its own field.
    EXPECT_TRUE(run(RuleProgramBuilder().PushReference(Text).Op(Op::UpperCaseField)));
    EXPECT_EQ(answer(Text), text("ABC")) << "stored back when the program ends there";
}

TEST_F(RuleMachineTest, NumberingInLettersStopsAfterZ)
{
    // 27 entries, one more than the alphabet has letters. Just the number of entries matters here,
    // not the amounts.
    std::initializer_list<double> amounts = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                             15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    putGroup(amounts);
    put(Group, integer(1));
    EXPECT_TRUE(
        run(RuleProgramBuilder().PushReference(Name).PushInteger(1).Op(Op::CapitalLetters).Op(Op::NumberEntries)));
    EXPECT_EQ(answer(Name, 0), text("A"));
    EXPECT_EQ(answer(Name, 25), text("Z"));
    EXPECT_FALSE(answer(Name, 26)) << "the 27th letter is empty and is not stored";
    // 'g' of half a dollar is empty: nothing stored.
    EXPECT_TRUE(run(RuleProgramBuilder().PushNumber("0.5").Op(Op::AmountInWordsWithCents).AssignTo(TextTarget)));
    EXPECT_FALSE(answer(TextTarget));
}

TEST_F(RuleMachineTest, ResetOfDependentFieldsOnlyInTheFirstPass)
{
    // Records Check as the field asked about; the record is still there when the reset program
    // runs later.
    EXPECT_TRUE(run(RuleProgramBuilder().Ask("Q", {Check})));
    put(Check, integer(1));
    auto reset = RuleProgramBuilder()
                     .PushReference(CheckTarget)
                     .PushInteger(1)
                     .PushReference(Check)
                     .PushInteger(1)
                     .Op(Op::ResetDependents);
    // The same program runs in both passes. The answer and the states are set anew in each round,
    // so the result depends on the pass number alone.
    for (std::uint16_t pass : {2, 1}) {
        put(CheckTarget, integer(5));
        // Starts from Settled, so that VisitedAgain after the first pass is a change made by the
        // run.
        flow.SetStates(std::vector<std::uint16_t>(FieldCount, CInterviewFlow::Settled));
        machine.SetPassNumber(pass);
        EXPECT_TRUE(run(reset));
        EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
        if (pass == 1) {
            // The dependent answer is not removed but overwritten with the integer 0, so a later
            // read finds an answer there.
            EXPECT_EQ(answer(CheckTarget), integer(0)) << "its blank answer, the value-format word";
            EXPECT_EQ(flow.GetState(CheckTarget), CInterviewFlow::VisitedAgain);
        } else {
            EXPECT_EQ(answer(CheckTarget), integer(5));
        }
    }
}

TEST_F(RuleMachineTest, SumsAndTestsOverFields)
{
    put(Check, integer(1));
    put(Text, text("house"));
    put(NumberA, number(2.5));
    put(NumberB, number(4.0));
    // A text in a date field: Date serves as the key field of the second row in the 's' program
    // below.
    put(Date, text("K"));
    // 'r': N times, when X is set and Y's text is the key, add Z.
    EXPECT_TRUE(run(RuleProgramBuilder()
                        .PushText("house")
                        .PushReference(NumberA)
                        .PushReference(Text)
                        .PushReference(Check)
                        .PushInteger(2)
                        .PushInteger(0)
                        .Op(Op::ConditionalSum)
                        .AssignTo(NumberTarget)));
    // The condition holds each time, so the same 2.5 is added twice.
    EXPECT_EQ(answer(NumberTarget), number(5.0));
    // 's' over two rows of fields a stride apart: (NumberA, Text) and
    // (NumberB, Date); only the second row's text is the key.
    EXPECT_TRUE(run(RuleProgramBuilder()
                        .PushInteger(1)
                        .PushReference(Placeholder)
                        .PushReference(Text)
                        .PushReference(NumberA)
                        .PushText("K")
                        .PushInteger(2)
                        .Op(Op::SumByText)
                        .AssignTo(NumberTarget)));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // Row 0 holds "house", which is not the key, so its 2.5 is left out; row 1 holds "K" and adds
    // NumberB's 4.0.
    EXPECT_EQ(answer(NumberTarget), number(4.0));
    // 'u': whether the field's entry is resolved.
    flow.SetStates(std::vector<std::uint16_t>(FieldCount, CInterviewFlow::Visited));
    // Assigning the result settles CheckTarget's entry and not TextTarget's, which is still
    // Visited until MarkDone below.
    EXPECT_TRUE(run(RuleProgramBuilder().PushReference(TextTarget).Op(Op::IsResolved).AssignTo(CheckTarget)));
    EXPECT_EQ(answer(CheckTarget), integer(0));
    flow.MarkDone(TextTarget);
    EXPECT_TRUE(run(RuleProgramBuilder().PushReference(TextTarget).Op(Op::IsResolved).AssignTo(CheckTarget)));
    EXPECT_EQ(answer(CheckTarget), integer(1));
    // 'k': a date moved on by two monthly periods.
    EXPECT_TRUE(run(RuleProgramBuilder()
                        .PushText("1/31/1996")
                        .PushText("MONTHLY")
                        .PushInteger(2)
                        .PushInteger(1)
                        .Op(Op::FrequencyStep)
                        .AssignTo(TextTarget)));
    // The day 31 survives the step across February, so the date is not clipped to 29 on the way.
    // The result is written with two-digit months although the input was not.
    EXPECT_EQ(answer(TextTarget), text("03/31/1996"));
}

TEST_F(RuleMachineTest, StagedLoanStoresItsResultsAndLeavesTheHoldFlagAlone)
{
    // The principal is passed by reference, which leaves its field number 1 in the integer
    // register. That is the value the last check of this test guards against being taken for the
    // hold flag.
    put(NumberA, number(10000.0)); // the principal, field number 1
    put(TextTarget, text("old"));
    // The operands are pushed in reverse, with the first one popped on top. References name the
    // fields that receive results, and Placeholder, field 0, marks a result that is not wanted.
    auto program = RuleProgramBuilder()
                       .PushReference(OptionTarget) // settlement
                       .PushReference(Placeholder)
                       .PushReference(Placeholder)
                       .PushReference(Placeholder)
                       .PushReference(Placeholder)
                       .PushReference(Placeholder) // F5 to F1
                       .PushReference(CheckTarget) // balloon
                       .PushReference(DateTarget) // total
                       .PushReference(Product)
                       .PushReference(NumberB)
                       .PushReference(NumberTarget) // pay3, pay2, pay1
                       .PushInteger(12)
                       .PushInteger(0)
                       .PushInteger(0)
                       .PushInteger(0) // N, r3, C2, C1
                       .PushInteger(12) // M
                       .PushReference(NumberA) // P
                       .PushInteger(12)
                       .PushInteger(12)
                       .PushInteger(0)
                       .PushInteger(0) // r1, L1, L2, r2
                       .Op(Op::StagedLoan)
                       .PushText("new")
                       .AssignTo(TextTarget);
    EXPECT_TRUE(run(program));
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    // The first stage covers all 12 payments at 12 percent a year, the same loan as in the 'd' row
    // above. The second stage has no periods, so its payment is 0.0.
    EXPECT_EQ(answer(NumberTarget), number(888.49));
    EXPECT_EQ(answer(NumberB), number(0.0));
    ASSERT_TRUE(answer(DateTarget));
    // Twelve payments of 888.49 make 10661.88, and the total is two cents lower, 10661.86. The
    // tolerance allows for rounding in the sum of doubles.
    EXPECT_NEAR(answer(DateTarget)->doubleValue(), 12 * 888.49 - 0.02, 1e-6);
    EXPECT_EQ(answer(OptionTarget), number(10000.0)) << "the settlement of the principal held by its field";
    EXPECT_EQ(answer(TextTarget), text("new")) << "the principal's field number 1 does not make the assignment keep";
}

TEST_F(RuleMachineTest, ProgramsThatBreakTheirBoundsAreUndone)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> program;
        RuleFaultKind fault;
    };
    // Every case first stores an answer and settles an entry, then breaks.
    auto prefix = [] { return RuleProgramBuilder().PushText("written").AssignTo(TextTarget); };
    // Four such texts together exceed the room on the machine's stack.
    std::string longText(300, 'x');
    auto overflow = prefix();
    for (int i = 0; i < 4; ++i)
        overflow.PushText(longText);
    // Finish adds the end byte and Bytes does not, so the rows that must run off the end use
    // Bytes. The raw jump and skip distances point far beyond these short programs, and the
    // conditional skip needs four bytes where just the end byte is left. 999 lies above the
    // highest field number, 17.
    const Case cases[] = {
        {"pop from the empty stack", prefix().Op(Op::Add).Finish(), RuleFaultKind::StackUnderflow},
        {"push past the stack's end", overflow.Finish(), RuleFaultKind::StackOverflow},
        {"no end byte", prefix().PushInteger(1).Bytes(), RuleFaultKind::RanOffEnd},
        {"operand bytes cut off", prefix().Byte(1).Byte(0).Bytes(), RuleFaultKind::RanOffEnd},
        {"text without its zero byte", prefix().Byte(3).Byte('a').Bytes(), RuleFaultKind::RanOffEnd},
        {"jump outside", prefix().Byte(5).Byte(0xFF).Byte(0x7F).Finish(), RuleFaultKind::BadJump},
        {"skip outside", prefix().Byte(111).Byte(0xFF).Byte(0x00).Finish(), RuleFaultKind::BadJump},
        {"conditional skip past the end", prefix().PushInteger(1).Op(Op::SkipIfOne).Finish(), RuleFaultKind::BadJump},
        {"field that does not exist", prefix().PushReference(999).Op(Op::NumberOf).Finish(),
         RuleFaultKind::NoSuchField},
        {"assignment to no field", prefix().PushInteger(1).AssignTo(999).Finish(), RuleFaultKind::NoSuchField},
        {"endless jump", prefix().Label("loop").Jump("loop").Finish(), RuleFaultKind::TooManySteps},
        // Each sum walks 65,535 rows (a stride of 0) in one step: the rows count against the
        // budget, or the loop would run for hours within it.
        {"endless loop of long sums",
         prefix()
             .Label("loop")
             .PushInteger(0)
             .PushReference(Placeholder)
             .PushReference(Text)
             .PushReference(NumberA)
             .PushText("K")
             .PushInteger(65535)
             .Op(Op::SumByText)
             .AssignTo(NumberTarget)
             .Jump("loop")
             .Finish(),
         RuleFaultKind::TooManySteps},
        {"question of no field", prefix().Ask("Q", {999}).Finish(), RuleFaultKind::NoSuchField},
    };
    // The prefix replaces this text, so undoing a run means bringing "before" back and not merely
    // removing an answer.
    put(TextTarget, text("before"));
    // Leaves a question behind that the stopped programs must not disturb, above all the last row,
    // which asks one of its own.
    EXPECT_TRUE(run(RuleProgramBuilder().Ask("KEPT", {Text})));
    for (const auto& c : cases) {
        // The prefix settles TextTarget's entry, so finding it Visited afterwards shows that the
        // flow was put back as well as the document.
        flow.SetStates(std::vector<std::uint16_t>(FieldCount, CInterviewFlow::Visited));
        flow.SetQuietFlag(true);
        auto before = document.Answers();
        // The rows are finished bytes, not builders, so the run helper does not apply; adding an
        // end byte would spoil the rows that lack one.
        bytes = c.program;
        EXPECT_TRUE(machine.Run(bytes, &flow, 1, 0)) << c.name;
        EXPECT_EQ(machine.fault(), c.fault) << c.name << ": " << machine.faultText();
        EXPECT_EQ(document.Answers(), before) << c.name;
        EXPECT_EQ(flow.GetState(TextTarget), CInterviewFlow::Visited) << c.name;
        EXPECT_TRUE(flow.GetQuietFlag()) << c.name;
        EXPECT_EQ(machine.GetQuestionName(), "KEPT") << c.name;
        // The name "KEPT" survives but the flag does not: a stopped run counts as one without a
        // question.
        EXPECT_FALSE(machine.GetQuestionFlag()) << c.name;
    }
}

TEST_F(RuleMachineTest, RunIsRefusedWhileAnExternalMethodWaits)
{
    // Starts as true so that the test also fails if the external method is not called at all.
    bool innerResult = true;
    document.externalMethod = [&](std::uint32_t, const std::string*, Variant* result) {
        // A Next pressed while the server works.
        std::vector<std::uint8_t> inner = RuleProgramBuilder().PushText("inner").AssignTo(TextTarget).Finish();
        // Uses its own vector and calls Run directly. The run helper would overwrite the member
        // that holds the outer program while that program is still executing.
        innerResult = machine.Run(inner, &flow, 1, 0);
        *result = Variant(std::int16_t(3));
        return true;
    };
    EXPECT_TRUE(run(RuleProgramBuilder().PushInteger(1).Op(Op::CallMethod).AssignTo(CheckTarget)));
    // The inner call is turned away at once and stores nothing, while the outer run carries on
    // undisturbed and assigns the 3 returned by the method.
    EXPECT_FALSE(innerResult);
    EXPECT_FALSE(answer(TextTarget));
    EXPECT_EQ(answer(CheckTarget), integer(3));
}

} // namespace
