// The table of persistent classes. The class-list record of the platform
// itself ("CStringList") is always present.
#include "platform/archive/ClassRegistry.h"

#include "platform/archive/StringList.h"

#include <map>
#include <mutex>
#include <string>

namespace platform {

namespace {
// Maps stored class names to their records, in one table that add and find share under its mutex.
// The table is built on first use and holds plain pointers, so a record must outlive its use
// through the registry.
struct Table {
    std::mutex mutex;
    std::map<std::string, const PersistentClass*, std::less<>> classes;
};

Table& table()
{
    // Created once, even when threads race, and not deleted, so static destructors can still look
    // up classes.
    static Table* instance = [] {
        auto* t = new Table;
        t->classes.emplace(StringList::persistentClass.name, &StringList::persistentClass);
        return t;
    }();
    return *instance;
}
} // namespace

bool ClassRegistry::add(const PersistentClass* record)
{
    if (!record || !record->name || !record->create)
        return false;
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // emplace leaves an existing entry alone and returns it, which lets the next line tell a
    // repeat from a clash.
    auto [it, inserted] = t.classes.emplace(record->name, record);
    return inserted || it->second == record;
}

const PersistentClass* ClassRegistry::find(std::string_view name)
{
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.classes.find(name);
    return it == t.classes.end() ? nullptr : it->second;
}

} // namespace platform
