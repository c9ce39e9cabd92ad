// The rule machine's built-in functions for legal texts: numbering of
// entries, texts for flagged fields, case changes, the time between dates,
// amounts in words, joining texts, and the sums over flagged values,
// repeated fields and fields whose text matches a key.
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/DateDifference.h"
#include "interview/NumberWords.h"
#include "interview/Numerals.h"
#include "interview/RuleDocument.h"
#include "interview/RuleText.h"

#include "platform/text/CaseMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using platform::Variant;

namespace {

// Converts to a 32-bit integer by cutting towards zero. A cast of a value outside the range is
// undefined in C++, so those, infinities and NaN give 0. The lower bound is exclusive at
// -2147483649 because -2147483648.5 still cuts to a representable number.
std::int32_t truncated32(double value)
{
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0)
        return 0;
    return static_cast<std::int32_t>(value);
}

} // namespace

// Takes the style, the count and then that many field references from the stack, and stores
// numbering texts directly as answers; nothing is pushed. One counter runs through all fields in
// pop order: if the first popped field has 3 entries, it gets numbers 1 to 3 and the next field
// starts at 4.
void CRuleMachine::numberEntries()
{
    Pop(PopMode::Value);
    const std::uint16_t style = m_integer1;
    Pop(PopMode::Value);
    const std::uint16_t count = m_integer1;
    int counter = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        Pop(PopMode::Reference);
        const std::uint16_t number = m_integer1;
        const RuleField& numbered = field(number);
        std::uint16_t entries = 1;
        // Entries are counted on the owning group, or on the field itself when it has none. At
        // least one entry is numbered, even when nothing is stored yet.
        if (numbered.extraWord != 0) {
            auto group = m_document->FindOwningGroup(number);
            const RuleField& owner = group ? field(*group) : numbered;
            entries = std::max<std::uint16_t>(1, m_document->GetAnswerCount(owner.id));
        }
        // Skipped before the counter moves, so a field with an unanswered parent leaves no gap in
        // the numbering.
        if (m_document->HasUnansweredParent(number, 0))
            continue;
        chargeSteps(entries);
        for (std::uint16_t entry = 0; entry < entries; ++entry) {
            ++counter;
            m_text1 = NumberingText(counter, style);
            // Writes only when the text changes; a missing answer compares as empty text.
            auto old = m_document->GetAnswerById(numbered.id, entry);
            std::string oldText = old ? AnswerText(*old) : std::string();
            if (oldText != m_text1)
                m_document->SetAnswerById(Variant(m_text1), numbered.id, entry, true);
        }
    }
}

// Takes the count, three texts and then count pairs of field reference and condition. The texts
// are handed out in pop order across all fields together, and the third serves every assignment
// after the second.
void CRuleMachine::textsForFlaggedFields()
{
    Pop(PopMode::Value);
    const std::uint16_t count = m_integer1;
    std::string texts[3];
    for (auto& text : texts) {
        Pop(PopMode::Value);
        text = m_text1;
    }
    int assigned = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        Pop(PopMode::Reference);
        const std::uint16_t number = m_integer1;
        Pop(PopMode::Value);
        std::uint16_t condition = m_integer1;
        const RuleField& flagged = field(number);
        std::uint16_t entries = 1;
        // For a field with a nonzero extraWord the document can override the popped condition: an
        // unanswered parent forces 0, stored entries force 1. With no stored entries the popped
        // condition stands and one entry is written.
        if (flagged.extraWord != 0) {
            if (m_document->HasUnansweredParent(number, 0)) {
                condition = 0;
            } else {
                auto group = m_document->FindOwningGroup(number);
                const RuleField& owner = group ? field(*group) : flagged;
                std::uint16_t stored = m_document->GetAnswerCount(owner.id);
                if (stored > 0) {
                    condition = 1;
                    entries = stored;
                }
            }
        }
        if (condition != 1)
            continue;
        chargeSteps(entries);
        // Runs from the last entry down to 0; the test comes before the decrement, so the unsigned
        // index ends the loop properly. With 4 entries and nothing assigned before, entry 3 gets
        // texts[0], entry 2 texts[1], entries 1 and 0 texts[2].
        for (std::uint16_t entry = entries; entry-- > 0;) {
            const std::string& text = texts[std::min(assigned, 2)];
            ++assigned;
            m_document->SetAnswerById(Variant(text), flagged.id, entry, true);
        }
    }
}

