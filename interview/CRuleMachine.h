// The rule machine: runs the byte-coded program of one interview screen
// against the document's answers. A program reads answers through field
// references, computes with 16-bit integers, doubles and texts on a value
// stack, stores results as answers, names the question to ask next, repeats
// itself for each entry of a repeated group, steps the interview, and calls
// the built-in functions (number words, numbering, sums, loans) and the
// template's external methods.
//
// Programs come from templates and templates arrive inside every saved
// document, so a program is outside input. Every pop, push, jump, skip and
// field number is checked; a program that breaks a bound, or does not end
// within its step budget, is stopped, its answers and flow states are put
// back as they were before the run, and fault() tells why.
//
// The machine never shows anything; it runs on the user-interface thread.
#pragma once

#include "interview/RuleFault.h"
#include "interview/RuleOpcode.h"
#include "interview/RuleValueStack.h"

#include "platform/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CInterviewFlow;
class RuleDocument;
struct RuleField;

class CRuleMachine {
public:
    // How a value is popped: a field reference replaced by the field's answer,
    // the same after register set 1 has been copied to set 2, or a reference
    // kept as its number.
    enum class PopMode { Value, ValueIntoSet2, Reference };

    // The value type of register set 1.
    enum ValueType : std::uint8_t {
        TypeInteger = 1,
        TypeFloating = 2,
        TypeText = 3,
        TypeReference = 4, // a field reference without a value
    };

    // What opcodes 64 and 65 asked of the interview.
    enum StepKind : std::uint8_t { StepNone = 0, StepForward = 1, StepBack = 2 };

    // Instructions one run may execute before it is stopped as endless.
    static constexpr std::size_t DefaultStepBudget = 4'000'000;

    CRuleMachine() = default;

    void SetDocument(RuleDocument* document) { m_document = document; }
    RuleDocument* GetDocument() const { return m_document; }
    void SetStepBudget(std::size_t steps) { m_stepBudget = steps; }

    // Runs one program (its bytes; the end byte 6 is expected inside them).
    // False only when the program executes opcode 63, or when a run is asked
    // for while another one is still running (an external method waits);
    // true otherwise, also when the program was stopped by a fault.
    bool Run(std::span<const std::uint8_t> program, CInterviewFlow* flow, std::uint16_t allowStep,
             std::uint16_t suppressStep);

    // Why the last run was stopped (None when it ran to its end).
    RuleFaultKind fault() const { return m_fault; }
    const std::string& faultText() const { return m_faultText; }
    bool isRunning() const { return m_running; }

    // Results read by the interview panel and the wizard.
    const std::string& GetQuestionName() const { return m_questionName; }
    const std::vector<std::uint16_t>& GetQuestionFields() const { return m_questionFields; }
    bool GetQuestionFlag() const { return m_questionFlag != 0; }
    StepKind GetStepKind() const { return static_cast<StepKind>(m_stepKind); }
    // The interview panel resets the step kind once it has acted on it.
    void SetStepKind(StepKind kind) { m_stepKind = kind; }
    std::uint16_t GetStepFlag() const { return m_stepFlag; }
    std::uint16_t GetStepCount() const { return m_stepCount; }

    // Set by the interview flow before each evaluation pass.
    void SetPassNumber(std::uint16_t pass) { m_passNumber = pass; }
    std::uint16_t GetPassNumber() const { return m_passNumber; }
    // The panel's current repeat entry; the machine does not read it.
    void SetPanelRepeatEntry(std::uint16_t entry) { m_panelRepeatEntry = entry; }
    std::uint16_t GetPanelRepeatEntry() const { return m_panelRepeatEntry; }

    // Inner steps, public for the built-ins and their tests.
    void Pop(PopMode mode);
    void PushInteger(std::uint16_t value) { m_stack.PushInteger(value); }
    void PushFloat(double value) { m_stack.PushFloat(value); }
    void PushText() { m_stack.PushText(m_text1); }
    void PushText(const std::string& text) { m_stack.PushText(text); }
    void PushReference(std::uint16_t fieldNumber) { m_stack.PushReference(fieldNumber); }

