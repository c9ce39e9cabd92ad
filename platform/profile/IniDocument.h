// The text of one INI file held as its lines, with the lookups and edits of
// the profile functions. It reads any bytes (a file edited by hand, or
// damaged) without failing, and every edit touches only the lines it must:
// all other lines, their line ends included, come back byte for byte.
//
// Sections and keys match ignoring case (Windows-1252 folding) and after
// trimming blanks and tabs; where a section or key occurs twice, the first
// one counts, as for the Windows profile functions. Lines before the first
// section, comments (';'), and lines without '=' belong to no key.
//
// Memory stays a small multiple of the file, whatever its size: the text
// is kept once as read, each line is a 16-byte reference into it (or into
// the text of the lines edited since), and the lookup index holds a hash
// and a line number per name, not the names. An edit keeps the index up to
// date instead of rebuilding it, so that many writes into a large file cost
// one lookup each; the text is written out piece by piece, never copied
// whole.
//
// It is not thread-safe (even reads fill an index) and knows nothing of
// files; Profile adds those.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) : IniDocument(std::string(text)) {}
    explicit IniDocument(const char* text) : IniDocument(std::string_view(text)) {}
    // Takes the text over without a copy.
    explicit IniDocument(std::string&& text);

    // The whole text as it would be written.
    std::string text() const;
    // The whole text in pieces of at most a few tens of kilobytes, in order;
    // stops, returning false, as soon as the sink does.
    bool write(const std::function<bool(std::string_view)>& sink) const;

    bool hasSection(std::string_view section) const;
    // nullopt when the section or the key is missing. The value is trimmed and
    // loses one pair of enclosing quotes.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> sectionNames() const;
    // The keys of the first section of that name, in file order, each once.
    std::vector<std::string> keyNames(std::string_view section) const;

    // Whether the name can be written without changing the file's structure:
    // no line break, and for a key no '=' and no leading '[' or ';', for a
    // section no ']'; neither may be empty after trimming.
    static bool isValidSection(std::string_view section);
    static bool isValidKey(std::string_view key);
    static bool isValidValue(std::string_view value);

    // Sets the key (creating the section when needed); false for a name or a
    // value that is not valid, which leaves the document unchanged.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of the key in the first section of that name; true
    // when the document changed.
    bool removeKey(std::string_view section, std::string_view key);
    // Removes every section of that name with all its lines; true when the
    // document changed.
    bool removeSection(std::string_view section);

private:
    enum Ending : std::uint8_t { NoEnding, LineFeed, CarriageReturnLineFeed, CarriageReturn };
    struct Line {
        std::uint64_t offset = 0; // into the text, or into the edits
        std::uint32_t length = 0; // without the line end
        Ending ending = NoEnding;
        bool edited = false; // the content lies in m_edits
    };
    enum class Kind { Other, Section, Key };
    struct Parsed {
        Kind kind = Kind::Other;
        std::string_view name; // trimmed section or key name
        std::string_view value; // trimmed raw value of a key line
    };

    // A name by the hash of its folded form, and the line it is on; several
    // names may share a hash, so a lookup compares the names too.
    struct NameRef {
        std::uint64_t hash = 0;
        std::uint32_t line = 0;
    };
    struct SectionIndex {
        std::uint32_t header = 0;
        std::vector<NameRef> keys; // by hash, then line
    };
    // The first section of each name, in file order, and their keys; built
    // on the first lookup after a removal, kept up to date by setValue.
    struct Index {
        bool valid = false;
        std::vector<SectionIndex> sections;
        std::vector<NameRef> byName; // line holds the position in `sections`
    };

    static Parsed parse(std::string_view content);
    static std::uint64_t nameHash(std::string_view name);
    static std::string_view endingText(Ending ending);
    std::string_view content(std::size_t line) const;
    void setContent(Line& line, std::string_view text);
    void appendLine(std::string_view text, Ending ending);
    const Index& index() const;
    // The index entry of the first section of that name, or null.
    const SectionIndex* findSectionIndex(std::string_view section) const;
    // The line of the first key of that name in the section, or npos.
    std::size_t findKey(const SectionIndex& section, std::string_view key) const;
    // Index of the first section header of that name, or npos.
    std::size_t findSection(std::string_view section) const;
    // One past the last line that belongs to the section starting at `header`.
    std::size_t sectionEnd(std::size_t header) const;
    Ending newLineEnding() const;

    std::string m_text; // the file as read
    std::string m_edits; // the contents of lines set since
    std::vector<Line> m_lines;
    mutable Index m_index;
};

} // namespace platform
