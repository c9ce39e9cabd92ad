// The version-5 data file writer (see LegacyWriterV5.h).
#include "tools/legacy-writer/LegacyWriterV5.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

void putWord(std::string& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void putDword(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void appendWord(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

std::string eightBytes(const std::string& name)
{
    std::string key = name.substr(0, 8);
    key.resize(8, '\0');
    return key;
}

} // namespace

LegacyWriterV5::LegacyWriterV5(std::uint8_t kindIndex, std::string code, std::string stateLetters)
    : m_kindIndex(kindIndex), m_code(std::move(code)), m_stateLetters(std::move(stateLetters))
{
    m_stateLetters.resize(2, ' ');
}

std::string LegacyWriterV5::recordName(std::uint16_t record) const
{
    char digits[16];
    if (record >= 1000) {
        std::snprintf(digits, sizeof digits, "%02u", unsigned(record - 1000));
        return eightBytes(std::string("PRSNFO") + digits);
    }
    if (record >= 501)
        return eightBytes("SAFEKEEP");
    std::snprintf(digits, sizeof digits, "%02u", unsigned(record));
    std::string code = m_code;
    if (code == "HCP_" || code == "LIW_")
        code += m_stateLetters;
    return eightBytes(code + digits);
}

void LegacyWriterV5::addRecord(std::uint16_t record, const std::vector<Answer>& answers)
{
    addNamedRecord(recordName(record), answers);
}

void LegacyWriterV5::addNamedRecord(const std::string& name, const std::vector<Answer>& answers)
{
    // Head: lead length 0, name, size, answer count, 4 unread bytes; then
    // one unread item of 4 bytes per answer, then the answers.
    std::string body(4 * answers.size(), '\0');
    for (const Answer& answer : answers) {
        if (answer.text.size() > 255)
            throw std::length_error("a version-5 answer holds at most 255 bytes");
        body.append(4, '\0');
        body.push_back(static_cast<char>(answer.type));
        body.push_back(static_cast<char>(answer.text.size()));
        appendWord(body, static_cast<std::uint16_t>(answer.text.size()));
        body += answer.text;
    }
    const std::size_t size = 18 + body.size();
    if (size > 0xFFFF)
        throw std::length_error("a version-5 record holds at most 65535 bytes");
    std::string bytes;
    appendWord(bytes, 0);
    bytes += eightBytes(name);
    appendWord(bytes, static_cast<std::uint16_t>(size));
    appendWord(bytes, static_cast<std::uint16_t>(answers.size()));
    bytes.append(4, '\0');
    bytes += body;
    m_records.push_back({eightBytes(name), std::move(bytes)});
}

std::string LegacyWriterV5::bytes() const
{
    if (m_records.size() > DirectoryEntries)
        throw std::length_error("a version-5 directory holds 250 records");
    std::string header(HeaderSize, '\0');
    header[3] = static_cast<char>(m_kindIndex);
    putWord(header, 4, m_version);
    header[6] = static_cast<char>(m_title.size());
    header.replace(7, std::min<std::size_t>(m_title.size(), 37), m_title.substr(0, 37));
    header[430] = 2;
    header[431] = m_stateLetters[0];
    header[432] = m_stateLetters[1];
    putWord(header, 433, static_cast<std::uint16_t>(m_records.size()));
    putDword(header, 435, static_cast<std::uint32_t>(HeaderSize));

    std::string directory(DirectorySize, '\0');
    std::uint32_t offset = static_cast<std::uint32_t>(HeaderSize + DirectorySize);
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const std::size_t at = 6 + 14 * i;
        directory.replace(at, 8, m_records[i].name);
        putWord(directory, at + 8, static_cast<std::uint16_t>(m_records[i].bytes.size()));
        putDword(directory, at + 10, offset);
        offset += static_cast<std::uint32_t>(m_records[i].bytes.size());
    }
    std::string file = header + directory;
    for (const Record& record : m_records)
        file += record.bytes;
    return file;
}

bool LegacyWriterV5::write(const std::filesystem::path& path) const
{
    const std::string content = bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out.flush());
}
