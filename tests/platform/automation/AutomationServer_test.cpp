// The automation server and client of the layer on a private bus, with a
// test object served in this process and clients on threads of their own:
// a call that waits longer than the bus's usual reply time-out still gets
// its answer, objects are kept from other live connections, and the
// objects of a connection that left are taken over or released.

#include "../../amorta/TestBus.h"
#include "tests/support/ShellCommand.h"

#include "platform/automation/AutomationServer.h"
#include "platform/automation/AutomationWirePrivate.h"
#include "platform/automation/ClassFactory.h"
#include "platform/automation/RemoteObjectBridge.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace platform;

namespace {

const char ServerName[] = "org.homelex.TestServer";

// Wait(ms) lets events run for that long, as a dialog or a print job does.
class WaitingObject : public AutomationObject {
public:
    const std::vector<DispatchMethod>& dispatchMethods() const override
    {
        static const std::vector<DispatchMethod> methods = {
            {"Wait", VarType::Bool, {VarType::Int32}},
            {"Hello", VarType::Int16, {}},
        };
        return methods;
    }

protected:
    DispatchOutcome invokeMethod(std::size_t index, const std::vector<Variant>& arguments) override
    {
        if (index == 0) {
            QEventLoop loop;
            QTimer::singleShot(arguments[0].int32Value(), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
            return DispatchOutcome::success(Variant(true));
        }
        return DispatchOutcome::success(Variant(std::int16_t(1)));
    }
};

class AutomationServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const testbus::Folders& folders = testbus::start();
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        registry = new Registry(folders.config / "test-registry.dat");
        registry->setDefaultValue(std::string(ServerName) + "\\CLSID", "{TEST}");
        registry->setDefaultValue("CLSID\\{TEST}\\LocalServer32", "/bin/false");
    }

    void SetUp() override
    {
        server = std::make_unique<AutomationServer>(
            ClassFactory{ServerName, [] { return std::make_unique<WaitingObject>(); }});
        server->setOrphanGrace(500);
        server->setLingerTime(100);
        server->setFinishedHandler([this] { finished = true; });
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
    }

    void TearDown() override { server.reset(); }

    // Runs work on a thread of its own while this thread serves; false
    // when it did not end within the seconds.
    bool runInThread(const std::function<void()>& work, int seconds = 60)
    {
        std::atomic<bool> done = false;
        std::thread thread([&] {
            work();
            done = true;
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!done) {
            thread.detach();
            return false;
        }
        thread.join();
        return true;
    }

    // A client with a connection of its own, on a thread of its own.
    bool runClient(const std::function<void(QDBusConnection&)>& client)
    {
        return runInThread([&] {
            const QString name = QStringLiteral("client-%1").arg(++clients);
            {
                QDBusConnection connection =
                    QDBusConnection::connectToBus(QString::fromStdString(testbus::address()), name);
                client(connection);
            }
            QDBusConnection::disconnectFromBus(name);
        });
    }

    void serveFor(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static Registry* registry;
    static int clients;
    std::unique_ptr<AutomationServer> server;
    bool finished = false;
};

Registry* AutomationServerTest::registry = nullptr;
int AutomationServerTest::clients = 0;

QDBusMessage invokeOn(QDBusConnection& connection, const QString& path, const QString& method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(ServerName, path, AutomationWire::DispatchInterface, QStringLiteral("Invoke"));
    call << method << QVariant::fromValue(QList<WireValue>());
    return connection.call(call, QDBus::Block, 10000);
}

TEST_F(AutomationServerTest, CallThatWaitsLongerThanTheBusTimeOutIsAnswered)
{
    bool answered = false;
    AutomationError error;
    std::chrono::steady_clock::duration took{};
    ASSERT_TRUE(runClient([&](QDBusConnection& connection) {
        auto object = createRemoteObject(*registry, connection, ServerName, &error);
        if (!object)
            return;
        Variant result;
        const auto started = std::chrono::steady_clock::now();
        // The bus's usual reply time-out is 25 seconds.
        answered = object->invoke("Wait", {Variant(std::int32_t(27000))}, &result, &error) && result.boolValue();
        took = std::chrono::steady_clock::now() - started;
    }));
    EXPECT_TRUE(answered) << error.message;
    EXPECT_GT(took, std::chrono::seconds(26));
}

TEST_F(AutomationServerTest, ObjectsOfALiveConnectionAreKeptFromOthers)
{
    QString path;
    std::atomic<bool> created = false;
    std::atomic<bool> checked = false;
    QDBusMessage intruder;
    // The owner stays connected while another connection tries its object.
    std::thread owner([&] {
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(testbus::address()), "owner");
        auto object = createRemoteObject(*registry, connection, ServerName);
        if (object)
            path = QString::fromStdString(object->objectPath());
        created = true;
        while (!checked)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        object.reset();
        QDBusConnection::disconnectFromBus("owner");
    });
    while (!created)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(runClient([&](QDBusConnection& connection) { intruder = invokeOn(connection, path, "Hello"); }));
    checked = true;
    while (server->objectCount() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    owner.join();
    EXPECT_EQ(intruder.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(intruder.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
}

TEST_F(AutomationServerTest, OrphanedObjectIsTakenOverOrReleased)
{
    // gdbus makes a connection for every call: the object it creates is
    // orphaned at once, and its next call, on a new connection, takes it over.
    auto gdbus = [](const std::string& path, const std::string& method, const std::string& arguments) {
        return testsupport::commandOutput("gdbus call --session --dest " + std::string(ServerName) + " --object-path "
                                          + path + " --method " + method + " " + arguments + " 2>&1");
    };
    std::string created;
    ASSERT_TRUE(runInThread([&] { created = gdbus("/", "org.homelex.Automation1.Factory.CreateObject", ""); }));
    const auto quote = created.find('\'');
    ASSERT_NE(quote, std::string::npos) << created;
    const std::string path = created.substr(quote + 1, created.find('\'', quote + 1) - quote - 1);
    serveFor(100);
    EXPECT_EQ(server->objectCount(), 1);
    std::string answer;
    ASSERT_TRUE(
        runInThread([&] { answer = gdbus(path, "org.homelex.Automation1.Dispatch.Invoke", "hello '@a(qv) []'"); }));
    EXPECT_EQ(answer, "((uint16 2, <int16 1>),)\n");

    // Nobody takes it over again: it is released after the grace time and
    // the server ends.
    serveFor(1500);
    EXPECT_EQ(server->objectCount(), 0);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(server->isServing());
}

} // namespace
