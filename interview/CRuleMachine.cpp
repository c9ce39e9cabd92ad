// The rule machine's run loop, its pops and pushes, arithmetic,
// assignments, questions, steps, repeats and the external-method call. The
// built-in functions are in CRuleMachineFunctions.cpp and
// CRuleMachineLoans.cpp.
//
// Registers. The integer register of a set is what the compiled programs
// test, count and index by, and it is kept exactly as the programs were
// written against: an integer sets it to its value, a text to its length,
// a field reference to the field number (then a choice answer to its
// 16-bit word), and a double never changes it, so "and" and "or" of two
// doubles look at what the integers held before, not at the doubles. The
// floating register, which the arithmetic and the built-ins compute with,
// always comes from the operand itself: an integer gives its unsigned
// value, a text and a reference without a value give 0.0. (Left as it
// was, it would hand an earlier, unrelated operand to the next sum or
// comparison: an unanswered amount compared with 0.5 would be taken for
// 0.5.) Field numbers are taken only from the field-number registers,
// which a field reference alone sets. Where a double meets a text on its
// right, the text counts as its length.
#include "interview/CRuleMachine.h"

#include "interview/CInterviewFlow.h"
#include "interview/RuleDocument.h"
#include "interview/RuleOpcode.h"
#include "interview/RuleText.h"

#include "model/CcsiField.h"

#include "platform/text/NumberParsing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using platform::Variant;
using platform::VarType;
using Op = RuleOpcode;

namespace {

// Runs a compiled rule program as a stack machine. Run clears the registers, opens a checkpoint on
// the answers and a journal on the flow's states, and lets runChecked fetch one opcode after
// another for execute. Operands come off the stack through Pop, which loads register set 1 and can
// first move its old content to set 2; results are pushed back for later instructions. Errors in a
// program are thrown as RuleFault from any depth and end up in Run, which undoes the run's answers
// and states.
constexpr std::uint8_t EndByte = 6;

// Restores the machine's busy mark however a run ends.
struct RunningMark {
    explicit RunningMark(bool& flag) : m_flag(flag) { m_flag = true; }
    // Sets plain false instead of an earlier value, which is right only because Run makes the mark
    // after it has found the flag clear.
    ~RunningMark() { m_flag = false; }
    bool& m_flag;
};

bool isComparison(RuleOpcode opcode)
{
    // Relies on the six comparison opcodes lying next to each other in RuleOpcode, with Equal
    // lowest and LessOrEqual highest.
    return opcode >= RuleOpcode::Equal && opcode <= RuleOpcode::LessOrEqual;
}

} // namespace

// The result alone does not tell success: a run stopped by a fault returns true with m_fault set,
// while false means that the program reached Stop or that the call was refused because another run
// is active.
bool CRuleMachine::Run(std::span<const std::uint8_t> program, CInterviewFlow* flow, std::uint16_t allowStep,
                       std::uint16_t suppressStep)
{
    // An external method may dispatch window messages while it waits; a Next
    // or Back then must not start a second run over the first one's state.
    if (m_running) {
        m_fault = RuleFaultKind::Reentered;
        m_faultText = "a rule program is still running";
        return false;
    }
    // Made after the check above, so that a refused call does not clear the mark of the run still
    // in progress.
    RunningMark mark(m_running);

    // What a stopped run puts back.
    const std::string questionName = m_questionName;
    const std::vector<std::uint16_t> questionFields = m_questionFields;
    const std::uint16_t stepFlag = m_stepFlag, stepCount = m_stepCount;
    const bool quiet = flow && flow->GetQuietFlag();
    if (flow)
        flow->BeginStateJournal();

    // The question's name and field list are left out of this reset. AskQuestion ends its run, so
    // the list it stores can only serve a later run, where CopyAnswer and ResetDependents look
    // fields up in it.
    m_questionFlag = 0;
    m_stepKind = StepNone;
    m_integer1 = m_integer2 = 0;
    m_sourceRepeats = 0;
    m_sourceField.reset();
    m_holdFlag = 0;
    m_repeatMode = m_repeatIndex = m_repeatCount = 0;
    m_fieldNumber1 = m_fieldNumber2 = 0;
    m_floating1 = m_floating2 = 0.0;
    m_text1.clear();
    m_text2.clear();
    m_valueType = 0;
    m_stack.Clear();
    m_flow = flow;
    m_allowStep = allowStep;
    m_suppressStep = suppressStep;
    m_program = program;
    m_counter = 0;
    m_steps = 0;
    m_fault = RuleFaultKind::None;
    m_faultText.clear();

    if (m_document)
        m_document->BeginAnswerCheckpoint();
    // Puts back what outlives a run: answers, flow states, the quiet flag, the question and the
    // step request. The registers are not restored, as the next Run clears them before use.
    auto rollBack = [&] {
        if (m_document)
            m_document->RollBackAnswerCheckpoint();
        if (flow) {
            flow->RollBackStateJournal();
            flow->SetQuietFlag(quiet);
        }
        m_questionName = questionName;
        m_questionFields = questionFields;
        m_questionFlag = 0;
        m_stepFlag = stepFlag;
        m_stepCount = stepCount;
        m_stepKind = StepNone;
        m_stack.Clear();
    };
    try {
        // A normal end keeps the answers, and that includes Stop: what was written before a Stop
        // stays. Only an exception leads to the rollback.
        bool result = runChecked();
        if (m_document)
            m_document->ReleaseAnswerCheckpoint();
        if (flow)
            flow->EndStateJournal();
        return result;
    } catch (const RuleFault& fault) {
        rollBack();
        m_fault = fault.kind();
        m_faultText = fault.what();
        return true;
    } catch (...) {
        // Exceptions other than RuleFault undo the run as well, but they go on to the caller and
        // are not recorded in m_fault.
        rollBack();
        throw;
    }
}

