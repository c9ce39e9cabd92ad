// Creating, calling and releasing objects of a local automation server.
#include "platform/automation/RemoteObject.h"
#include "platform/automation/RemoteObjectBridge.h"

#include "platform/automation/AutomationWirePrivate.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/registry/Registry.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <climits>

namespace platform {

namespace {

// Creating may start the server; the bus gives activation 25 s of its own.
constexpr int CreateTimeoutMs = 60000;
// Bounds the wait in release, which the destructor also runs: an unresponsive server can hold up
// destruction for 10 s at most.
constexpr int ReleaseTimeoutMs = 10000;
// No time-out at all: the bus treats INT_MAX as "wait for ever".
constexpr int MethodTimeoutMs = INT_MAX;

// Returns false so that bool functions can fail in one statement; functions that return a pointer
// or an optional call it and then return their own empty value. A null error just drops the
// details.
bool fail(AutomationError* error, std::uint32_t status, std::string message)
{
    if (error)
        *error = AutomationError{status, std::move(message)};
    return false;
}

// D-Bus error text is Unicode, while the messages in AutomationError are Windows-1252.
std::string messageText(const QDBusMessage& reply)
{
    return utf8ToCp1252(reply.errorMessage().toStdString());
}

} // namespace

// In the initializer, the d inside std::move is the parameter, which hides the member of the same
// name.
RemoteObject::RemoteObject(std::unique_ptr<Private> d) : d(std::move(d)) {}

// Blocks on the bus call unless release already ran, in which case it does nothing.
RemoteObject::~RemoteObject()
{
    release();
}

std::optional<std::string> RemoteObject::classIdFromProgId(std::string_view progId, AutomationError* error)
{
    return classIdFromProgId(Registry::user(), progId, error);
}

std::optional<std::string> RemoteObject::classIdFromProgId(Registry& registry, std::string_view progId,
                                                           AutomationError* error)
{
    // Key paths are '\'-separated: a ProgID with one could name another key.
    if (progId.empty() || progId.find('\\') != std::string_view::npos) {
        fail(error, AutomationStatus::ClassNotRegistered, "Class not registered: " + std::string(progId));
        return std::nullopt;
    }
    // For "Sample.App" this reads "Sample.App\CLSID". A value that exists but is empty counts as
    // not registered.
    const auto classId = registry.value(std::string(progId) + "\\CLSID");
    if (!classId || classId->empty()) {
        fail(error, AutomationStatus::ClassNotRegistered, "Class not registered: " + std::string(progId));
        return std::nullopt;
    }
    return classId;
}

std::unique_ptr<RemoteObject> RemoteObject::create(std::string_view progId, AutomationError* error)
{
    return createRemoteObject(Registry::user(), QDBusConnection::sessionBus(), progId, error);
}

std::string RemoteObject::serverName() const
{
    return d->server.toStdString();
}

std::string RemoteObject::objectPath() const
{
    return d->path.toStdString();
}

std::unique_ptr<RemoteObject> createRemoteObject(Registry& registry, const QDBusConnection& connection,
                                                 std::string_view progId, AutomationError* error)
{
    return RemoteObjectBridge::create(registry, connection, progId, error);
}

// The registry checks come before any use of the bus, so a ProgID that is not registered cannot
// start a server. Failures up to that point are ClassNotRegistered, later ones ServerExecFailure.
std::unique_ptr<RemoteObject> RemoteObjectBridge::create(Registry& registry, const QDBusConnection& connection,
                                                         std::string_view progId, AutomationError* error)
{
    AutomationWire::registerTypes();
    const auto classId = RemoteObject::classIdFromProgId(registry, progId, error);
    if (!classId)
        return nullptr;
    // The registry matches names ignoring case, the bus does not: the bus
    // name is the ProgID as its server registered it.
    std::string name(progId);
    // The registered spelling is taken only if it differs in nothing but case: a request for
    // "sample.app" goes to "Sample.App" if that is registered. A missing or quite different entry
    // leaves the name as the caller gave it.
    if (const auto registered = registry.value("CLSID\\" + *classId + "\\ProgID");
        registered && equalsNoCase(*registered, name))
        name = *registered;
    // The server entry only has to exist and be non-empty; its text is not used here, because the
    // bus starts the process from its own service file.
    const auto server = registry.value("CLSID\\" + *classId + "\\LocalServer32");
    if (!server || server->empty() || !AutomationWire::isValidBusName(name)) {
        fail(error, AutomationStatus::ClassNotRegistered, "Class not registered: " + name);
        return nullptr;
    }
    if (!connection.isConnected()) {
        fail(error, AutomationStatus::ServerExecFailure,
             "The session bus cannot be reached: " + connection.lastError().message().toStdString());
        return nullptr;
    }

    // Built once and used by both tries. It is addressed to the well-known name, which lets the
    // bus start a server that is not running.
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromStdString(name), QLatin1String(AutomationWire::FactoryPath),
                                       QLatin1String(AutomationWire::FactoryInterface), QStringLiteral("CreateObject"));
    QDBusMessage reply;
    // Two tries: the bus may not have read a service file written a moment
    // ago, and a server that is just ending may refuse the first call.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each try may block for up to 60 s. A time-out is reported as NoReply, one of the errors
        // that are tried again, so the longest wait is about two minutes.
        reply = QDBusConnection(connection).call(call, QDBus::Block, CreateTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            break;
        const QString errorName = reply.errorName();
        // Other errors, such as a refused permission, would not change on a second try and end the
        // loop at once.
        const bool retry = errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
            || errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")
            || errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply");
        if (!retry)
            break;
        if (errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            ServerRegistration::reloadBusConfiguration();
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        fail(error, AutomationStatus::ServerExecFailure,
             "The server of " + name + " could not be started: " + messageText(reply));
        return nullptr;
    }
    // The signature "o" means exactly one object path, which is what makes taking argument 0 below
    // valid.
    if (reply.signature() != QLatin1String("o")) {
        fail(error, AutomationStatus::ServerExecFailure, "The server of " + name + " answered in a form it should not");
        return nullptr;
    }
    const QString path = reply.arguments().at(0).value<QDBusObjectPath>().path();
    // Later calls go to the process that made the object, never to a new
    // server the bus might start under the same name.
    return std::unique_ptr<RemoteObject>(new RemoteObject(
        std::make_unique<RemoteObject::Private>(RemoteObject::Private{connection, reply.service(), path})));
}

// Every argument is converted before the message is sent, so one that cannot be passed fails
// without the method having run. The result is written only on success.
bool RemoteObject::invoke(std::string_view method, const std::vector<Variant>& arguments, Variant* result,
                          AutomationError* error)
{
    if (m_released)
        return fail(error, AutomationStatus::Disconnected, "The object was released");
    QList<WireValue> wireValues;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        WireValue value;
        // Positions in the message count from 1: a failure at arguments[0] is reported as
        // "Argument 1".
        if (!toWireValue(arguments[i], value))
            return fail(error, AutomationStatus::TypeMismatch,
                        "Argument " + std::to_string(i + 1) + " has a type that cannot be passed");
        wireValues.append(value);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        d->server, d->path, QLatin1String(AutomationWire::DispatchInterface), QStringLiteral("Invoke"));
    call << QString::fromStdString(cp1252ToUtf8(method)) << QVariant::fromValue(wireValues);
    // Blocks the calling thread, without running its event loop, until the method returns, however
    // long that takes.
    const QDBusMessage reply = d->connection.call(call, QDBus::Block, MethodTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        const QString name = reply.errorName();
        // The four error names of the wire format get their own status below; any other, such as
        // the bus reporting that the process has left, keeps Disconnected.
        std::uint32_t status = AutomationStatus::Disconnected;
        if (name == QLatin1String(AutomationWire::ErrorUnknownName))
            status = AutomationStatus::UnknownName;
        else if (name == QLatin1String(AutomationWire::ErrorBadParamCount))
            status = AutomationStatus::BadParamCount;
        else if (name == QLatin1String(AutomationWire::ErrorTypeMismatch))
            status = AutomationStatus::TypeMismatch;
        else if (name == QLatin1String(AutomationWire::ErrorFailed))
            status = AutomationStatus::Exception;
        return fail(error, status, messageText(reply));
    }
    // The signature must be checked before the extraction below, which reads a structure of a type
    // word and a variant and relies on finding one.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("(qv)"))
        return fail(error, AutomationStatus::Disconnected, "The server gave no answer");
    WireValue wire;
    reply.arguments().at(0).value<QDBusArgument>() >> wire;
    Variant value;
    std::string reason;
    // Decoding happens even when the caller wants no result, so a malformed answer is still an
    // error. A type word 2 with an int32 gives "The result is malformed: type 2 must carry an
    // int16".
    if (!fromWireValue(wire, value, &reason))
        return fail(error, AutomationStatus::TypeMismatch, "The result is malformed: " + reason);
    if (result)
        *result = std::move(value);
    return true;
}

void RemoteObject::release()
{
    if (m_released)
        return;
    // Set before the call and whatever its outcome, so the server is asked once at most and later
    // invokes fail without using the bus.
    m_released = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        d->server, d->path, QLatin1String(AutomationWire::DispatchInterface), QStringLiteral("Release"));
    // The reply is dropped: a server that has already gone is no error here, as there is nothing
    // left to release.
    d->connection.call(call, QDBus::Block, ReleaseTimeoutMs);
}

} // namespace platform
