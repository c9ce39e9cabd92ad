// The automation server on the session bus: factory object, per-client
// objects, one call at a time, and the end of service.
#include "platform/automation/AutomationServer.h"
#include "platform/automation/AutomationServerBridge.h"

#include "platform/automation/AutomationWirePrivate.h"
#include "platform/automation/ClassFactory.h"
#include "platform/text/Cp1252.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QTimer>

#include <deque>
#include <map>

#include <unistd.h>

namespace platform {

namespace {

// Serves automation objects to D-Bus clients: a factory path creates them, and each object gets a
// numbered path that answers its owner's calls. handleMessage queues method calls and drain runs
// them one after another through process, which introspects, creates, invokes or releases.
// m_objects keeps the objects by id, with the bus name of their owner; when that connection
// leaves, a timer decides when the orphan goes. Once the last object has gone, a linger timer ends
// the service. start puts the service on the bus, and leaveBus takes it off, both for stop and
// when the service ends by itself.
const char* errorName(DispatchFailure failure)
{
    switch (failure) {
    case DispatchFailure::UnknownName:
        return AutomationWire::ErrorUnknownName;
    case DispatchFailure::BadParamCount:
        return AutomationWire::ErrorBadParamCount;
    case DispatchFailure::TypeMismatch:
        return AutomationWire::ErrorTypeMismatch;
    default:
        return AutomationWire::ErrorFailed;
    }
}

const char IntrospectableInterface[] = "org.freedesktop.DBus.Introspectable";

// The text must match what process accepts: CreateObject on the factory path, Invoke and Release
// on the others.
QString interfaceXml(bool factory)
{
    if (factory) {
        return QStringLiteral("  <interface name=\"%1\">\n"
                              "    <method name=\"CreateObject\"><arg direction=\"out\" type=\"o\"/></method>\n"
                              "  </interface>\n")
            .arg(QLatin1String(AutomationWire::FactoryInterface));
    }
    return QStringLiteral(
               "  <interface name=\"%1\">\n"
               "    <method name=\"Invoke\"><arg name=\"name\" direction=\"in\" type=\"s\"/>"
               "<arg name=\"args\" direction=\"in\" type=\"a(qv)\"/><arg direction=\"out\" type=\"(qv)\"/></method>\n"
               "    <method name=\"Release\"/>\n"
               "  </interface>\n")
        .arg(QLatin1String(AutomationWire::DispatchInterface));
}

} // namespace

// Registered on the bus once, for the factory path and its subtree; process tells the objects
// apart by path, so they need no registration of their own.
class AutomationServer::Private : public QDBusVirtualObject {
public:
    // An object is either owned or orphaned. While owner is set, only that connection may use it
    // and the deadline has no effect; once owner is empty, the deadline counts.
    struct Entry {
        std::unique_ptr<AutomationObject> object;
        QString owner; // empty while the object is orphaned
        QDeadlineTimer orphanDeadline;
    };
    // Keeps its own copy of message and connection, since the reply may go out long after
    // handleMessage has returned.
    struct PendingCall {
        QDBusMessage message;
        QDBusConnection connection;
    };

    explicit Private(ClassFactory factory) : m_factory(std::move(factory)), m_connection(QStringLiteral("none"))
    {
        // Ends a service that no client came to use: the timer runs from start and is stopped by
        // the first object created.
        m_idleTimer.setSingleShot(true);
        m_idleTimer.setInterval(std::chrono::milliseconds(30000));
        QObject::connect(&m_idleTimer, &QTimer::timeout, [this] { finishIfIdle(); });
        // Runs after the last object goes, so a client that releases one object and soon creates
        // another finds the service still there.
        m_lingerTimer.setSingleShot(true);
        m_lingerTimer.setInterval(std::chrono::milliseconds(1000));
        QObject::connect(&m_lingerTimer, &QTimer::timeout, [this] { finishIfIdle(); });
        // Repeats, because each orphan has its own deadline; ownerGone starts it and
        // releaseExpiredOrphans stops it when no orphan is left.
        m_orphanTimer.setInterval(std::chrono::milliseconds(250));
        QObject::connect(&m_orphanTimer, &QTimer::timeout, [this] { releaseExpiredOrphans(); });
        // A bus that went away takes every client with it.
        m_busTimer.setInterval(std::chrono::milliseconds(2000));
        QObject::connect(&m_busTimer, &QTimer::timeout, [this] { finishIfBusGone(); });
    }