// Lets an instruction that loops over answers pay from the same budget as the opcodes. Callers
// charge before their loop, so a count that is too large faults before the first entry is handled.
// With a budget of 100 and 90 steps used, a charge of 10 still passes and the next opcode faults.
void CRuleMachine::chargeSteps(std::size_t steps)
{
    m_steps += steps;
    if (m_steps > m_stepBudget)
        throw RuleFault(RuleFaultKind::TooManySteps, "the rule program does not end");
}

// The inner loop runs the program to its end byte, the outer one repeats it for the entries of a
// repeat. ReturnTrue and ReturnFalse leave both loops, so they also cut off the passes still to
// come.
bool CRuleMachine::runChecked()
{
    for (;;) {
        for (;;) {
            // Counted before the fetch and not reset between passes, so a jump to itself and a
            // very long repeat both end in a fault.
            if (++m_steps > m_stepBudget)
                throw RuleFault(RuleFaultKind::TooManySteps, "the rule program does not end");
            std::uint8_t opcode = programByte(0);
            if (opcode == EndByte)
                break;
            switch (execute(opcode)) {
            case Next::Continue:
                break;
            case Next::ReturnTrue:
                return true;
            case Next::ReturnFalse:
                return false;
            }
        }
        // Without a repeat the count is 0 and the run ends here. With a count of 3 the index
        // becomes 1, then 2, and the program starts again each time; at 3 it ends, after passes
        // for entries 0, 1 and 2. Only the counter goes back, while registers and stack carry over
        // into the next pass.
        ++m_repeatIndex;
        if (m_repeatCount > m_repeatIndex) {
            m_counter = 0;
            continue;
        }
        return true;
    }
}

// The offset counts from the current instruction. The other readers of program data go through
// this check, so a cut-off operand raises a fault instead of reading past the program.
std::uint8_t CRuleMachine::programByte(std::size_t offset) const
{
    std::size_t at = m_counter + offset;
    if (at >= m_program.size())
        throw RuleFault(RuleFaultKind::RanOffEnd, "the rule program ends without its end byte");
    return m_program[at];
}

// Low byte first: the bytes 0x34 0x12 give 0x1234.
std::uint16_t CRuleMachine::programWord(std::size_t offset) const
{
    return static_cast<std::uint16_t>(programByte(offset) | (programByte(offset + 1) << 8));
}

// Reads up to a zero byte, which is counted in consumed but not put in the text: "AB" and its zero
// give 3, and the caller adds 1 for the opcode. A text without its zero runs into programByte's
// fault.
std::string CRuleMachine::programText(std::size_t offset, std::size_t* consumed) const
{
    std::string text;
    for (std::size_t i = offset;; ++i) {
        char c = static_cast<char>(programByte(i));
        if (c == '\0') {
            *consumed = i - offset + 1;
            return text;
        }
        text.push_back(c);
    }
}

void CRuleMachine::skip(std::size_t bytes)
{
    // The place just past the last byte is refused too, since there must be a byte at the new
    // position to go on from. The counter moves only after the check.
    if (m_counter + bytes >= m_program.size())
        throw RuleFault(RuleFaultKind::BadJump, "a skip leaves the rule program");
    m_counter += bytes;
}

std::uint16_t CRuleMachine::takeTargetReference()
{
    // Opcode, then 4, low, high: the counter ends on the high byte, and the
    // instruction's own step moves past it.
    std::uint16_t target = programWord(2);
    // With the opcode at 10, the target is read from 12 and 13, the counter becomes 13 and
    // execute's closing step makes it 14. The reference is thereby used up as an operand and is
    // not pushed by an instruction of its own.
    m_counter += 3;
    return target;
}

// Throws when there is no document as well as when the number is unknown. Code that has called
// this may therefore use m_document without a test of its own, and many of the methods below count
// on that.
const RuleField& CRuleMachine::field(std::size_t fieldNumber) const
{
    const RuleField* found = m_document ? m_document->GetItemAt(fieldNumber) : nullptr;
    if (!found)
        throw RuleFault(RuleFaultKind::NoSuchField, "field number " + std::to_string(fieldNumber) + " names no field");
    return *found;
}

