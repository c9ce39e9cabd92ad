// Lines of an INI file, and the profile functions' lookups and edits on them.
#include "platform/profile/IniDocument.h"

#include "platform/text/CaseMapping.h"

namespace platform {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos)
    return {};
  const std::size_t last = text.find_last_not_of(Blanks);
  return text.substr(first, last - first + 1);
}

std::string unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return std::string(value.substr(1, value.size() - 2));
  return std::string(value);
}

bool hasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Section and key names are listed once each, in the spelling they first
// have in the file: a repeat in another case is the same name.
void addNameOnce(std::vector<std::string>& names, std::string_view name) {
  for (const std::string& listed : names) {
    if (equalsNoCase(listed, name))
      return;
  }
  names.emplace_back(name);
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", position);
    Line line;
    if (stop == std::string_view::npos) {
      line.content = std::string(text.substr(position));
      position = text.size();
    } else {
      line.content = std::string(text.substr(position, stop - position));
      const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
      line.ending = crlf ? "\r\n" : std::string(1, text[stop]);
      position = stop + line.ending.size();
    }
    m_lines.push_back(std::move(line));
  }
}

std::string IniDocument::text() const {
  std::string text;
  for (const Line& line : m_lines) {
    text += line.content;
    text += line.ending;
  }
  return text;
}

IniDocument::Parsed IniDocument::parse(const std::string& content) {
  const std::string_view line = trim(content);
  Parsed parsed;
  if (line.empty() || line.front() == ';')
    return parsed;
  if (line.front() == '[') {
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
      return parsed;
    parsed.kind = Kind::Section;
    parsed.name = trim(line.substr(1, close - 1));
    return parsed;
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos)
    return parsed;
  parsed.name = trim(line.substr(0, equals));
  if (parsed.name.empty())
    return parsed;
  parsed.kind = Kind::Key;
  parsed.value = trim(line.substr(equals + 1));
  return parsed;
}

const IniDocument::Index& IniDocument::index() const {
  if (m_index.valid)
    return m_index;
  m_index.sections.clear();
  SectionIndex* current = nullptr;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const Parsed parsed = parse(m_lines[i].content);
    if (parsed.kind == Kind::Section) {
      // A later section of the same name is skipped with its keys.
      auto [it, inserted] = m_index.sections.try_emplace(toLower(parsed.name));
      current = inserted ? &it->second : nullptr;
      if (current)
        current->header = i;
    } else if (parsed.kind == Kind::Key && current) {
      current->keys.try_emplace(toLower(parsed.name), i);
    }
  }
  m_index.valid = true;
  return m_index;
}

std::size_t IniDocument::findSection(std::string_view section) const {
  const Index& sections = index();
  const auto it = sections.sections.find(toLower(trim(section)));
  return it == sections.sections.end() ? std::string::npos : it->second.header;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < m_lines.size() && parse(m_lines[i].content).kind != Kind::Section)
    ++i;
  return i;
}

std::string IniDocument::newLineEnding() const {
  for (const Line& line : m_lines)
    if (!line.ending.empty())
      return line.ending;
  return "\n";
}

bool IniDocument::hasSection(std::string_view section) const {
  return findSection(section) != std::string::npos;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
  const Index& sections = index();
  const auto found = sections.sections.find(toLower(trim(section)));
  if (found == sections.sections.end())
    return std::nullopt;
  const auto line = found->second.keys.find(toLower(trim(key)));
  if (line == found->second.keys.end())
    return std::nullopt;
  return unquote(parse(m_lines[line->second].content).value);
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : m_lines) {
    const Parsed parsed = parse(line.content);
    if (parsed.kind != Kind::Section)
      continue;
    addNameOnce(names, parsed.name);
  }
  return names;
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const {
  std::vector<std::string> names;
  const std::size_t header = findSection(section);
  if (header == std::string::npos)
    return names;
  const std::size_t end = sectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const Parsed parsed = parse(m_lines[i].content);
    if (parsed.kind != Kind::Key)
      continue;
    addNameOnce(names, parsed.name);
  }
  return names;
}

bool IniDocument::isValidSection(std::string_view section) {
  return !trim(section).empty() && !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool IniDocument::isValidKey(std::string_view key) {
  const std::string_view name = trim(key);
  return !name.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos && name.front() != '[' &&
         name.front() != ';';
}

bool IniDocument::isValidValue(std::string_view value) {
  return !hasLineBreak(value);
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
  if (!isValidSection(section) || !isValidKey(key) || !isValidValue(value))
    return false;
  const std::size_t header = findSection(section);
  m_index.valid = false;
  const std::string ending = newLineEnding();
  const std::string_view wantedKey = trim(key);
  if (header == std::string::npos) {
    if (!m_lines.empty()) {
      if (m_lines.back().ending.empty())
        m_lines.back().ending = ending;
      if (!trim(m_lines.back().content).empty())
        m_lines.push_back({std::string(), ending});
    }
    m_lines.push_back({"[" + std::string(trim(section)) + "]", ending});
    m_lines.push_back({std::string(wantedKey) + "=" + std::string(value), ending});
    return true;
  }
  const std::size_t end = sectionEnd(header);
  std::size_t lastContent = header;
  for (std::size_t i = header + 1; i < end; ++i) {
    const Parsed parsed = parse(m_lines[i].content);
    if (parsed.kind == Kind::Key && equalsNoCase(parsed.name, wantedKey)) {
      // The key keeps the spelling it has in the file.
      m_lines[i].content = std::string(parsed.name) + "=" + std::string(value);
      return true;
    }
    if (!trim(m_lines[i].content).empty())
      lastContent = i;
  }
  // A new key goes after the section's last non-blank line, so that the
  // blank lines that separate it from the next section stay where they are.
  if (m_lines[lastContent].ending.empty())
    m_lines[lastContent].ending = ending;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(lastContent + 1),
                 {std::string(wantedKey) + "=" + std::string(value), ending});
  return true;
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
  const std::size_t header = findSection(section);
  if (header == std::string::npos)
    return false;
  m_index.valid = false;
  const std::string_view wantedKey = trim(key);
  bool changed = false;
  std::size_t end = sectionEnd(header);
  for (std::size_t i = header + 1; i < end;) {
    const Parsed parsed = parse(m_lines[i].content);
    if (parsed.kind == Kind::Key && equalsNoCase(parsed.name, wantedKey)) {
      m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
      --end;
      changed = true;
    } else {
      ++i;
    }
  }
  return changed;
}

bool IniDocument::removeSection(std::string_view section) {
  bool changed = false;
  for (std::size_t header = findSection(section); header != std::string::npos; header = findSection(section)) {
    m_index.valid = false;
    const std::size_t end = sectionEnd(header);
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    changed = true;
  }
  return changed;
}

} // namespace platform
