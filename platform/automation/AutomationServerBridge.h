// The bus side of an AutomationServer: starting it on a given connection
// rather than the session bus. Internal to the layer and its tests; program
// code uses AutomationServer.h.
#pragma once

#include "platform/automation/AutomationServer.h"

#include <QDBusConnection>

#include <string>

namespace platform {

// As AutomationServer::start, on the connection.
bool startAutomationServer(AutomationServer& server, const QDBusConnection& connection, std::string* error = nullptr);

class AutomationServerBridge {
public:
    static bool start(AutomationServer& server, const QDBusConnection& connection, std::string* error);
};

} // namespace platform
