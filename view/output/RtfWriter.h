// The RTF the export writes: a fixed header with one font (Times New Roman,
// font 4, the default) and the styles a word processor expects, the body
// line by line as the layout holds it, and the closing brace.
//
// The body: each layout line is one line of the file. The first line of a
// paragraph of the layout starts an RTF paragraph with that paragraph's
// alignment, indents and tab stops (in a repeating section, each
// repetition's paragraph is one of its own, with the repetition's
// formatting); the other lines of a paragraph end only in a line end of
// the file, which readers ignore, so the lines join again. Every piece
// gets its size, bold, italic and underline (the repetition's own in a
// repeating section), then its text: a tab fragment as tab control words,
// text and answers as the layout shows them. What the layout leaves out
// (struck-out and hidden runs, tabs of count 0) is not there.
//
// The text is made safe for RTF: "\", "{" and "}" escaped, a tab as a tab
// control word, and every other control character and every byte above
// 127 as a hexadecimal escape (the document's text is Windows-1252, which
// the header names), so that the file is 7-bit and no text can end a group
// or start a control word.
#pragma once

#include <string>

class CcsiCharStyle;
class CcsiParaStyle;
class CDocLayout;
class ExportTextFile;
class ViewLayoutState;

bool WriteRtfHeader(ExportTextFile& file);
bool WriteRtfBody(ExportTextFile& file, CDocLayout& layout, ViewLayoutState& view);
bool WriteRtfTrailer(ExportTextFile& file);

// The paragraph's control words: alignment, indents in the order its
// first-line word asks for, tab stops ("\qc\li0\ri0\tx720").
std::string FormatRtfParagraph(const CcsiParaStyle& style);
// A run's control words and the blank after them ("\plain\fs22\b ").
std::string FormatRtfRun(const CcsiCharStyle& style);
// The text with what RTF reads as markup escaped (see above).
std::string EscapeRtfText(const std::string& text);