    void finishIfBusGone()
    {
        if (!m_serving || m_connection.isConnected())
            return;
        // The bus timer repeats, so a check put off by a running call is made again two seconds
        // later.
        if (m_busy) // the running call ends first; the objects go after it
            return;
        m_objects.clear();
        leaveBus();
        reportFinished();
    }

    QString introspect(const QString& path) const override
    {
        if (path == QLatin1String(AutomationWire::FactoryPath))
            return interfaceXml(true);
        return interfaceXml(false);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        m_queue.push_back(PendingCall{message, connection});
        if (!m_busy)
            drain();
        // Claims the message even if it only waits in the queue; process sends the reply itself.
        return true;
    }

    void drain()
    {
        // A method that runs a nested event loop (a dialog, a print job)
        // lets new calls reach handleMessage; they wait here for their turn.
        while (!m_queue.empty()) {
            // Taken off the queue before it runs, because a nested event loop may append to the
            // queue during process.
            PendingCall call = std::move(m_queue.front());
            m_queue.pop_front();
            // While this is set, a nested handleMessage only queues. If call A opens a dialog and
            // B arrives, B waits until A's process returns and the loop comes round.
            m_busy = true;
            process(call.message, call.connection);
            m_busy = false;
        }
    }

    void process(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString path = message.path();
        const QString interface = message.interface();
        const QString member = message.member();

        // handleMessage claims every method call, so introspection has to be answered here. The
        // reply depends only on the path and comes before the ownership test, so it does not tell
        // whether an object exists.
        if (interface == QLatin1String(IntrospectableInterface) && member == QLatin1String("Introspect")) {
            const bool factory = path == QLatin1String(AutomationWire::FactoryPath);
            QString xml =
                QStringLiteral("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                               "\"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n");
            xml += interfaceXml(factory);
            xml += QStringLiteral("</node>\n");
            connection.send(message.createReply(xml));
            return;
        }

        if (path == QLatin1String(AutomationWire::FactoryPath)) {
            // D-Bus lets a caller leave out the interface, hence the empty case. Any argument
            // makes CreateObject an unknown method.
            if ((interface.isEmpty() || interface == QLatin1String(AutomationWire::FactoryInterface))
                && member == QLatin1String("CreateObject") && message.signature().isEmpty()) {
                createObject(message, connection);
                return;
            }
            replyUnknownMethod(message, connection);
            return;
        }

        // An orphan passes to the first caller of the same user. This has to come before the owner
        // test below, which then lets that same call through.
        auto found = findObject(path);
        if (found != m_objects.end() && found->second.owner.isEmpty() && found->first != m_runningId
            && isSameUser(message.service(), connection))
            adopt(found->second, message.service());
        if (found == m_objects.end() || found->second.owner != message.service()) {
            // Another connection's object is not revealed to exist.
            connection.send(message.createErrorReply(QDBusError::UnknownObject,
                                                     QStringLiteral("No such automation object: ") + path));
            return;
        }
        if (!interface.isEmpty() && interface != QLatin1String(AutomationWire::DispatchInterface)) {
            replyUnknownMethod(message, connection);
            return;
        }
        if (member == QLatin1String("Release") && message.signature().isEmpty()) {
            // The reply goes out before the object's destructor runs.
            std::unique_ptr<AutomationObject> object = std::move(found->second.object);
            m_objects.erase(found);
            connection.send(message.createReply());
            object.reset();
            objectGone();
            return;
        }
        if (member == QLatin1String("Invoke")) {
            const quint64 id = found->first;
            // Marks the object as in use. A nested event loop lets timers fire, and the client may
            // leave meanwhile; releaseExpiredOrphans spares this id, so the object is not
            // destroyed under its own method.
            m_runningId = id;
            invoke(found->second.object.get(), message, connection);
            m_runningId = 0;
            return;
        }
        replyUnknownMethod(message, connection);
    }

