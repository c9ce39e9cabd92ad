// Why a rule program was stopped before its end. Template programs are
// outside input: a program that would read or write outside its stack or
// its own bytes, name a field that does not exist, or run without end is
// stopped with one of these, and its run is undone.
#pragma once

#include <stdexcept>
#include <string>

enum class RuleFaultKind {
    None,
    StackOverflow, // a push past the end of the value stack
    StackUnderflow, // a pop from the empty stack
    RanOffEnd, // the program counter left the program without its end byte
    BadJump, // a jump or skip outside the program
    NoSuchField, // a field number that names no field
    TooManySteps, // the run did not end within its step budget
    Reentered, // a run was started while another one waits
    BadConversion, // an external method's result could not be converted
};

class RuleFault : public std::runtime_error {
public:
    RuleFault(RuleFaultKind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
    RuleFaultKind kind() const { return m_kind; }

private:
    RuleFaultKind m_kind;
};