std::optional<Variant> CRuleMachine::answer(std::size_t fieldNumber, std::uint16_t repeatIndex)
{
    return m_document->GetAnswerById(field(fieldNumber).id, repeatIndex);
}

bool CRuleMachine::store(const Variant& value, std::size_t fieldNumber, std::uint16_t repeatIndex)
{
    return m_document->SetAnswerById(value, field(fieldNumber).id, repeatIndex, true);
}

// The flow knows its entries by the field's flowIndex, not by the field number the programs use. A
// run without a flow simply skips the mark.
void CRuleMachine::markDone(const RuleField& target)
{
    if (m_flow)
        m_flow->MarkDone(target.flowIndex);
}

bool CRuleMachine::isAmongQuestionFields(std::uint16_t fieldNumber) const
{
    return std::find(m_questionFields.begin(), m_questionFields.end(), fieldNumber) != m_questionFields.end();
}

void CRuleMachine::setRegistersFromItem(const RuleStackItem& item)
{
    // Cleared for every kind of item, so that a later text operation on a number or a bare
    // reference finds an empty text and not that of an earlier operand.
    m_text1.clear();
    switch (item.tag) {
    case RuleItemTag::Integer:
        m_integer1 = item.integer;
        m_floating1 = static_cast<double>(item.integer);
        break;
    case RuleItemTag::Reference:
        m_integer1 = item.integer;
        m_floating1 = 0.0;
        break;
    case RuleItemTag::Floating:
        m_floating1 = item.floating; // the integer register keeps its value
        break;
    case RuleItemTag::Text:
        m_text1 = item.text;
        m_integer1 = item.integer;
        m_floating1 = 0.0;
        break;
    }
}

// Expects the registers and value type as Pop has set them for a bare reference, and overwrites
// them by the kind of the field. On the early return they stay that way, which is how an
// unanswered field reaches the callers.
void CRuleMachine::setRegistersFromAnswer(const RuleField& answerField, const std::optional<Variant>& value)
{
    const std::uint16_t kind = answerField.kind;
    if (!value || kind > CcsiField::HiddenControlKind)
        return; // no value: stays a reference (integer 1 the field number)
    if (CcsiField::IsFloatingAnswerKind(kind)) {
        m_valueType = TypeFloating;
        m_floating1 = AnswerNumber(*value); // the integer register keeps the field number
    } else if (CcsiField::IsChoiceKind(kind)) {
        m_valueType = TypeInteger;
        m_integer1 = AnswerWord(*value);
        m_floating1 = m_integer1;
    } else {
        m_valueType = TypeText;
        m_text1 = AnswerText(*value);
        // Capped, not cut to 16 bits: a text of 70000 characters counts as 65535, where a plain
        // cast would give 4464.
        m_integer1 = static_cast<std::uint16_t>(std::min<std::size_t>(m_text1.size(), 0xFFFF));
        m_floating1 = 0.0;
    }
}

// Value resolves a reference to the field's answer, Reference stops at the field number, and
// ValueIntoSet2 resolves like Value after saving set 1. For 7 - 2 the first pop loads 2; the
// second moves 2 to set 2 and loads 7, so the left operand ends in set 1.
void CRuleMachine::Pop(PopMode mode)
{
    if (mode == PopMode::ValueIntoSet2) {
        m_text2 = m_text1;
        m_integer2 = m_integer1;
        m_floating2 = m_floating1;
        m_fieldNumber2 = m_fieldNumber1;
    }
    // Zero stands for "not a reference" in repeatedMultiply and startRepeat, so a number left from
    // an earlier operand must not survive here.
    m_fieldNumber1 = 0;
    RuleStackItem item = m_stack.Pop();
    setRegistersFromItem(item);
    m_valueType = static_cast<std::uint8_t>(item.tag);
    // Tells how the item lay on the stack and stays true after the reference is resolved, when
    // m_valueType already names the type of the answer.
    m_poppedReference = item.tag == RuleItemTag::Reference;
    if (item.tag != RuleItemTag::Reference)
        return;
    // Items that are not references return before this, so the source registers may still describe
    // an older operand. They count only together with m_poppedReference, as in assign.
    m_sourceRepeats = 0;
    m_fieldNumber1 = item.integer;
    if (mode == PopMode::Reference)
        return;
    const RuleField& source = field(item.integer);
    // Outside a repeat the index is 0; within one, the same program reads the next entry of the
    // field on each pass.
    std::optional<Variant> value = m_document->GetAnswerById(source.id, m_repeatIndex);
    m_sourceRepeats = source.extraWord;
    m_sourceField = item.integer;
    setRegistersFromAnswer(source, value);
}