    std::map<quint64, Entry>::iterator findObject(const QString& path)
    {
        const QString prefix = QLatin1String(AutomationWire::ObjectPathPrefix);
        if (!path.startsWith(prefix))
            return m_objects.end();
        bool ok = false;
        const quint64 id = path.mid(prefix.size()).toULongLong(&ok);
        // Accepts one spelling for each id: "007" parses as 7 but differs from "7", so it finds
        // nothing.
        if (!ok || QString::number(id) != path.mid(prefix.size()))
            return m_objects.end();
        return m_objects.find(id);
    }

    void replyUnknownMethod(const QDBusMessage& message, const QDBusConnection& connection)
    {
        connection.send(message.createErrorReply(
            QDBusError::UnknownMethod,
            QStringLiteral("No method %1.%2 with signature \"%3\" on %4")
                .arg(message.interface(), message.member(), message.signature(), message.path())));
    }

    void createObject(const QDBusMessage& message, const QDBusConnection& connection)
    {
        std::unique_ptr<AutomationObject> object;
        try {
            // A missing factory function, a null result and a standard exception all end in the
            // same error reply.
            object = m_factory.create ? m_factory.create() : nullptr;
        } catch (const std::exception&) {
            object.reset();
        }
        if (!object) {
            connection.send(message.createErrorReply(QLatin1String(AutomationWire::ErrorFailed),
                                                     QStringLiteral("The object could not be created")));
            return;
        }
        // Counts up from 1 and is not reset by leaveBus, so the path of a released object does not
        // come to mean a newer one.
        const quint64 id = ++m_lastId;
        const QString owner = message.service();
        m_objects[id] = Entry{std::move(object), owner, QDeadlineTimer()};
        // objectGone starts the linger timer again when the map empties; the idle timer is started
        // only by start.
        m_idleTimer.stop();
        m_lingerTimer.stop();
        connection.send(message.createReply(QVariant::fromValue(
            QDBusObjectPath(QLatin1String(AutomationWire::ObjectPathPrefix) + QString::number(id)))));
        // The entry already names its owner; adopt adds the watch and checks that the caller is
        // still connected. If it has left, the new object becomes an orphan at once.
        adopt(m_objects[id], owner);
    }

    void invoke(AutomationObject* object, const QDBusMessage& message, const QDBusConnection& connection)
    {
        // The exact signature guarantees two arguments of the expected types, which at(0), at(1)
        // and the extraction below rely on.
        if (message.signature() != QLatin1String("sa(qv)")) {
            connection.send(message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("Invoke takes (s name, a(qv) args), not \"%1\"").arg(message.signature())));
            return;
        }
        const QList<QVariant> arguments = message.arguments();
        // Names and messages are CP1252 inside the program and UTF-8 on the bus; the outcome's
        // error text is converted back below.
        const std::string name = utf8ToCp1252(arguments.at(0).toString().toStdString());
        QList<WireValue> wireValues;
        arguments.at(1).value<QDBusArgument>() >> wireValues;

        std::vector<Variant> values;
        values.reserve(static_cast<std::size_t>(wireValues.size()));
        for (qsizetype i = 0; i < wireValues.size(); ++i) {
            Variant value;
            std::string reason;
            // All values are converted before the object is called, so a bad third one (i = 2,
            // reported as argument 3) means that the method does not run.
            if (!fromWireValue(wireValues.at(i), value, &reason)) {
                connection.send(message.createErrorReply(
                    QLatin1String(AutomationWire::ErrorTypeMismatch),
                    QStringLiteral("Argument %1: %2").arg(i + 1).arg(QString::fromStdString(reason))));
                return;
            }
            values.push_back(std::move(value));
        }

        DispatchOutcome outcome;
        // A standard exception becomes an error reply, so the client gets an answer and drain goes
        // on to clear m_busy.
        try {
            outcome = object->invoke(name, values);
        } catch (const std::exception& exception) {
            outcome =
                DispatchOutcome::failed(DispatchFailure::Failed, std::string("The method failed: ") + exception.what());
        }
        if (!outcome.isOk()) {
            connection.send(message.createErrorReply(QLatin1String(errorName(outcome.failure)),
                                                     QString::fromStdString(cp1252ToUtf8(outcome.message))));
            return;
        }
        WireValue result;
        if (!toWireValue(outcome.result, result)) {
            connection.send(message.createErrorReply(QLatin1String(AutomationWire::ErrorTypeMismatch),
                                                     QStringLiteral("The result has no form on the wire")));
            return;
        }
        connection.send(message.createReply(QVariant::fromValue(result)));
    }

