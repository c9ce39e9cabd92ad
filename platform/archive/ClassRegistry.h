// The registry of persistent classes by stored name. Loading an archive
// creates objects only of classes entered here, so a name read from a file
// can never make the program build anything else.
#pragma once

#include "platform/archive/PersistentObject.h"

#include <string_view>

namespace platform {

namespace ClassRegistry {

// Enters a class; entering the same record again is harmless. A second,
// different record under a name already taken replaces nothing and returns
// false.
bool add(const PersistentClass* record);
// The record registered under exactly this name, or nullptr.
const PersistentClass* find(std::string_view name);

} // namespace ClassRegistry

} // namespace platform