// The counter has two conventions. Cases that return have placed it themselves, whereas cases that
// break leave it on the last byte of their instruction and get the final step of one at the
// bottom. Adding an instruction with operands to the wrong group would shift everything decoded
// after it.
CRuleMachine::Next CRuleMachine::execute(std::uint8_t opcode)
{
    switch (static_cast<Op>(opcode)) {
    case Op::PushInteger:
        PushInteger(programWord(1));
        m_counter += 3;
        return Next::Continue;
    case Op::PushNumber: {
        std::size_t consumed = 0;
        std::string text = programText(1, &consumed);
        PushFloat(platform::toDouble(text));
        m_counter += 1 + consumed;
        return Next::Continue;
    }
    case Op::PushText: {
        std::size_t consumed = 0;
        std::string text = programText(1, &consumed);
        PushText(text);
        m_counter += 1 + consumed;
        return Next::Continue;
    }
    case Op::PushReference:
        PushReference(programWord(1));
        m_counter += 3;
        return Next::Continue;
    case Op::Jump: {
        std::uint16_t offset = programWord(1);
        // The target counts from the start of the program, unlike that of Skip, and may lie behind
        // the current place. Loops made this way are bounded by the step budget.
        if (offset >= m_program.size())
            throw RuleFault(RuleFaultKind::BadJump, "a jump leaves the rule program");
        m_counter = offset;
        return Next::Continue;
    }
    case Op::Skip: { // a count of bytes after this instruction
        std::uint16_t count = programWord(1);
        // The 3 covers the opcode and its word: at 20 with a count of 5, the program goes on at
        // 28.
        skip(3u + count);
        return Next::Continue;
    }
    case Op::Add:
    case Op::Subtract:
    case Op::Multiply:
    case Op::Divide:
    case Op::Equal:
    case Op::NotEqual:
    case Op::Greater:
    case Op::Less:
    case Op::GreaterOrEqual:
    case Op::LessOrEqual:
    case Op::And:
    case Op::Or:
        return binaryOp(static_cast<Op>(opcode));
    case Op::InList:
        inList();
        break;
    case Op::NumberEntries:
        numberEntries();
        break;
    case Op::AskQuestion:
        askQuestion();
        m_counter += 1;
        return Next::ReturnTrue;
    case Op::StagedLoan:
        stagedLoan();
        break;
    case Op::TextsForFlagged:
        textsForFlaggedFields();
        break;
    case Op::SkipIfOne:
        Pop(PopMode::Value);
        // Only exactly 1 skips; 2 falls through like 0. With the opcode at 10, the skip leads to
        // 14 and the closing step to 15, so the four bytes after the opcode are passed over.
        if (m_integer1 == 1)
            skip(4);
        break;
    case Op::Discard:
        // The upper item is dropped unread. The lower one is popped as a value, so a reference
        // there must name an existing field or the run faults.
        Pop(PopMode::Reference);
        Pop(PopMode::Value);
        break;
    case Op::Assign:
    case Op::AssignAlso:
    case Op::AssignToo:
        assign(m_repeatMode != 0);
        break;
    case Op::AssignIfEmpty:
        // Makes the next assign leave answers that exist as they are; assign clears the flag
        // again, so it holds for this one instruction.
        m_holdFlag = 1;
        assign(m_repeatMode != 0);
        break;
    case Op::UpperCaseField:
        upperCaseField();
        break;
    case Op::CopyAnswer:
        copyAnswer();
        break;
    case Op::Stop:
        // The one instruction that makes a run return false.
        return Next::ReturnFalse;
    case Op::StepForward:
        m_stepCount = 0;
        // The step kind is set and the run ends even where steps are not allowed; the flag is what
        // tells the caller whether to move.
        m_stepFlag = m_allowStep ? 1 : 0;
        m_stepKind = StepForward;
        m_counter += 1;
        return Next::ReturnTrue;
    case Op::StepBack:
        stepBack();
        m_counter += 1;
        return Next::ReturnTrue;
    case Op::CallMethod:
        callMethod();
        break;
    case Op::StartRepeat:
        startRepeat();
        break;
    case Op::ResetDependents:
        resetDependents();
        break;
    case Op::LoanPayment:
        loanPayment();
        break;
    case Op::TimeBetweenDates:
        if (timeBetweenDates())
            return Next::ReturnTrue;
        break;
    case Op::AmountInWords:
        amountInWords(false);
        break;
    case Op::AmountInWordsWithCents:
        amountInWords(true);
        break;
    case Op::LowerCase:
        lowerCase();
        break;
    case Op::JoinTexts:
        joinTexts();
        break;
    case Op::SumFlagged:
        sumFlagged();
        break;
    case Op::FrequencyStep:
        frequencyStep();
        break;
    case Op::IsNotMinusOne:
        testMinusOne();
        break;
    case Op::NumberOf:
        numberOf();
        break;
    case Op::WholePart:
        wholePart();
        break;
    case Op::AddTop:
        addTop();
        break;
    case Op::SumRepeated:
        sumRepeated();
        break;
    case Op::ConditionalSum:
        conditionalSum();
        break;
    case Op::SumByText:
        sumByText();
        break;
    case Op::IsResolved:
        isEntryResolved();
        break;
    case Op::Zero:
    case Op::ZeroToo:
        PushInteger(0);
        break;
    case Op::One:
    case Op::OneToo:
        PushInteger(1);
        break;
    case Op::SmallLetters:
    case Op::CapitalLetters:
    case Op::Figures:
    case Op::CapitalRoman:
    case Op::SmallRoman:
        // These opcodes are their own value: the byte just read is what goes on the stack.
        PushInteger(opcode);
        break;
    case Op::JointWithSpouse:
        m_text1 = "JOINT WITH SPOUSE";
        PushText();
        break;
    case Op::Spouse:
        m_text1 = "SPOUSE";
        PushText();
        break;
    case Op::Testator:
        m_text1 = "TESTATOR";
        PushText();
        break;
    case Op::TestatorsSpouse:
        m_text1 = "TESTATOR'S SPOUSE";
        PushText();
        break;
    case Op::Willmaker:
        m_text1 = "WILLMAKER";
        PushText();
        break;
    default:
        break; // 53, 56, 60, 116 and every byte not named: one byte passed over
    }
    // Moves off the last byte of an instruction whose case ended in break.
    m_counter += 1;
    return Next::Continue;
}