    void watchOwner(const QString& owner)
    {
        if (owner.isEmpty())
            return;
        // Made for the first owner, when m_connection is already the real bus; leaveBus drops it,
        // so a later start gets a watcher on its own connection.
        if (!m_watcher) {
            m_watcher = std::make_unique<QDBusServiceWatcher>();
            m_watcher->setConnection(m_connection);
            m_watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
            QObject::connect(m_watcher.get(), &QDBusServiceWatcher::serviceUnregistered,
                             [this](const QString& name) { ownerGone(name); });
        }
        // A client with several objects needs only one watch, as ownerGone goes through all of
        // them.
        if (!m_watcher->watchedServices().contains(owner))
            m_watcher->addWatchedService(owner);
    }

    // The objects of a connection that left are orphaned: released when the
    // grace time has passed, unless a connection of the same user calls one
    // before (it then owns it). A command-line client, which makes a new
    // connection for every call, can so create, invoke and release.
    void ownerGone(const QString& owner)
    {
        if (m_watcher)
            m_watcher->removeWatchedService(owner);
        for (auto& [id, entry] : m_objects) {
            if (entry.owner != owner)
                continue;
            entry.owner.clear();
            // The deadline is set from the grace time in force now; a later setOrphanGrace does
            // not move it.
            entry.orphanDeadline = QDeadlineTimer(m_orphanGrace);
        }
        if (!m_orphanTimer.isActive())
            m_orphanTimer.start();
    }

    // Gives the object an owner, at creation or when an orphan is taken over, and cancels the
    // deadline. The watch is set before the check that the caller is still there; the other way
    // round, a departure between the two would go unnoticed.
    void adopt(Entry& entry, const QString& owner)
    {
        entry.owner = owner;
        entry.orphanDeadline = QDeadlineTimer();
        watchOwner(owner);
        // A caller that left before the watch began is not reported by it.
        if (m_connection.interface() && !m_connection.interface()->isServiceRegistered(owner).value())
            ownerGone(owner);
    }

    // Answers false when in doubt: no bus interface, no caller name, or a failed query, as when
    // the caller has already left the bus.
    bool isSameUser(const QString& caller, const QDBusConnection& connection) const
    {
        QDBusConnectionInterface* bus = connection.interface();
        if (!bus || caller.isEmpty())
            return false;
        const QDBusReply<uint> uid = bus->serviceUid(caller);
        return uid.isValid() && uid.value() == static_cast<uint>(::getuid());
    }

    void releaseExpiredOrphans()
    {
        bool released = false;
        bool orphansLeft = false;
        for (auto it = m_objects.begin(); it != m_objects.end();) {
            Entry& entry = it->second;
            // Owned objects and the running one stay. A running orphan still counts as left, so
            // the timer keeps ticking and can release it after its call.
            if (!entry.owner.isEmpty() || it->first == m_runningId) {
                orphansLeft = orphansLeft || entry.owner.isEmpty();
                ++it;
            } else if (entry.orphanDeadline.hasExpired()) {
                it = m_objects.erase(it);
                released = true;
            } else {
                orphansLeft = true;
                ++it;
            }
        }
        if (!orphansLeft)
            m_orphanTimer.stop();
        if (released)
            objectGone();
    }

    void objectGone()
    {
        if (m_objects.empty())
            m_lingerTimer.start();
    }

    void finishIfIdle()
    {
        // A timer running out is not enough by itself: an object, a running call or a queued one
        // keeps the service up.
        if (!m_serving || !m_objects.empty() || m_busy || !m_queue.empty())
            return;
        leaveBus();
        reportFinished();
    }

    void reportFinished()
    {
        // A copy: the handler may replace itself or end the server.
        if (std::function<void()> handler = m_finished)
            handler();
    }

    void leaveBus()
    {
        // Makes a second call do nothing, such as the destructor's stop after the service has
        // ended itself.
        if (!m_serving)
            return;
        m_serving = false;
        m_idleTimer.stop();
        m_lingerTimer.stop();
        m_orphanTimer.stop();
        m_busTimer.stop();
        // The reverse of the order in start: the name goes before the path behind it.
        m_connection.unregisterService(QString::fromStdString(m_factory.progId));
        m_connection.unregisterObject(QLatin1String(AutomationWire::FactoryPath), QDBusConnection::UnregisterTree);
        m_watcher.reset();
    }

