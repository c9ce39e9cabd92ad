// What a user waits for when a template asks Amorta for a figure: one
// PaymentAmnt call on a running server, and the first call that has to
// start the server through bus activation. Runs on a private bus with the
// built server registered in a temporary folder.

#include "TestBus.h"

#include "amorta/CAmortaApp.h"
#include "platform/automation/RemoteObject.h"
#include "platform/ui/GuiApplication.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace platform;

namespace {

const std::vector<Variant>& paymentArguments()
{
    static const std::vector<Variant> arguments = {Variant(""),
                                                   Variant(""),
                                                   Variant(Currency::fromUnits(100000000)),
                                                   Variant(Currency::fromUnits(0)),
                                                   Variant(Currency::fromUnits(0)),
                                                   Variant(std::int16_t(12)),
                                                   Variant(12.0f),
                                                   Variant("MONTHLY"),
                                                   Variant(false)};
    return arguments;
}

bool registerServer()
{
    static const bool registered = [] {
        testbus::start();
        ensureGuiApplication();
        CAmortaApp app({}, testbus::amortaProgram());
        return app.UpdateRegistry(nullptr);
    }();
    return registered;
}

void PaymentAmntOnARunningServer(benchmark::State& state)
{
    if (!registerServer()) {
        state.SkipWithError("the server could not be registered");
        return;
    }
    auto object = RemoteObject::create("AMORTA.APPOBJ");
    if (!object) {
        state.SkipWithError("the server did not start");
        return;
    }
    Variant result;
    for (auto _ : state) {
        if (!object->invoke("PaymentAmnt", paymentArguments(), &result)) {
            state.SkipWithError("the call failed");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(PaymentAmntOnARunningServer)->Unit(benchmark::kMicrosecond);

// Create (starting the server), one call, release.
void FirstCallWithColdStart(benchmark::State& state)
{
    if (!registerServer()) {
        state.SkipWithError("the server could not be registered");
        return;
    }
    Variant result;
    for (auto _ : state) {
        state.PauseTiming();
        if (!testbus::waitUntilGone("AMORTA.APPOBJ", 10000)) {
            state.SkipWithError("the previous server did not end");
            break;
        }
        state.ResumeTiming();
        auto object = RemoteObject::create("AMORTA.APPOBJ");
        if (!object || !object->invoke("PaymentAmnt", paymentArguments(), &result)) {
            state.SkipWithError("the server did not answer");
            break;
        }
        object->release();
    }
}
BENCHMARK(FirstCallWithColdStart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
