// The server side of automation on the session bus: it owns the ProgID as
// bus name, answers CreateObject on "/" with a new object owned by the
// calling connection, and runs Invoke and Release on the objects.
//
// Calls run one at a time, in arrival order, on the thread of the server:
// a method that waits for a person or a printer (and lets events run
// meanwhile) holds the calls that arrive after it until it returns. Only
// the connection that created an object may call it. When that connection
// leaves the bus, its objects are orphaned: released after a grace time
// (5 s), unless a connection of the same user calls one first and so takes
// it over, which lets command-line tools that connect anew for every call
// (gdbus, busctl) create, invoke and release. When the last object is
// gone, when no object was created within the idle time after start, or
// when the bus itself went away, the server gives up its bus name and
// calls its finished handler.
//
// Not a general D-Bus object system: one factory, one kind of object.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct ClassFactory;

class AutomationServer {
public:
    explicit AutomationServer(ClassFactory factory);
    ~AutomationServer();
    AutomationServer(const AutomationServer&) = delete;
    AutomationServer& operator=(const AutomationServer&) = delete;

    // Registers "/" and takes the bus name on the session bus (another
    // connection: AutomationServerBridge.h). False with a reason when the
    // bus cannot be reached or the name is owned by another process.
    bool start(std::string* error = nullptr);
    // Gives up the name and releases every object.
    void stop();

    bool isServing() const;
    int objectCount() const;
    // How long a started server waits for its first object (default
    // 30,000 ms), and how long it stays after its last object went (default
    // 1,000 ms, so that a client's calls in quick succession find it).
    void setIdleTimeout(int milliseconds);
    void setLingerTime(int milliseconds);
    // How long the objects of a connection that left wait to be taken over.
    void setOrphanGrace(int milliseconds);

    // Called when the last object was released (or its owner left), or the
    // idle time passed with no object: the server has left the bus.
    void setFinishedHandler(std::function<void()> handler);

private:
    class Private;
    std::unique_ptr<Private> d;
    friend class AutomationServerBridge;
};

} // namespace platform