    std::function<void()> m_finished;
    ClassFactory m_factory;
    QDBusConnection m_connection;
    bool m_serving = false;
    bool m_busy = false;
    quint64 m_lastId = 0;
    // Zero means that no method is running, which works because ids begin at 1.
    quint64 m_runningId = 0;
    std::map<quint64, Entry> m_objects;
    std::deque<PendingCall> m_queue;
    std::unique_ptr<QDBusServiceWatcher> m_watcher;
    QTimer m_idleTimer;
    QTimer m_lingerTimer;
    QTimer m_orphanTimer;
    QTimer m_busTimer;
    // In milliseconds. With a check every 250 ms, an orphan goes about 5 to 5.25 seconds after its
    // owner left, if the event loop is free.
    int m_orphanGrace = 5000;
};

AutomationServer::AutomationServer(ClassFactory factory) : d(std::make_unique<Private>(std::move(factory)))
{
    AutomationWire::registerTypes();
}

AutomationServer::~AutomationServer()
{
    // Leaves the bus while d is still whole, since start registered a plain pointer to it.
    stop();
}

bool AutomationServer::start(std::string* error)
{
    return startAutomationServer(*this, QDBusConnection::sessionBus(), error);
}

void AutomationServer::setFinishedHandler(std::function<void()> handler)
{
    d->m_finished = std::move(handler);
}

bool startAutomationServer(AutomationServer& server, const QDBusConnection& connection, std::string* error)
{
    return AutomationServerBridge::start(server, connection, error);
}

bool AutomationServerBridge::start(AutomationServer& server, const QDBusConnection& connection, std::string* error)
{
    const std::unique_ptr<AutomationServer::Private>& d = server.d;
    auto fail = [&](const std::string& text) {
        if (error)
            *error = text;
        return false;
    };
    // Already serving counts as success, and the connection passed in is then ignored.
    if (d->m_serving)
        return true;
    if (!AutomationWire::isValidBusName(d->m_factory.progId))
        return fail("\"" + d->m_factory.progId + "\" cannot be a bus name");
    if (!connection.isConnected())
        return fail("The session bus cannot be reached: " + connection.lastError().message().toStdString());
    d->m_connection = connection;
    // The path is registered before the name is claimed, so a client that sees the name appear
    // finds the factory already there.
    if (!d->m_connection.registerVirtualObject(QLatin1String(AutomationWire::FactoryPath), d.get(),
                                               QDBusConnection::SubPath))
        return fail("The automation objects cannot be registered on the bus");
    auto* bus = d->m_connection.interface();
    const QString name = QString::fromStdString(d->m_factory.progId);
    // Fails at once if another process owns the name instead of waiting for it, and does not let a
    // later process take it over.
    const auto reply = bus ? bus->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::DontAllowReplacement)
                           : QDBusReply<QDBusConnectionInterface::RegisterServiceReply>();
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // Undoes the registration above, so that a failed start leaves nothing on the bus.
        d->m_connection.unregisterObject(QLatin1String(AutomationWire::FactoryPath), QDBusConnection::UnregisterTree);
        return fail("The bus name " + d->m_factory.progId + " is taken or cannot be owned"
                    + (reply.isValid() ? std::string() : ": " + reply.error().message().toStdString()));
    }
    d->m_serving = true;
    d->m_idleTimer.start();
    d->m_busTimer.start();
    return true;
}

// Leaves the bus before destroying the objects, so new clients cannot find the service meanwhile.
// The finished handler is not called from here; it reports a service that ended by itself.
void AutomationServer::stop()
{
    d->leaveBus();
    d->m_objects.clear();
}

bool AutomationServer::isServing() const
{
    return d->m_serving;
}

int AutomationServer::objectCount() const
{
    // Orphans count too, until they are released.
    return static_cast<int>(d->m_objects.size());
}

void AutomationServer::setIdleTimeout(int milliseconds)
{
    d->m_idleTimer.setInterval(milliseconds);
}

void AutomationServer::setLingerTime(int milliseconds)
{
    d->m_lingerTimer.setInterval(milliseconds);
}

void AutomationServer::setOrphanGrace(int milliseconds)
{
    d->m_orphanGrace = milliseconds;
}

} // namespace platform
