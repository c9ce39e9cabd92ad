// The C library's "C" locale as an object, for the few C functions (strtod,
// snprintf) whose output or input depends on LC_NUMERIC. Number texts in
// files and formats must never follow the user's locale.
#pragma once

#include <locale.h>

namespace platform {

// Created once, never freed.
locale_t classicLocale();

// Makes the "C" locale current for this thread for the life of the object.
class ClassicLocaleScope {
public:
    ClassicLocaleScope() : m_previous(uselocale(classicLocale())) {}
    ~ClassicLocaleScope() { uselocale(m_previous); }
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    locale_t m_previous;
};

} // namespace platform