CRuleMachine::Next CRuleMachine::binaryOp(RuleOpcode opcode)
{
    m_holdFlag = 0;
    Pop(PopMode::Value);
    // Read between the two pops because there is no second register for the type, and the next Pop
    // overwrites it.
    const std::uint8_t rightType = m_valueType;
    Pop(PopMode::ValueIntoSet2);
    const std::uint8_t leftType = m_valueType;

    // Has to come before the types are matched, as it works on the fields themselves. When it
    // applies, the products are already stored, nothing is pushed and the run ends.
    if (opcode == Op::Multiply && repeatedMultiply())
        return Next::ReturnTrue;

    // An integer meets a double as its unsigned value, which the floating
    // registers already hold; a text on the right of a double meets it as
    // its length (its integer register).
    if (leftType != rightType && (leftType == TypeFloating || rightType == TypeFloating)) {
        if (rightType == TypeText)
            m_floating2 = m_integer2;
        // Where neither side is a double, the type of the left operand decides. The integer 5
        // compared with the text "abc" is 5 against its length 3, but "abc" compared with 5 is a
        // text against an empty text.
        m_valueType = TypeFloating;
    }

    if (opcode == Op::And || opcode == Op::Or) {
        // A text counts as true when it is not empty. A reference without a value counts by its
        // field number, which is still in the integer register.
        bool both = m_integer1 != 0 && m_integer2 != 0;
        bool either = m_integer1 != 0 || m_integer2 != 0;
        PushInteger((opcode == Op::And ? both : either) ? 1 : 0);
        m_counter += 1;
        return Next::Continue;
    }

    auto pushComparison = [this, opcode](int order) {
        bool result = false;
        switch (opcode) {
        case Op::Equal:
            result = order == 0;
            break;
        case Op::NotEqual:
            result = order != 0;
            break;
        case Op::Greater:
            result = order > 0;
            break;
        case Op::Less:
            result = order < 0;
            break;
        case Op::GreaterOrEqual:
            result = order >= 0;
            break;
        case Op::LessOrEqual:
            result = order <= 0;
            break;
        default:
            break;
        }
        PushInteger(result ? 1 : 0);
    };
    auto floating = [this, opcode]() {
        double left = m_floating1, right = m_floating2;
        switch (opcode) {
        case Op::Add:
            return left + right;
        case Op::Subtract:
            return left - right;
        case Op::Multiply:
            return left * right;
        default:
            // Division by zero gives zero here and in the integer branch below, so it does not
            // stop a program.
            return right == 0.0 ? 0.0 : left / right;
        }
    };

    if (m_valueType == TypeInteger) {
        std::uint16_t left = m_integer1, right = m_integer2;
        if (isComparison(opcode)) {
            pushComparison(left < right ? -1 : left > right ? 1 : 0);
        } else {
            std::uint32_t result = 0;
            switch (opcode) {
            case Op::Add:
                result = std::uint32_t(left) + right;
                break;
            case Op::Subtract:
                result = std::uint32_t(left) - right;
                break;
            case Op::Multiply:
                result = std::uint32_t(left) * right;
                break;
            default:
                result = right == 0 ? 0 : left / right;
                break;
            }
            // Results wrap at 16 bits without a sign: 3 - 5 gives 65534 and 300 * 300 gives 24464.
            // Division drops the remainder, so 7 / 2 is 3.
            PushInteger(static_cast<std::uint16_t>(result));
        }
    } else if (m_valueType == TypeFloating) {
        if (isComparison(opcode)) {
            double left = m_floating1, right = m_floating2;
            pushComparison(left < right ? -1 : left > right ? 1 : 0);
        } else {
            PushFloat(floating());
        }
    } else { // texts, and references without a value
        if (opcode == Op::Add) {
            // An operand without a value has an empty text and adds nothing to the joined one.
            m_text1 += m_text2;
            PushText();
        } else if (isComparison(opcode)) {
            pushComparison(CompareRuleText(m_text1, m_text2));
        } else {
            // The left floating register is 0.0 for a text or an unanswered field, so a product or
            // quotient is zero and a difference is the right number negated.
            PushFloat(floating());
        }
    }
    m_counter += 1;
    return Next::Continue;
}

