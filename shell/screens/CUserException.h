// The exception a screen object's or menu item's constructor raises when a
// picture it names fails to load. The loader has already told the user;
// whoever catches it shows nothing more.
#pragma once

#include <exception>

namespace shell {

class CUserException : public std::exception {
public:
    const char* what() const noexcept override { return "a picture failed to load"; }
};

} // namespace shell
