// Lines of an INI file, and the profile functions' lookups and edits on them.
#include "platform/profile/IniDocument.h"

#include "platform/text/CaseMapping.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

namespace platform {

namespace {

// Holds an INI file as a list of line references into two texts: the file as read, and the text of
// lines edited since. Untouched lines keep their bytes and line ends, so comments and blank lines
// survive an edit. Lines are parsed afresh whenever they are looked at; an index of name hashes,
// built on the first lookup, finds the right ones. setValue keeps that index up to date in place,
// while removals mark it stale for the next lookup to rebuild. Where names repeat, lookups use the
// first section and, in it, the first key.
constexpr std::string_view Blanks = " \t";
// Pieces handed to a writer's sink.
constexpr std::size_t WritePiece = 64 * 1024;
// The text of edited lines is folded back into the text once it has grown
// past this and past the text itself, so repeated writes cannot grow it
// for ever.
constexpr std::size_t EditsBeforeCompaction = 1024 * 1024;

// The result is a view into the argument's text and lives no longer than that.
std::string_view trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    // Blank text has to leave here: substr from npos would throw.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

// Takes off one matching outer pair: 'a b' in single or double quotes gives a b, while a value
// that opens with one kind and closes with the other stays whole. The size check keeps a lone
// quote from being its own partner.
std::string unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

bool hasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// is_transparent lets the set be searched with a string_view, without building a string for each
// lookup.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return compareNoCase(a, b) < 0; }
};
using NamesSeen = std::set<std::string, NoCaseLess>;

// Section and key names are listed once each, in the spelling they first
// have in the file: a repeat in another case is the same name. The names
// seen so far are looked up in a set, so that a section of many keys does
// not cost the square of their number.
void addNameOnce(std::vector<std::string>& names, NamesSeen& seen, std::string_view name)
{
    if (seen.find(name) != seen.end())
        return;
    seen.emplace(name);
    names.emplace_back(name);
}

template <typename Ref>
bool byHashThenLine(const Ref& a, const Ref& b)
{
    return a.hash != b.hash ? a.hash < b.hash : a.line < b.line;
}

} // namespace

IniDocument::IniDocument(std::string&& text) : m_text(std::move(text))
{
    const std::string_view all(m_text);
    // Counted first, so that the line references take their room once.
    m_lines.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
    std::size_t position = 0;
    // Text that ends in a line break gets no extra empty line after it: "a\n" is one line, and an
    // empty text has none.
    while (position < all.size()) {
        std::size_t stop = all.find_first_of("\r\n", position);
        Line line;
        line.offset = position;
        std::size_t length = (stop == std::string_view::npos ? all.size() : stop) - position;
        // A line longer than a line reference holds is kept as several pieces
        // without line ends between them, which write out as the one line.
        constexpr std::size_t Longest = std::numeric_limits<std::uint32_t>::max();
        // Only a longer line is split; one of exactly this length still fits and takes its line
        // end below.
        if (length > Longest) {
            line.length = static_cast<std::uint32_t>(Longest);
            m_lines.push_back(line);
            position += Longest;
            continue;
        }
        line.length = static_cast<std::uint32_t>(length);
        if (stop == std::string_view::npos) {
            position = all.size();
        } else if (all[stop] == '\r' && stop + 1 < all.size() && all[stop + 1] == '\n') {
            line.ending = CarriageReturnLineFeed;
            position = stop + 2;
        } else {
            line.ending = all[stop] == '\r' ? CarriageReturn : LineFeed;
            position = stop + 1;
        }
        m_lines.push_back(line);
    }
}

std::string_view IniDocument::endingText(Ending ending)
{
    switch (ending) {
    case LineFeed:
        return "\n";
    case CarriageReturnLineFeed:
        return "\r\n";
    case CarriageReturn:
        return "\r";
    case NoEnding:
        break;
    }
    return {};
}

// The view holds only until the next setContent, which may reallocate the edits or replace both
// texts.
std::string_view IniDocument::content(std::size_t line) const
{
    const Line& at = m_lines[line];
    return std::string_view(at.edited ? m_edits : m_text).substr(at.offset, at.length);
}