// Works on entry 0 of the field. Without an answer it neither stores nor pushes, so later
// instructions find no result on the stack.
void CRuleMachine::upperCaseField()
{
    Pop(PopMode::Reference);
    const std::uint16_t number = m_integer1;
    auto value = answer(number, 0);
    if (!value)
        return;
    m_text1 = platform::toUpper(AnswerText(*value));
    // When the end byte comes next, nothing could use a pushed result, so the text goes back into
    // the field itself.
    if (programByte(1) == 6)
        store(Variant(m_text1), number, 0);
    else
        PushText();
}

bool CRuleMachine::timeBetweenDates()
{
    Pop(PopMode::Value);
    const std::uint16_t startNumber = m_fieldNumber1;
    // Copied at once, because the next pop overwrites both the field number and the reference
    // mark.
    const bool startIsReference = m_poppedReference;
    Pop(PopMode::ValueIntoSet2);
    const std::uint16_t asOfNumber = m_fieldNumber1;
    const bool asOfIsReference = m_poppedReference;
    if (!startIsReference || startNumber == 0)
        return false;
    const RuleField& start = field(startNumber);
    if (start.extraWord == 0)
        return false;
    const std::uint16_t entries = m_document->GetAnswerCount(start.id);
    // The target comes from the program bytes, not the stack. It is taken even when there are no
    // entries; the false returns above leave it unread.
    const std::uint16_t targetNumber = takeTargetReference();
    const RuleField& target = field(targetNumber);
    m_floating1 = 0.0;
    std::optional<Variant> asOf;
    if (asOfIsReference)
        asOf = answer(asOfNumber, 0);
    m_text1.clear();
    chargeSteps(entries);
    for (std::uint16_t i = 0; i < entries; ++i) {
        auto startDate = m_document->GetAnswerById(start.id, i);
        // For example, 15 March 2020 to 14 March 2021 gives "11 months", and 20 January to 5
        // February of one year gives "16 days".
        if (startDate && asOf)
            m_text1 = TimeBetweenDates(AnswerNumber(*startDate), AnswerNumber(*asOf));
        m_document->SetAnswerById(Variant(m_text1), target.id, i, true);
        markDone(target);
    }
    return true;
}

void CRuleMachine::amountInWords(bool withCents)
{
    Pop(PopMode::Value);
    m_text1 = SpellAmount(m_floating1, withCents);
    PushText();
}

void CRuleMachine::lowerCase()
{
    Pop(PopMode::Value);
    if (!m_text1.empty())
        m_text1 = platform::toLower(m_text1);
    PushText();
}

// The first pop yields the right-hand part, which the second pop moves to set 2. Appending set 2
// therefore keeps push order: "ab" then "cd" gives "abcd".
void CRuleMachine::joinTexts()
{
    Pop(PopMode::Value);
    Pop(PopMode::ValueIntoSet2);
    m_text1 += m_text2;
    PushText();
}

void CRuleMachine::sumFlagged()
{
    Pop(PopMode::Value);
    const std::uint16_t count = m_integer1;
    double sum = 0.0;
    for (std::uint16_t i = 0; i < count; ++i) {
        Pop(PopMode::Value); // the flag
        Pop(PopMode::ValueIntoSet2); // the item; the flag is now set 2
        // Only a flag of exactly 1 counts. Integer items are added as unsigned 16-bit values, so
        // 65535 adds 65535, not -1.
        if (m_integer2 == 1)
            sum += m_valueType == TypeInteger ? static_cast<double>(m_integer1) : m_floating1;
    }
    PushFloat(sum);
}

// Pushes 0 for a match and 1 otherwise. The fraction is cut first, so -1.9 matches while -0.5 does
// not.
void CRuleMachine::testMinusOne()
{
    Pop(PopMode::Value);
    PushInteger(truncated32(m_floating1) == -1 ? 0 : 1);
}

void CRuleMachine::numberOf()
{
    Pop(PopMode::Value);
    PushFloat(m_floating1);
}

// Cuts towards zero, so -2.7 gives -2; infinities and NaN give 0.
void CRuleMachine::wholePart()
{
    Pop(PopMode::Value);
    PushFloat(std::isfinite(m_floating1) ? std::trunc(m_floating1) : 0.0);
}

// Folds the top count values into one, each round popping the sum the previous round pushed. A
// count of 0 or 1 leaves the values as they are.
void CRuleMachine::addTop()
{
    Pop(PopMode::Value);
    const std::uint16_t count = m_integer1;
    for (std::uint16_t i = 1; i < count; ++i) {
        Pop(PopMode::Value);
        Pop(PopMode::ValueIntoSet2);
        // The type is that of the deeper operand, since set 1 holds the value popped last. Integer
        // sums wrap at 16 bits: 65535 + 2 gives 1. Texts join in push order.
        if (m_valueType == TypeInteger) {
            PushInteger(static_cast<std::uint16_t>(m_integer1 + m_integer2));
        } else if (m_valueType == TypeFloating) {
            PushFloat(m_floating1 + m_floating2);
        } else {
            m_text1 += m_text2;
            PushText();
        }
    }
}

