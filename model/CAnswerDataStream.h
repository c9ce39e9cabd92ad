// One numbered data stream of the answer store: "KVRZN#" followed by the
// stream number read as a signed 16-bit number (stream 65,535 is
// "KVRZN#-1"), holding a list of answer values in slot order.
#pragma once

#include "model/CAnswerValueArray.h"
#include "model/CStoreStream.h"

#include <cstdint>
#include <string>

class CAnswerDataStream : public CStoreStream {
public:
    CAnswerDataStream() = default;
    // A stream that still holds unwritten changes is written once more.
    ~CAnswerDataStream() override;

    static std::string StreamName(std::uint16_t streamNumber);

    int Open(platform::Storage& storage, std::uint16_t streamNumber);

    // Replace the value in a slot (5 when the slot lies past the values).
    int SetAt(int slot, std::int16_t value);
    int SetAt(int slot, std::int32_t value);
    int SetAt(int slot, const std::string& value);
    int SetAt(int slot, float value);
    int SetAt(int slot, const platform::Variant& value);

    // Append a new value and give its slot.
    int Append(std::int16_t value, int& slot);
    int Append(std::int32_t value, int& slot);
    int Append(const std::string& value, int& slot);
    int Append(float value, int& slot);
    int Append(const platform::Variant& value, int& slot);

    int GetAt(int slot, CAnswerValue*& value) const;
    // The slot's value becomes empty.
    int ClearSlot(int slot);
    // Drops the last slot, which must be `slot`.
    void RemoveLast(int slot);
    int GetValueCount() const { return m_values.GetSize(); }
    std::uint16_t GetStreamNumber() const { return m_streamNumber; }

protected:
    int SerializeData(bool loading) override;

private:
    template <typename T>
    int setAt(int slot, const T& value);
    template <typename T>
    int append(const T& value, int& slot);

    std::uint16_t m_streamNumber = 0;
    CAnswerValueArray m_values;
};
