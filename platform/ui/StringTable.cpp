// The string table: one map from number to Windows-1252 text.

#include "platform/ui/StringTable.h"

#include <map>

namespace platform {

namespace {
std::map<int, std::string>& strings()
{
    static std::map<int, std::string> table;
    return table;
}
} // namespace

void registerString(int id, const std::string& text)
{
    strings()[id] = text;
}

std::optional<std::string> findString(int id)
{
    auto it = strings().find(id);
    if (it == strings().end())
        return std::nullopt;
    return it->second;
}

std::string loadString(int id)
{
    return findString(id).value_or(std::string());
}

} // namespace platform