// Appends the new text to the edits and points the line at it; the old text stays behind, unused,
// until a compaction. The line may be one that is not in m_lines yet. The text must not be a view
// from content(), because the buffers behind it can move here.
void IniDocument::setContent(Line& line, std::string_view text)
{
    // Both limits must be passed: with a 10 KB text the edits are folded after 1 MiB, with a 5 MiB
    // text only after 5 MiB.
    if (m_edits.size() > EditsBeforeCompaction && m_edits.size() > m_text.size()) {
        // Fold every line back into one text: the abandoned edits go.
        std::string compacted;
        compacted.reserve(m_text.size());
        // Lines not yet reached still refer to the old texts, so those are replaced only after the
        // loop. Line ends are kept in the Line, so none go into the compacted text.
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::string_view current = content(i);
            const std::uint64_t offset = compacted.size();
            compacted += current;
            m_lines[i].offset = offset;
            m_lines[i].edited = false;
        }
        m_text = std::move(compacted);
        m_edits.clear();
        m_edits.shrink_to_fit();
    }
    // Taken after a possible compaction, which empties the edits and would make an earlier offset
    // wrong.
    line.offset = m_edits.size();
    line.length =
        static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), std::numeric_limits<std::uint32_t>::max()));
    line.edited = true;
    m_edits.append(text.substr(0, line.length));
}

void IniDocument::appendLine(std::string_view text, Ending ending)
{
    Line line;
    line.ending = ending;
    setContent(line, text);
    m_lines.push_back(line);
}

// Gathers lines into pieces so that the sink is not called for each one. A false from the sink
// stops the writing at once and is returned; an empty document succeeds without calling it.
bool IniDocument::write(const std::function<bool(std::string_view)>& sink) const
{
    std::string piece;
    piece.reserve(WritePiece);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view text = content(i);
        const std::string_view ending = endingText(m_lines[i].ending);
        // Flushing before the line is added keeps the order: a long text that goes straight to the
        // sink below must not overtake lines still waiting in the piece.
        if (piece.size() + text.size() + ending.size() > WritePiece && !piece.empty()) {
            if (!sink(piece))
                return false;
            piece.clear();
        }
        // The piece is empty at this point, so the long text goes out uncopied and its line end
        // starts the next piece.
        if (text.size() > WritePiece) {
            if (!sink(text))
                return false;
        } else {
            piece += text;
        }
        piece += ending;
    }
    return piece.empty() || sink(piece);
}

