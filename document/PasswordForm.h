// The stored form of a document password, as data files and document
// headers keep it: the typed text seen as one bit string (first byte first,
// most significant bit first) and rotated right by three bits. Stored values
// are never turned back; a typed text is checked by rotating it the same way
// and comparing the results. This file knows nothing of dialogs or files.
#pragma once

#include <string>

// Rotates the zero-terminated text in place and returns it. A byte with its
// top bit set is shifted as a signed value, so its top three bits come out
// as ones whatever the byte before it held; below 0x80 the rotation is exact.
char* RotatePasswordText(char* text);

// The stored form of a plain password (the rotation of a copy of it). Only
// the bytes before the first zero byte take part, as for the in-place form.
std::string storedPasswordForm(const std::string& plain);

// True when the stored form of the typed text equals the stored password
// byte for byte (older data files check passwords this way).
bool storedPasswordMatches(const std::string& stored, const std::string& typed);
