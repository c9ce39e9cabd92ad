// The client side of automation: an object of a local server, created by
// ProgID, whose methods are invoked by name with Variant arguments that keep
// their types, and released at the end (also by the destructor).
//
// A ProgID is found only through the registration database: one that has no
// class id there, or whose class has no local server entry, fails as "class
// not registered", so a name read from a document never becomes a raw bus
// address. ProgIDs are matched ignoring case, as the registry matches
// them. The server is started by the bus when it is not running.
// Method calls have no time-out: a method may wait for a person or a
// printer.
#pragma once

#include "platform/automation/AutomationStatus.h"
#include "platform/variant/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Registry;

class RemoteObject {
public:
    ~RemoteObject(); // releases the object
    RemoteObject(const RemoteObject&) = delete;
    RemoteObject& operator=(const RemoteObject&) = delete;

    // The class id registered for the ProgID; nullopt ("class not
    // registered") when there is none.
    static std::optional<std::string> classIdFromProgId(std::string_view progId, AutomationError* error = nullptr);
    static std::optional<std::string> classIdFromProgId(Registry& registry, std::string_view progId,
                                                        AutomationError* error = nullptr);

    // A new object of the ProgID's server; nullptr with the error set when
    // the class is not registered or the server cannot be reached.
    // Found through the user's registry, over the session bus
    // (RemoteObjectBridge.h makes one with another registry and connection).
    static std::unique_ptr<RemoteObject> create(std::string_view progId, AutomationError* error = nullptr);

    // Calls the method (name matched without regard to case). True with the
    // result (when asked for); false with the error: UnknownName,
    // BadParamCount, TypeMismatch, Exception (the method failed) or
    // Disconnected.
    bool invoke(std::string_view method, const std::vector<Variant>& arguments, Variant* result = nullptr,
                AutomationError* error = nullptr);

    // Releases the object now; later calls fail as Disconnected.
    void release();

    // The bus name of the serving process and the object's path.
    std::string serverName() const;
    std::string objectPath() const;

private:
    // The connection the calls go over, the server and the path.
    struct Private;
    explicit RemoteObject(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
    bool m_released = false;
    friend class RemoteObjectBridge;
};

} // namespace platform
