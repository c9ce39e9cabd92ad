// The two password conversations of a document: the prompt when a
// protected document is opened (up to three tries) and the Password
// command that adds, changes or removes the password. Both work on the
// document's header; the document's members call them.
#pragma once

class CHeaderInfo;

// True when the user typed the password of the header; false after Cancel,
// three wrong entries, or when no prompt can be made. From the second try
// on, the wrong-password message comes before the prompt; the third wrong
// entry gets no message (the open then fails without one).
bool AskDocumentPassword(const CHeaderInfo& header);

// The Password command: true when the password was set, changed or
// removed (in memory; the file keeps its old password until saved), so
// that the caller marks the document modified.
bool ChangeDocumentPassword(CHeaderInfo& header);

inline constexpr const char* IncorrectPasswordText =
    "An incorrect password has been entered.  Please enter the correct password.";
