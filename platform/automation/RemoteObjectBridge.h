// The bus side of a RemoteObject: the connection its calls go over, and the
// making of one with a given registry and connection (tests run clients on
// a private bus of their own). Internal to the layer and its tests; program
// code uses RemoteObject.h.
#pragma once

#include "platform/automation/RemoteObject.h"

#include <QDBusConnection>
#include <QString>

namespace platform {

struct RemoteObject::Private {
    QDBusConnection connection;
    QString server; // the unique bus name of the process that made the object
    QString path;
};

// A new object of the ProgID's server, found in the registry and reached
// over the connection; nullptr with the error set as RemoteObject::create.
std::unique_ptr<RemoteObject> createRemoteObject(Registry& registry, const QDBusConnection& connection,
                                                 std::string_view progId, AutomationError* error = nullptr);

class RemoteObjectBridge {
public:
    static std::unique_ptr<RemoteObject> create(Registry& registry, const QDBusConnection& connection,
                                                std::string_view progId, AutomationError* error);
};

} // namespace platform
