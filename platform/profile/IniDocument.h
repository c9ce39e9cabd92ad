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
// It is not thread-safe (even reads fill an index) and knows nothing of
// files; Profile adds those.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class IniDocument {
public:
  IniDocument() = default;
  explicit IniDocument(std::string_view text);

  // The whole text as it would be written.
  std::string text() const;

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
  struct Line {
    std::string content; // without the line end
    std::string ending;  // "\r\n", "\n", "\r" or "" for a last line without one
  };
  enum class Kind { Other, Section, Key };
  struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;  // trimmed section or key name
    std::string_view value; // trimmed raw value of a key line
  };

  // Where each section and key is, by folded name (first occurrence only),
  // built on the first lookup after a change so that reads do not scan.
  struct SectionIndex {
    std::size_t header = 0;
    std::unordered_map<std::string, std::size_t> keys;
  };
  struct Index {
    bool valid = false;
    std::unordered_map<std::string, SectionIndex> sections;
  };

  static Parsed parse(const std::string& content);
  const Index& index() const;
  // Index of the first section header of that name, or npos.
  std::size_t findSection(std::string_view section) const;
  // One past the last line that belongs to the section starting at `header`.
  std::size_t sectionEnd(std::size_t header) const;
  std::string newLineEnding() const;

  std::vector<Line> m_lines;
  mutable Index m_index;
};

} // namespace platform
