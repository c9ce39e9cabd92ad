// The values of one data stream of the answer store, in slot order: slot n
// is element n. The list owns its values; a slot whose answer was removed
// holds an empty value. Its stored form is a 16-bit count, then each value
// (AnswerValueFormat.h).
#pragma once

#include "model/CAnswerValue.h"
#include "platform/archive/Archive.h"

#include <memory>
#include <vector>

class CAnswerValueArray {
public:
    CAnswerValueArray() = default;
    CAnswerValueArray(const CAnswerValueArray&) = delete;
    CAnswerValueArray& operator=(const CAnswerValueArray&) = delete;

    int GetSize() const { return static_cast<int>(m_values.size()); }
    // Null when the slot lies outside the list.
    CAnswerValue* GetAt(int slot) const;
    // Appends a value and gives its slot.
    int Add(std::unique_ptr<CAnswerValue> value);
    // Deletes the last value and drops its slot.
    void RemoveLast();
    void DeleteAll() { m_values.clear(); }

    void Store(platform::Archive& archive) const;
    // Appends the values read. A count larger than the stream could hold is
    // refused before anything is read (CArchiveException endOfFile).
    void Load(platform::Archive& archive);

private:
    std::vector<std::unique_ptr<CAnswerValue>> m_values;
};
