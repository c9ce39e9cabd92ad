// The tool record and its INI text (see ToolEntry.h).

#include "shell/tools/ToolEntry.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr char Separator = '|';
constexpr char Escape = '^';

// One field as stored: "^" before "^", "|" and the blanks at its ends.
std::string encodeField(const std::string& field)
{
    if (field.empty())
        return " ";
    std::string stored;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const bool endBlank = (c == ' ' || c == '\t') && (i == 0 || i + 1 == field.size());
        if (c == Escape || c == Separator || endBlank)
            stored += Escape;
        stored += c;
    }
    return stored;
}

// A character of a stored field and whether it came after "^".
struct StoredChar {
    char c;
    bool escaped;
};

// Splits at the separators that no "^" protects; runs of separators count
// as one, as the old reader's tokenizer took them.
std::vector<std::vector<StoredChar>> splitFields(const std::string& value)
{
    std::vector<std::vector<StoredChar>> fields;
    std::vector<StoredChar> current;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == Escape && i + 1 < value.size()
            && (value[i + 1] == Escape || value[i + 1] == Separator || value[i + 1] == ' ' || value[i + 1] == '\t')) {
            current.push_back({value[++i], true});
        } else if (c == Separator) {
            if (!current.empty())
                fields.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back({c, false});
        }
    }
    if (!current.empty())
        fields.push_back(std::move(current));
    return fields;
}

// The field without the blanks at its ends (protected blanks stay).
std::string trimmedField(const std::vector<StoredChar>& field)
{
    std::size_t begin = 0;
    std::size_t end = field.size();
    while (begin < end && !field[begin].escaped && (field[begin].c == ' ' || field[begin].c == '\t'))
        ++begin;
    while (end > begin && !field[end - 1].escaped && (field[end - 1].c == ' ' || field[end - 1].c == '\t'))
        --end;
    std::string text;
    for (std::size_t i = begin; i < end; ++i)
        text += field[i].c;
    return text;
}

} // namespace

void ToolEntry::Parse(const std::string& value)
{
    *this = ToolEntry{};
    const std::vector<std::vector<StoredChar>> fields = splitFields(value);
    std::string* texts[] = {&name, &command, &folder, &parameters};
    for (std::size_t i = 0; i < 4 && i < fields.size(); ++i)
        *texts[i] = trimmedField(fields[i]);
    if (fields.size() > 4) {
        // The leading number, as the old reader took it; only zero or not
        // counts.
        const long flag = std::strtol(trimmedField(fields[4]).c_str(), nullptr, 10);
        prompt = flag == 0 ? 0 : 1;
    }
}

void ToolEntry::Format(std::string& value) const
{
    BuildToolRecordText(name, command, folder, parameters, prompt, value);
}

void BuildToolRecordText(const std::string& name, const std::string& command, const std::string& folder,
                         const std::string& parameters, std::uint16_t prompt, std::string& value)
{
    value = encodeField(name) + Separator + encodeField(command) + Separator + encodeField(folder) + Separator
        + encodeField(parameters) + Separator + (prompt ? "1" : "0");
}
