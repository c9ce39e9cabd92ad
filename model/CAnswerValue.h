// One answer: the value the user gave in the interview or a rule computed
// into a field, held as one Variant. The answer store keeps these in its
// data streams (see AnswerValueFormat.h for their stored form).
//
// The setters keep a value's kind where the answer's field relies on it: a
// boolean stays a boolean when an integer is stored into it, an error code
// stays an error code.
#pragma once

#include "platform/variant/Variant.h"

#include <cstdint>
#include <string>

class CAnswerValue {
public:
    CAnswerValue() = default; // empty
    explicit CAnswerValue(std::int16_t value);
    explicit CAnswerValue(std::int32_t value);
    explicit CAnswerValue(float value);
    // A copy of the text; a null pointer gives a string value with no string.
    explicit CAnswerValue(const char* text);
    explicit CAnswerValue(const std::string& text);
    explicit CAnswerValue(const platform::Variant& value);
    virtual ~CAnswerValue() = default;

    // A 16-bit integer: stored as a 16-bit integer, except that a boolean
    // stays a boolean (-1 for non-zero, 0 for zero).
    void SetValue(std::int16_t value);
    // A 32-bit integer: stored as a 32-bit integer, except that an error code
    // takes it as its code and a boolean stays a boolean.
    void SetValue(std::int32_t value);
    void SetValue(float value);
    void SetValue(const std::string& text);
    void SetValue(const char* text);
    void SetValue(const platform::Variant& value);

    std::uint16_t GetType() const { return m_value.typeWord(); }
    // The answer read as a 16-bit word, as choices and repeat counts store
    // theirs: the integer value, a wider integer cut to 16 bits, 0 for
    // anything that is no number.
    std::int16_t GetWord() const;
    void Clear() { m_value.clear(); }

    const platform::Variant& variant() const { return m_value; }
    platform::Variant& variant() { return m_value; }

private:
    platform::Variant m_value;
};
