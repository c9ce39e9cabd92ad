// The byte codes of rule programs. Most instructions are one byte and take
// their operands from the value stack; PushInteger, PushNumber, PushText,
// PushReference, Jump and Skip carry operands in the program, and the
// repeated forms of Multiply and TimeBetweenDates are followed by a field
// reference that names their target.
#pragma once

#include <cstdint>

enum class RuleOpcode : std::uint8_t {
    PushInteger = 1, // low, high
    PushNumber = 2, // decimal text, zero byte
    PushText = 3, // text, zero byte
    PushReference = 4, // field number low, high
    Jump = 5, // offset from the program start, low, high
    End = 6,
    Add = 10,
    Subtract = 11,
    Multiply = 12,
    Divide = 13,
    Equal = 14,
    NotEqual = 15,
    Greater = 16,
    Less = 17,
    GreaterOrEqual = 18,
    LessOrEqual = 19,
    And = 20,
    Or = 21,
    InList = 22,
    NumberEntries = 50,
    AskQuestion = 51,
    StagedLoan = 52,
    TextsForFlagged = 54,
    SkipIfOne = 55, // skips the four bytes after it when the popped value is 1
    Discard = 57,
    Assign = 58,
    UpperCaseField = 59,
    AssignAlso = 61,
    CopyAnswer = 62,
    Stop = 63, // the run returns false
    StepForward = 64,
    StepBack = 65,
    CallMethod = 66,
    AssignIfEmpty = 67,
    AssignToo = 68,
    StartRepeat = 69,
    ResetDependents = 70,
    LoanPayment = 100, // 'd'
    TimeBetweenDates = 101, // 'e'
    AmountInWords = 102, // 'f'
    AmountInWordsWithCents = 103, // 'g'
    LowerCase = 104, // 'h'
    JoinTexts = 105, // 'i'
    SumFlagged = 106, // 'j'
    FrequencyStep = 107, // 'k'
    IsNotMinusOne = 108, // 'l'
    NumberOf = 109, // 'm'
    WholePart = 110, // 'n'
    Skip = 111, // 'o', count low, high
    AddTop = 112, // 'p'
    SumRepeated = 113, // 'q'
    ConditionalSum = 114, // 'r'
    SumByText = 115, // 's'
    IsResolved = 117, // 'u'
    Zero = 200,
    One = 201,
    JointWithSpouse = 202,
    SmallLetters = 203,
    CapitalLetters = 204,
    Figures = 205,
    ZeroToo = 206,
    OneToo = 207,
    CapitalRoman = 208,
    SmallRoman = 209,
    Spouse = 210,
    Testator = 211,
    TestatorsSpouse = 212,
    Willmaker = 213,
};