    // Register set 1 (the operand popped last) and set 2 (the one before).
    ValueType valueType() const { return static_cast<ValueType>(m_valueType); }
    const std::string& text1() const { return m_text1; }
    std::uint16_t integer1() const { return m_integer1; }
    double floating1() const { return m_floating1; }
    std::uint16_t fieldNumber1() const { return m_fieldNumber1; }
    const std::string& text2() const { return m_text2; }
    std::uint16_t integer2() const { return m_integer2; }
    double floating2() const { return m_floating2; }
    std::uint16_t fieldNumber2() const { return m_fieldNumber2; }
    std::uint16_t holdFlag() const { return m_holdFlag; }
    std::uint16_t repeatIndex() const { return m_repeatIndex; }

private:
    // The outcome of one instruction.
    enum class Next { Continue, ReturnTrue, ReturnFalse };

    bool runChecked();
    Next execute(std::uint8_t opcode);

    // Program bytes after the opcode; throws RanOffEnd past the program.
    std::uint8_t programByte(std::size_t offset) const;
    std::uint16_t programWord(std::size_t offset) const;
    std::string programText(std::size_t offset, std::size_t* consumed) const;
    void skip(std::size_t bytes);
    // The field-reference instruction (4, low, high) after the opcode that
    // the repeated forms of opcodes 12 and 101 take their target from.
    std::uint16_t takeTargetReference();

    // Fields and answers; an unknown field number is a fault.
    const RuleField& field(std::size_t fieldNumber) const;
    std::optional<platform::Variant> answer(std::size_t fieldNumber, std::uint16_t repeatIndex);
    // Counts the entries a built-in function is about to walk against the
    // step budget: a count taken from the program or from the stored answers
    // can reach 65,535 within one step.
    void chargeSteps(std::size_t steps);
    bool store(const platform::Variant& value, std::size_t fieldNumber, std::uint16_t repeatIndex);
    void markDone(const RuleField& target);
    bool isAmongQuestionFields(std::uint16_t fieldNumber) const;

    void setRegistersFromItem(const RuleStackItem& item);
    void setRegistersFromAnswer(const RuleField& field, const std::optional<platform::Variant>& value);

    // Opcode groups.
    Next binaryOp(RuleOpcode opcode);
    bool repeatedMultiply();
    void inList();
    void assign(bool inRepeat);
    void askQuestion();
    void stepBack();
    void startRepeat();
    void copyAnswer();
    void resetDependents();
    void callMethod();

    // Built-in functions (CRuleMachineFunctions.cpp, CRuleMachineLoans.cpp).
    void numberEntries();
    void textsForFlaggedFields();
    void upperCaseField();
    bool timeBetweenDates();
    void amountInWords(bool withCents);
    void lowerCase();
    void joinTexts();
    void sumFlagged();
    void testMinusOne();
    void numberOf();
    void wholePart();
    void addTop();
    void sumRepeated();
    void conditionalSum();
    void sumByText();
    void isEntryResolved();
    void loanPayment();
    void stagedLoan();
    void frequencyStep();

    // State that stays between runs.
    std::string m_questionName;
    std::vector<std::uint16_t> m_questionFields;
    RuleDocument* m_document = nullptr;
    std::uint16_t m_stepFlag = 0;
    std::uint16_t m_stepCount = 0;
    std::uint8_t m_stepKind = StepNone;
    std::uint8_t m_questionFlag = 0;
    std::uint16_t m_panelRepeatEntry = 0;
    std::uint16_t m_passNumber = 0;

    // State of one run.
    RuleValueStack m_stack;
    std::span<const std::uint8_t> m_program;
    std::size_t m_counter = 0;
    std::size_t m_steps = 0;
    std::size_t m_stepBudget = DefaultStepBudget;
    std::uint8_t m_valueType = 0;
    std::string m_text1, m_text2;
    std::uint16_t m_integer1 = 0, m_integer2 = 0;
    double m_floating1 = 0.0, m_floating2 = 0.0;
    std::uint16_t m_fieldNumber1 = 0, m_fieldNumber2 = 0;
    std::uint16_t m_holdFlag = 0;
    std::uint16_t m_sourceRepeats = 0;
    std::optional<std::size_t> m_sourceField;
    bool m_poppedReference = false; // the last pop took a field reference
    CInterviewFlow* m_flow = nullptr;
    std::uint16_t m_allowStep = 1;
    std::uint16_t m_suppressStep = 0;
    std::uint16_t m_repeatMode = 0;
    std::uint16_t m_repeatIndex = 0;
    std::uint16_t m_repeatCount = 0;
    bool m_running = false;
    RuleFaultKind m_fault = RuleFaultKind::None;
    std::string m_faultText;
};
