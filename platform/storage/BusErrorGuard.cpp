// The bus-error guard of mapped copies (see BusErrorGuard.h).
//
// A guarded copy sets a recovery point (sigsetjmp without the signal mask,
// which costs no system call) and the range it reads, then copies. The
// handler, run on the thread that faulted, jumps back to the recovery point
// when the fault lies in that range. The handler is installed with
// SA_NODEFER, so the bus error is not left blocked after the jump; memcpy
// is async-signal-safe and holds nothing that the jump could leave behind.

#include "platform/storage/BusErrorGuard.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>

namespace platform::BusErrorGuard {

namespace {

struct Recovery {
    sigjmp_buf jump;
    const char* begin;
    const char* end;
};

// The copy under way on this thread. Initial-exec TLS: the handler reads it
// without calling into the dynamic loader.
thread_local Recovery* volatile currentRecovery __attribute__((tls_model("initial-exec"))) = nullptr;

struct sigaction previousAction {};
std::atomic<bool> installed{false};

void onBusError(int signal, siginfo_t* info, void* context)
{
    Recovery* recovery = currentRecovery;
    const char* address = static_cast<const char*>(info->si_addr);
    // si_code > 0: raised by the kernel for an access, not sent by a process.
    if (recovery && info->si_code > 0 && address >= recovery->begin && address < recovery->end)
        siglongjmp(recovery->jump, 1);

    // Not ours: what would have happened without the guard.
    if (previousAction.sa_flags & SA_SIGINFO) {
        previousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
        return;
    }
    // The default action ends the process: with the default restored, a
    // faulting access faults again when the handler returns; a sent signal
    // is sent again.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGBUS, &fallback, nullptr);
    if (info->si_code <= 0)
        raise(SIGBUS);
}

bool isOurs(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == &onBusError;
}

void install()
{
    struct sigaction action {};
    action.sa_sigaction = &onBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // The handler passes on what is not its own from its first moment on.
    if (sigaction(SIGBUS, nullptr, &previousAction) != 0)
        return;
    if (sigaction(SIGBUS, &action, nullptr) != 0)
        return;
    // Some runtimes (a sanitizer, say) may keep their own handler in place
    // without failing the call: only a handler seen in place counts.
    struct sigaction now {};
    if (sigaction(SIGBUS, nullptr, &now) != 0 || !isOurs(now))
        return;
    installed.store(true, std::memory_order_release);
}

} // namespace

bool isAvailable()
{
    static std::once_flag once;
    std::call_once(once, install);
    if (!installed.load(std::memory_order_acquire))
        return false;
    struct sigaction now {};
    return sigaction(SIGBUS, nullptr, &now) == 0 && isOurs(now);
}

bool copy(void* target, const void* source, std::size_t count, const void* begin, const void* end)
{
    Recovery recovery;
    recovery.begin = static_cast<const char*>(begin);
    recovery.end = static_cast<const char*>(end);
    Recovery* const outer = currentRecovery;
    if (sigsetjmp(recovery.jump, 0) != 0) {
        currentRecovery = outer;
        return false;
    }
    // The fences keep the compiler from moving the copy out from between
    // the setting and the clearing of the recovery point.
    currentRecovery = &recovery;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(target, source, count);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    currentRecovery = outer;
    return true;
}

} // namespace platform::BusErrorGuard