// Multiplies two repeated fields entry by entry into a third field named in the program. False
// means that an operand is not a reference or not a repeated field, and leaves registers and
// counter untouched for the ordinary multiplication.
bool CRuleMachine::repeatedMultiply()
{
    // Set 2 holds the right operand, set 1 the left; only references count.
    const std::uint16_t rightNumber = m_fieldNumber2, leftNumber = m_fieldNumber1;
    if (rightNumber == 0 || leftNumber == 0)
        return false;
    const RuleField& right = field(rightNumber);
    const RuleField& left = field(leftNumber);
    if (right.extraWord == 0 || left.extraWord == 0)
        return false;
    const std::uint16_t entries = m_document->GetAnswerCount(right.id);
    m_floating1 = 0.0;
    // Must follow the tests above: it moves the counter, and a return of false after it would
    // leave the caller in the middle of the operand.
    const std::uint16_t targetNumber = takeTargetReference();
    const RuleField& target = field(targetNumber);
    chargeSteps(entries);
    for (std::uint16_t i = 0; i < entries; ++i) {
        auto rightValue = m_document->GetAnswerById(right.id, i);
        auto leftValue = m_document->GetAnswerById(left.id, i);
        if (rightValue && leftValue)
            m_floating1 = AnswerNumber(*rightValue) * AnswerNumber(*leftValue);
        m_document->SetAnswerById(Variant(m_floating1), target.id, i, true);
        markDone(target);
    }
    m_holdFlag = 1;
    m_counter += 1;
    return true;
}

