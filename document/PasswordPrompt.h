// The prompt that asks the user for the password of a protected file
// ("Password Protected Document"). The document layer knows the prompt only
// through this interface: the shell installs a factory that makes the real
// dialog, tests install one that answers. With no factory installed no
// prompt can be made, and a protected file does not open.
#pragma once

#include <functional>
#include <memory>
#include <string>

class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // Shows the prompt with the given text in its edit; true when the user
    // chose OK, with the typed text in `text`. The same prompt serves every
    // try, so each new prompt shows the text typed last.
    virtual bool run(std::string& text) = 0;
};

using PasswordPromptFactory = std::function<std::unique_ptr<PasswordPrompt>()>;

// Installs the factory and returns the one it replaces.
PasswordPromptFactory setPasswordPromptFactory(PasswordPromptFactory factory);

// A new prompt, or null when none can be made.
std::unique_ptr<PasswordPrompt> createPasswordPrompt();