std::string IniDocument::text() const
{
    std::string text;
    write([&](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

// The name and value are views into content. A line that is blank, a comment, or malformed comes
// back without a kind or a usable name, and callers pass over it.
IniDocument::Parsed IniDocument::parse(std::string_view content)
{
    const std::string_view line = trim(content);
    Parsed parsed;
    if (line.empty() || line.front() == ';')
        return parsed;
    // Text after the first ']' is ignored: "[ab] x" names the section ab. Without a ']' the line
    // is not tried as a key either, even if it holds an '='.
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            return parsed;
        parsed.kind = Kind::Section;
        parsed.name = trim(line.substr(1, close - 1));
        return parsed;
    }
    // The first '=' divides the line, so "a=b=c" is the key a with the value b=c. A ';' further on
    // is part of the value.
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

std::uint64_t IniDocument::nameHash(std::string_view name)
{
    // FNV-1a over the folded name: names that match ignoring case share it.
    std::uint64_t hash = 14695981039346656037ull;
    // Trimmed here, so callers may pass a name with or without its outer blanks.
    for (char c : trim(name)) {
        hash ^= static_cast<unsigned char>(toLower(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

// Built by one pass over the lines and kept until a removal clears `valid`. Names are held only as
// hashes, so a match must be confirmed against the line itself.
const IniDocument::Index& IniDocument::index() const
{
    if (m_index.valid)
        return m_index;
    m_index.sections.clear();
    m_index.byName.clear();
    // Which section names were seen, to skip a later section of a name.
    std::unordered_multimap<std::uint64_t, std::uint32_t> seen;
    SectionIndex* current = nullptr;
    // Keys are collected in file order and sorted once their section is complete, ready for the
    // binary search in findKey.
    auto finish = [&] {
        if (current)
            std::sort(current->keys.begin(), current->keys.end(), byHashThenLine<NameRef>);
    };
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Parsed parsed = parse(content(i));
        if (parsed.kind == Kind::Section) {
            finish();
            // Cleared before a section is added, since push_back may move the sections and leave
            // this pointer dangling. It stays null through a repeated section, which is what drops
            // that section's keys.
            current = nullptr;
            const std::uint64_t hash = nameHash(parsed.name);
            bool repeated = false;
            // An equal hash alone does not prove an equal name, so the spelling in each
            // candidate's header is compared.
            for (auto [it, end] = seen.equal_range(hash); it != end && !repeated; ++it)
                repeated = equalsNoCase(parse(content(m_index.sections[it->second].header)).name, parsed.name);
            if (repeated)
                continue; // a later section of the same name is skipped with its keys
            const auto position = static_cast<std::uint32_t>(m_index.sections.size());
            seen.emplace(hash, position);
            m_index.sections.push_back(SectionIndex{static_cast<std::uint32_t>(i), {}});
            // In byName the `line` member holds a position in `sections`, not a line number; in a
            // section's keys it is a real line number.
            m_index.byName.push_back(NameRef{hash, position});
            current = &m_index.sections.back();
        } else if (parsed.kind == Kind::Key && current) {
            current->keys.push_back(NameRef{nameHash(parsed.name), static_cast<std::uint32_t>(i)});
        }
    }
    finish();
    std::sort(m_index.byName.begin(), m_index.byName.end(), byHashThenLine<NameRef>);
    m_index.valid = true;
    return m_index;
}

const IniDocument::SectionIndex* IniDocument::findSectionIndex(std::string_view section) const
{
    const Index& sections = index();
    const std::string_view wanted = trim(section);
    const NameRef probe{nameHash(wanted), 0};
    auto it = std::lower_bound(sections.byName.begin(), sections.byName.end(), probe, byHashThenLine<NameRef>);
    for (; it != sections.byName.end() && it->hash == probe.hash; ++it) {
        const SectionIndex& candidate = sections.sections[it->line];
        if (equalsNoCase(parse(content(candidate.header)).name, wanted))
            return &candidate;
    }
    return nullptr;
}

std::size_t IniDocument::findKey(const SectionIndex& section, std::string_view key) const
{
    const std::string_view wanted = trim(key);
    const NameRef probe{nameHash(wanted), 0};
    auto it = std::lower_bound(section.keys.begin(), section.keys.end(), probe, byHashThenLine<NameRef>);
    for (; it != section.keys.end() && it->hash == probe.hash; ++it) {
        if (equalsNoCase(parse(content(it->line)).name, wanted))
            return it->line;
    }
    return std::string::npos;
}

std::size_t IniDocument::findSection(std::string_view section) const
{
    const SectionIndex* found = findSectionIndex(section);
    return found ? found->header : std::string::npos;
}

// The line after the section's last: the next header, whatever its name, or the number of lines.
// Comments and blank lines just above the next header thus count as part of this section.
std::size_t IniDocument::sectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && parse(content(i)).kind != Kind::Section)
        ++i;
    return i;
}

// Added lines take the first line end found in the file, so a file with "\r\n" keeps that style; a
// file without one gets "\n".
IniDocument::Ending IniDocument::newLineEnding() const
{
    for (const Line& line : m_lines)
        if (line.ending != NoEnding)
            return line.ending;
    return LineFeed;
}

bool IniDocument::hasSection(std::string_view section) const
{
    return findSectionIndex(section) != nullptr;
}

// "key=" gives an empty string, while a missing section or key gives nullopt, so callers can tell
// the two apart.
std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const SectionIndex* found = findSectionIndex(section);
    if (!found)
        return std::nullopt;
    const std::size_t line = findKey(*found, key);
    if (line == std::string::npos)
        return std::nullopt;
    return unquote(parse(content(line)).value);
}

std::vector<std::string> IniDocument::sectionNames() const
{
    std::vector<std::string> names;
    NamesSeen seen;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Parsed parsed = parse(content(i));
        if (parsed.kind != Kind::Section)
            continue;
        addNameOnce(names, seen, parsed.name);
    }
    return names;
}

// Walks the lines and not the index, whose keys are in hash order; callers get the names in file
// order.
std::vector<std::string> IniDocument::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    NamesSeen seen;
    const std::size_t header = findSection(section);
    if (header == std::string::npos)
        return names;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const Parsed parsed = parse(content(i));
        if (parsed.kind != Kind::Key)
            continue;
        addNameOnce(names, seen, parsed.name);
    }
    return names;
}