// The list lies on top of the stack and the text sought below it, so after the second pop the list
// is in set 2.
void CRuleMachine::inList()
{
    Pop(PopMode::Value);
    Pop(PopMode::ValueIntoSet2);
    bool found = false;
    // An empty list holds nothing, not even an empty text. In a list such as "A,,B" the middle
    // piece is empty and is compared like the others. Spaces around a comma stay part of the
    // piece.
    if (!m_text2.empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = m_text2.find(',', start);
            std::string_view piece =
                std::string_view(m_text2).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (CompareRuleText(piece, m_text1) == 0) {
                found = true;
                break;
            }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    PushInteger(found ? 1 : 0);
}

// Works in three stages: turn the popped value into the form the target's kind needs, choose the
// entries to write, then write those that are empty or differ. The target reference lies on top of
// the stack, the value below it.
void CRuleMachine::assign(bool inRepeat)
{
    const bool keep = m_holdFlag == 1;
    m_holdFlag = 0;
    Pop(PopMode::Reference);
    // Saved at once, because popping the value overwrites the integer register.
    const std::uint16_t targetNumber = m_integer1;
    Pop(PopMode::Value);
    const bool valueFromReference = m_poppedReference;
    const RuleField& target = field(targetNumber);
    // Comes before the value is looked at, so the entry counts as done even when an empty value
    // means that nothing is stored.
    markDone(target);

    std::optional<Variant> newAnswer;
    const std::uint16_t kind = target.kind;
    if (kind == CcsiField::DateKind) {
        // A day number of zero or less is no date and leaves the target as it is. A text or an
        // unanswered field ends here too, since its floating register is 0.0.
        if (m_floating1 > 0.0)
            newAnswer = Variant(m_floating1);
    } else if (CcsiField::IsNumberKind(kind)) {
        newAnswer = Variant(m_floating1);
    } else if (kind == CcsiField::CheckListKind || kind == CcsiField::HiddenControlKind
               || kind == CcsiField::RepeatGroupKind) {
        // The register is unsigned and the answer signed: 65535 is stored as -1.
        newAnswer = Variant(static_cast<std::int16_t>(m_integer1));
    } else if (kind == CcsiField::OptionKind) {
        if (m_integer1 != 0)
            newAnswer = Variant(static_cast<std::int16_t>(m_integer1));
    } else if (CcsiField::IsTextAnswerKind(kind)) {
        if (!m_text1.empty())
            newAnswer = Variant(m_text1);
    } else {
        // An empty Variant is still a value to store, unlike the empty optional that ends the
        // method below.
        newAnswer = Variant();
    }
    if (!newAnswer)
        return;

    struct Entry {
        std::uint16_t index;
        std::optional<Variant> value;
    };
    // Within a repeat only the current entry is written. Otherwise a repeated source goes entry by
    // entry into a repeated target, a single value is offered to the entries a repeated target
    // has, and a plain target gets entry 0. The minimum of 1 lets a repeated target without
    // answers receive its first.
    std::vector<Entry> entries;
    bool entryByEntry = false;
    if (inRepeat) {
        entries.push_back({m_repeatIndex, newAnswer});
    } else if (valueFromReference && m_sourceRepeats != 0 && target.extraWord != 0 && m_sourceField) {
        entryByEntry = true;
        const RuleField& source = field(*m_sourceField);
        std::uint16_t count = std::max<std::uint16_t>(1, m_document->GetAnswerCount(source.id));
        chargeSteps(count);
        // Entry 0 uses the value converted above; later entries take the source's answers as they
        // are, and one without an answer is passed over in the write loop.
        for (std::uint16_t i = 0; i < count; ++i)
            entries.push_back({i, i == 0 ? newAnswer : m_document->GetAnswerById(source.id, i)});
    } else if (target.extraWord != 0) {
        std::uint16_t count = std::max<std::uint16_t>(1, m_document->GetAnswerCount(target.id));
        chargeSteps(count);
        for (std::uint16_t i = 0; i < count; ++i)
            entries.push_back({i, newAnswer});
    } else {
        entries.push_back({0, newAnswer});
    }

    bool written = false;
    std::vector<std::string> earlierTexts;
    for (const Entry& entry : entries) {
        if (!entry.value)
            continue;
        const Variant& value = *entry.value;
        const bool isText = value.type() == VarType::String;
        std::optional<Variant> old = m_document->GetAnswerById(target.id, entry.index);
        if (!old) {
            bool leaveEmpty = false;
            if (!entryByEntry) {
                // A single value fills at most one empty entry: with three empty ones, "X" goes
                // into the first and the others stay empty. If entry 0 already holds "X", nothing
                // is written there, and the list of earlier texts keeps entry 1 from receiving it
                // a second time.
                leaveEmpty = written
                    || (isText
                        && std::find(earlierTexts.begin(), earlierTexts.end(), value.stringValue())
                            != earlierTexts.end());
            }
            if (!leaveEmpty) {
                m_document->SetAnswerById(value, target.id, entry.index, true);
                written = true;
                if (entryByEntry && entry.index > 0) {
                    // A copied entry beyond the first may lie in a row its owning group has no
                    // answer for yet; the group's entry is then set to 1. An existing group answer
                    // is left alone.
                    if (auto group = m_document->FindOwningGroup(targetNumber)) {
                        const RuleField& owner = field(*group);
                        if (!m_document->GetAnswerById(owner.id, entry.index))
                            m_document->SetAnswer(Variant(static_cast<std::int16_t>(1)), *group, entry.index, false);
                    }
                }
            }
        } else if (!keep) {
            // Texts compare as texts; other answers by their eight value bytes,
            // so a date and the double of its day number are the same answer.
            const bool oldIsText = old->type() == VarType::String;
            const bool equal = isText && oldIsText ? CompareRuleText(old->stringValue(), value.stringValue()) == 0
                : isText || oldIsText              ? false
                                                   : old->valueBytes() == value.valueBytes();
            // An equal answer is not written again and does not count as written, so a number may
            // still go into a later empty entry.
            if (!equal) {
                m_document->SetAnswerById(value, target.id, entry.index, true);
                written = true; // a replaced entry is written too: later empty ones stay empty
            }
        }
        // Takes the text read before the write, so a replaced entry adds its old text, not the new
        // one.
        if (old && old->type() == VarType::String)
            earlierTexts.push_back(old->stringValue());
    }
}

// Expects the name lowest on the stack, then the fields, then their count on top. The fault for a
// missing field can come after the old question is cleared; Run's rollback then restores it.
void CRuleMachine::askQuestion()
{
    Pop(PopMode::Value);
    std::uint16_t count = m_integer1;
    m_questionName.clear();
    m_questionFields.clear();
    for (std::uint16_t i = 0; i < count; ++i) {
        Pop(PopMode::Reference);
        field(m_integer1); // the panel shows these fields: they must exist
        // Inserting at the front turns the popping order round: fields pushed as 11, 12 come off
        // as 12, 11 and are listed as 11, 12.
        m_questionFields.insert(m_questionFields.begin(), m_integer1);
    }
    Pop(PopMode::Value);
    m_questionName = m_text1;
    m_questionFlag = 1;
}

// Suppression wins over permission. With neither set, the flag and count keep their values, and
// the operand is popped only when the step is allowed.
void CRuleMachine::stepBack()
{
    if (m_suppressStep) {
        m_stepFlag = 0;
    } else if (m_allowStep) {
        Pop(PopMode::Value);
        // The operand counts steps beyond the first: 0 goes back one, 2 goes back three.
        m_stepCount = static_cast<std::uint16_t>(m_integer1 + 1);
        m_stepFlag = 1;
    }
    m_stepKind = StepBack;
}

void CRuleMachine::startRepeat()
{
    // Keeps the last reference popped before this instruction, because Pop clears the first
    // number. If the operand is a plain number, that earlier field supplies the repeat count.
    m_fieldNumber2 = m_fieldNumber1;
    Pop(PopMode::Value);
    if (m_integer1 == 1)
        skip(4);
    // The instruction runs again on each pass, so the count is taken only while it is 0. A field
    // without entries still gets the current pass, but no further one.
    if (m_repeatCount == 0) {
        std::uint16_t number = m_fieldNumber1 != 0 ? m_fieldNumber1 : m_fieldNumber2;
        m_repeatCount = m_document ? m_document->GetAnswerCount(field(number).id) : 0;
    }
    // From here on assign writes only the entry of the current pass.
    m_repeatMode = 1;
}

void CRuleMachine::copyAnswer()
{
    Pop(PopMode::Value);
    const std::uint16_t count = m_integer1;
    std::vector<std::uint16_t> listed;
    std::optional<std::uint16_t> source;
    for (std::uint16_t i = 0; i < count; ++i) {
        Pop(PopMode::Reference);
        field(m_integer1);
        listed.push_back(m_integer1);
        // There is no break, so if several listed fields belong to the last question, the one
        // popped last, which was pushed first, becomes the source. The loop also has to take the
        // whole list off the stack.
        if (isAmongQuestionFields(m_integer1))
            source = m_integer1;
    }
    if (!source)
        return;
    std::optional<Variant> value = answer(*source, 0);
    if (!value)
        return;
    for (std::uint16_t number : listed) {
        if (number == *source)
            continue;
        const RuleField& target = field(number);
        // Done for every listed field but the source, even where the answer is already the same
        // and is not written.
        markDone(target);
        // The whole value is compared: two texts, or two doubles that share
        // their first bytes, are different answers.
        std::optional<Variant> old = m_document->GetAnswerById(target.id, 0);
        if (!old || !(*old == *value))
            m_document->SetAnswerById(*value, target.id, 0, true);
    }
}

void CRuleMachine::resetDependents()
{
    // Leaves before anything is popped. Pass 0 does get through, but only takes its operands off
    // the stack, as the changes below are tied to pass 1.
    if (m_passNumber > 1 || m_questionFields.empty())
        return;
    Pop(PopMode::Value);
    const std::uint16_t count = m_integer1;
    bool answered = false;
    for (std::uint16_t i = 0; i < count; ++i) {
        Pop(PopMode::Reference);
        std::uint16_t number = m_integer1;
        field(number);
        if (!answered && isAmongQuestionFields(number)) {
            auto value = answer(number, 0);
            // One field of the last question with a nonzero answer is enough; the loop still pops
            // the remaining references, because the count of dependents lies beneath them.
            answered = value && AnswerWord(*value) != 0;
        }
    }
    if (!answered)
        return;
    Pop(PopMode::Value);
    const std::uint16_t dependents = m_integer1;
    for (std::uint16_t i = 0; i < dependents; ++i) {
        Pop(PopMode::Reference);
        std::uint16_t number = m_integer1;
        const RuleField& dependent = field(number);
        if (m_passNumber == 1) {
            // The answer is blanked before the flow visits the entry, so the visit meets the
            // dependent field without its old answer.
            m_document->SetBlankAnswer(number, 0);
            if (m_flow)
                m_flow->Visit(dependent.flowIndex, *this);
        }
    }
}

void CRuleMachine::callMethod()
{
    Pop(PopMode::Value);
    const std::uint16_t methodId = m_integer1;
    if (!m_document)
        return;
    Variant result;
    // A failed call clears the result, which leads to the default case below: nothing is pushed,
    // so an instruction that expects a value finds whatever lay beneath.
    if (!m_document->CallExternalMethod(methodId, nullptr, &result))
        result.clear();
    auto convertFailed = [] {
        throw RuleFault(RuleFaultKind::BadConversion, "the external method's result has no form on the value stack");
    };
    switch (result.type()) {
    case VarType::Int16:
        // The stack holds unsigned words, so a result of -1 is pushed as 65535.
        PushInteger(static_cast<std::uint16_t>(result.int16Value()));
        break;
    case VarType::Int32:
    case VarType::Bool:
    case VarType::UInt8: {
        // Wider types must convert to 16 bits. One that does not stops the run with BadConversion,
        // and Run then undoes the answers written so far.
        auto value = result.toInt16();
        if (!value)
            convertFailed();
        PushInteger(static_cast<std::uint16_t>(*value));
        break;
    }
    case VarType::Double:
        PushFloat(result.doubleValue());
        break;
    case VarType::Float32:
    case VarType::Currency:
    case VarType::Date: {
        auto value = result.toDouble();
        if (!value)
            convertFailed();
        PushFloat(*value);
        break;
    }
    case VarType::String:
        m_text1 = result.stringValue();
        PushText();
        break;
    default:
        break; // nothing pushed: also an empty result of a failed call
    }
}
