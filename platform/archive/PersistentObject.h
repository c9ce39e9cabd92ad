// The base of every object that an archive writes with its class tag, and
// the record of a persistent class: its stored name, its schema and a
// factory that makes an empty object for loading.
//
// A class declares its record with HOMELEX_DECLARE_PERSISTENT and defines it
// with HOMELEX_IMPLEMENT_PERSISTENT; the record must also be entered in the
// ClassRegistry (once, at start-up) before an archive can load the class.
#pragma once

#include <cstdint>

namespace platform {

class Archive;
class PersistentObject;

struct PersistentClass {
    const char* name; // the name stored in class records (part of the file format)
    std::uint16_t schema; // stored beside the name; loading refuses any other
    PersistentObject* (*create)(); // a new object built by the default constructor
};

class PersistentObject {
public:
    virtual ~PersistentObject() = default;
    virtual const PersistentClass* runtimeClass() const = 0;
    virtual void serialize(Archive& archive) = 0;
};

} // namespace platform

// In the class body: the class's record and its run-time class query.
#define HOMELEX_DECLARE_PERSISTENT(ClassName)                                                                          \
public:                                                                                                                \
    static const ::platform::PersistentClass persistentClass;                                                          \
    const ::platform::PersistentClass* runtimeClass() const override                                                   \
    {                                                                                                                  \
        return &persistentClass;                                                                                       \
    }

// In one source file: the record with the stored name and schema.
#define HOMELEX_IMPLEMENT_PERSISTENT(ClassName, StoredName, Schema)                                                    \
    const ::platform::PersistentClass ClassName::persistentClass = {                                                   \
        StoredName, Schema, []() -> ::platform::PersistentObject* { return new ClassName; }};