// A ']' inside would end the name early: "a]b" would be read back as a. A line break would split
// the header in two.
bool IniDocument::isValidSection(std::string_view section)
{
    return !trim(section).empty() && !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

// An '=' would move the split between key and value, and a leading '[' or ';' would turn the line
// into a header or a comment. The first character is tested after trimming because parse trims
// too.
bool IniDocument::isValidKey(std::string_view key)
{
    const std::string_view name = trim(key);
    return !name.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos && name.front() != '['
        && name.front() != ';';
}

bool IniDocument::isValidValue(std::string_view value)
{
    return !hasLineBreak(value);
}

// The value is written as given, but reading trims it and takes off an outer pair of quotes. A
// value with blanks at its ends therefore reads back with them only if the caller puts quotes
// around it.
bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (!isValidSection(section) || !isValidKey(key) || !isValidValue(value))
        return false;
    // The index is read before any line changes; every change below keeps it.
    const SectionIndex* found = findSectionIndex(section);
    const Ending ending = newLineEnding();
    const std::string_view wantedKey = trim(key);
    const std::string keyLine = std::string(wantedKey) + "=" + std::string(value);
    if (!found) {
        if (!m_lines.empty()) {
            // Without a line end here the new text would run on in the file's last line.
            if (m_lines.back().ending == NoEnding)
                m_lines.back().ending = ending;
            // One blank line sets the new section apart, unless the file already ends in one.
            if (!trim(content(m_lines.size() - 1)).empty())
                appendLine({}, ending);
        }
        const auto header = static_cast<std::uint32_t>(m_lines.size());
        appendLine("[" + std::string(trim(section)) + "]", ending);
        appendLine(keyLine, ending);
        const auto position = static_cast<std::uint32_t>(m_index.sections.size());
        m_index.sections.push_back(SectionIndex{header, {NameRef{nameHash(wantedKey), header + 1}}});
        const NameRef name{nameHash(section), position};
        // Inserted at its sorted place, so the index stays searchable without a rebuild.
        m_index.byName.insert(
            std::upper_bound(m_index.byName.begin(), m_index.byName.end(), name, byHashThenLine<NameRef>), name);
        return true;
    }
    // The line keeps its number, its name and its line end, so the index needs no change.
    if (const std::size_t line = findKey(*found, wantedKey); line != std::string::npos) {
        // The key keeps the spelling it has in the file.
        const std::string replaced = std::string(parse(content(line)).name) + "=" + std::string(value);
        setContent(m_lines[line], replaced);
        return true;
    }
    // A new key goes after the section's last non-blank line, so that the
    // blank lines that separate it from the next section stay where they are.
    const std::size_t header = found->header;
    const std::size_t end = sectionEnd(header);
    // Stays at the header when the section holds nothing but blank lines, so the key then goes
    // directly below it.
    std::size_t lastContent = header;
    for (std::size_t i = end; i > header + 1; --i) {
        if (!trim(content(i - 1)).empty()) {
            lastContent = i - 1;
            break;
        }
    }
    // Needed when that line is the last in the file and has no line end: the new key would
    // otherwise join it.
    if (m_lines[lastContent].ending == NoEnding)
        m_lines[lastContent].ending = ending;
    const auto inserted = static_cast<std::uint32_t>(lastContent + 1);
    Line line;
    line.ending = ending;
    setContent(line, keyLine);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(inserted), line);
    // Every line from the new one on moved down by one.
    SectionIndex* owner = nullptr;
    for (SectionIndex& indexed : m_index.sections) {
        if (indexed.header >= inserted)
            ++indexed.header;
        for (NameRef& name : indexed.keys)
            if (name.line >= inserted)
                ++name.line;
        // The inserted line is always below this header, so the header's own number has not moved
        // and still identifies the section.
        if (indexed.header == header)
            owner = &indexed;
    }
    if (owner) {
        const NameRef name{nameHash(wantedKey), inserted};
        owner->keys.insert(std::upper_bound(owner->keys.begin(), owner->keys.end(), name, byHashThenLine<NameRef>),
                           name);
    }
    return true;
}

// Removes every repeat of the key in the first section of that name; if only the first went, the
// next one would become the value.
bool IniDocument::removeKey(std::string_view section, std::string_view key)
{
    const std::size_t header = findSection(section);
    if (header == std::string::npos)
        return false;
    const std::string_view wantedKey = trim(key);
    bool changed = false;
    std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end;) {
        const Parsed parsed = parse(content(i));
        if (parsed.kind == Kind::Key && equalsNoCase(parsed.name, wantedKey)) {
            // The following line moves into place i, so i stays and the end comes one closer.
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
            --end;
            changed = true;
        } else {
            ++i;
        }
    }
    // Line numbers in the index no longer fit after an erase, so the next lookup builds it again.
    if (changed)
        m_index.valid = false;
    return changed;
}

// Removes all sections of the name, each up to the next header. Once the first is gone, a repeat
// that lookups had skipped becomes visible, so the search runs until none is found.
bool IniDocument::removeSection(std::string_view section)
{
    bool changed = false;
    for (std::size_t header = findSection(section); header != std::string::npos; header = findSection(section)) {
        const std::size_t end = sectionEnd(header);
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(end));
        // Must happen before the next findSection, which would otherwise return the header just
        // erased.
        m_index.valid = false;
        changed = true;
    }
    return changed;
}

} // namespace platform
