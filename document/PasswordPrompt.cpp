// The process-wide factory of password prompts.
#include "document/PasswordPrompt.h"

#include <new>
#include <utility>

namespace {
// Holds the one shared factory, built empty on first use, which installing swaps and prompt making
// calls.
PasswordPromptFactory& currentFactory()
{
    static PasswordPromptFactory factory;
    return factory;
}
} // namespace

PasswordPromptFactory setPasswordPromptFactory(PasswordPromptFactory factory)
{
    return std::exchange(currentFactory(), std::move(factory));
}

std::unique_ptr<PasswordPrompt> createPasswordPrompt()
{
    if (!currentFactory())
        return nullptr;
    // Only running out of memory becomes null; other exceptions reach the caller.
    try {
        return currentFactory()();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
