// The answer value's constructors and setters.
#include "model/CAnswerValue.h"

using platform::Variant;
using platform::VarType;

// Wraps one Variant whose present type decides what an integer store does: the integer setters
// look at the old type before replacing the value, while the float, text and Variant setters
// replace type and value alike.
CAnswerValue::CAnswerValue(std::int16_t value) : m_value(value) {}

CAnswerValue::CAnswerValue(std::int32_t value) : m_value(value) {}

CAnswerValue::CAnswerValue(float value) : m_value(value) {}

CAnswerValue::CAnswerValue(const char* text)
    : m_value(text != nullptr ? Variant(std::string(text)) : Variant::nullString())
{}

CAnswerValue::CAnswerValue(const std::string& text) : m_value(text) {}

CAnswerValue::CAnswerValue(const Variant& value) : m_value(value) {}

std::int16_t CAnswerValue::GetWord() const
{
    if (auto word = m_value.toInt16())
        return *word;
    // Reached only when toInt16 gives nothing; the cast keeps the low 16 bits, so 70000 reads as
    // 4464.
    if (auto wide = m_value.toInt32())
        return static_cast<std::int16_t>(*wide);
    return 0;
}

void CAnswerValue::SetValue(std::int16_t value)
{
    if (m_value.type() == VarType::Bool)
        m_value = Variant(value != 0);
    else
        m_value = Variant(value);
}

void CAnswerValue::SetValue(std::int32_t value)
{
    // Storing 5 over an error keeps an error, now with code 5; over a boolean it gives true. The
    // 16-bit setter has no error case, so there an error becomes a plain integer.
    if (m_value.type() == VarType::Error)
        m_value = Variant::error(value);
    else if (m_value.type() == VarType::Bool)
        m_value = Variant(value != 0);
    else
        m_value = Variant(value);
}

void CAnswerValue::SetValue(float value)
{
    m_value = Variant(value);
}

void CAnswerValue::SetValue(const std::string& text)
{
    m_value = Variant(text);
}

void CAnswerValue::SetValue(const char* text)
{
    m_value = text != nullptr ? Variant(std::string(text)) : Variant::nullString();
}

void CAnswerValue::SetValue(const Variant& value)
{
    m_value = value;
}
