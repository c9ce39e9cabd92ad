// Feeds arbitrary text to every coercion of a string value (numbers,
// currency, dates, booleans) and checks the results stay consistent.
#include "platform/variant/Variant.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Variant text(std::string(reinterpret_cast<const char*>(data), size));
    for (VarType target : {VarType::Int16, VarType::Int32, VarType::Float32, VarType::Double, VarType::Currency,
                           VarType::Date, VarType::Bool, VarType::Null, VarType::Error}) {
        CoercionStatus status = CoercionStatus::Ok;
        const Variant value = text.converted(target, &status);
        if (status == CoercionStatus::Ok) {
            if (value.type() != target)
                std::abort();
            // Whatever reads as a value formats as text again.
            if (!value.toString() && target != VarType::Null)
                std::abort();
        } else if (!value.isEmpty()) {
            std::abort();
        }
    }
    if (const auto date = Date::fromString(text.stringValue())) {
        if (!date->isValid() || !date->parts())
            std::abort();
    }
    return 0;
}