// Missing entries are passed over, and a field without entries pushes 0.
void CRuleMachine::sumRepeated()
{
    Pop(PopMode::Reference);
    const RuleField& summed = field(m_integer1);
    const std::uint16_t entries = m_document->GetAnswerCount(summed.id);
    double sum = 0.0;
    chargeSteps(entries);
    for (std::uint16_t i = 0; i < entries; ++i) {
        if (auto value = m_document->GetAnswerById(summed.id, i))
            sum += AnswerNumber(*value);
    }
    PushFloat(sum);
}

void CRuleMachine::conditionalSum()
{
    Pop(PopMode::Value); // M, not used
    Pop(PopMode::ValueIntoSet2); // N
    const std::uint16_t times = m_integer1;
    std::uint16_t numbers[3];
    for (auto& number : numbers) {
        Pop(PopMode::Reference);
        number = m_integer1;
        // Looked up only for its check: an unknown field number is a fault here even when N is 0
        // and the loop never runs.
        field(number);
    }
    Pop(PopMode::Value);
    const std::string key = m_text1;
    double sum = 0.0;
    chargeSteps(times);
    for (std::uint16_t i = 0; i < times; ++i) {
        auto flag = answer(numbers[0], 0);
        if (!flag || AnswerWord(*flag) == 0)
            continue;
        auto text = answer(numbers[1], 0);
        if (!text || AnswerText(*text) != key)
            continue;
        if (auto value = answer(numbers[2], 0))
            sum += AnswerNumber(*value);
    }
    PushFloat(sum);
}

// Pops the mode, the key, the references for amounts and names, a third reference that is not
// used, and the stride. The third must still be popped because the stride lies beneath it.
void CRuleMachine::sumByText()
{
    Pop(PopMode::Value);
    const std::uint16_t mode = m_integer1;
    Pop(PopMode::Value);
    // The whole key is compared: cutting it short would let a longer key
    // match texts that only begin like it.
    const std::string key = m_text1;
    std::uint16_t numbers[3];
    for (auto& number : numbers) {
        Pop(PopMode::Reference);
        number = m_integer1;
    }
    Pop(PopMode::Value);
    const std::uint16_t stride = m_integer1;
    double sum = 0.0;
    // Mode 1 walks the stored entries of two repeated fields side by side. Any other mode is
    // itself the number of field pairs to visit, so mode 0 gives a sum of 0.
    if (mode == 1) {
        const RuleField& amounts = field(numbers[0]);
        const RuleField& names = field(numbers[1]);
        const std::uint16_t entries = m_document->GetAnswerCount(names.id);
        chargeSteps(entries);
        for (std::uint16_t q = 0; q < entries; ++q) {
            auto text = m_document->GetAnswerById(names.id, q);
            // Only the stored text is upper-cased, so a key containing lower-case letters finds
            // nothing in this mode. The other branch compares case exactly.
            if (!text || text->type() != platform::VarType::String || platform::toUpper(text->stringValue()) != key)
                continue;
            if (auto value = m_document->GetAnswerById(amounts.id, q))
                sum += AnswerNumber(*value);
        }
    } else {
        chargeSteps(mode);
        for (std::uint16_t q = 0; q < mode; ++q) {
            // With amounts at field 10, stride 4 and mode 3, fields 10, 14 and 18 are read. The
            // wider type keeps a large number from wrapping onto another field: 65000 + 2 * 500
            // stays 66000 instead of becoming 464.
            std::size_t amountNumber = numbers[0] + std::size_t(q) * stride;
            std::size_t nameNumber = numbers[1] + std::size_t(q) * stride;
            // The answer's first 16 bits are its type word: any stored answer
            // takes part.
            auto value = answer(amountNumber, 0);
            if (!value)
                continue;
            auto text = answer(nameNumber, 0);
            if (!text || AnswerText(*text) != key)
                continue;
            sum += AnswerNumber(*value);
        }
    }
    PushFloat(sum);
}

void CRuleMachine::isEntryResolved()
{
    Pop(PopMode::Reference);
    const RuleField& tested = field(m_integer1);
    // Without an interview flow, each field counts as resolved.
    PushInteger(!m_flow || m_flow->IsResolved(tested.flowIndex) ? 1 : 0);
}
