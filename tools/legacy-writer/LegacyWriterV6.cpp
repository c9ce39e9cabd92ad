// The version-6 and -7 data file writer (see LegacyWriterV6.h).
#include "tools/legacy-writer/LegacyWriterV6.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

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

LegacyWriterV6::LegacyWriterV6(std::uint16_t version, std::string code) : m_version(version), m_code(std::move(code))
{
    if (m_code.size() > 11)
        throw std::length_error("a document code holds at most 11 characters");
}

std::string LegacyWriterV6::recordName(std::uint16_t record) const
{
    char digits[16];
    if (record >= 501 && record <= 999)
        return "SAFEKEEP";
    if (record >= 1000 && record <= 1099) {
        std::snprintf(digits, sizeof digits, "%02u", unsigned(record - 1000));
        return std::string("PRSNFO") + digits;
    }
    if (record == 2000)
        return "NOTE0001";
    std::snprintf(digits, sizeof digits, "%02u", unsigned(record));
    return m_code + digits;
}

void LegacyWriterV6::addRawRecord(const std::string& name, const std::string& data)
{
    if (data.size() > 0xFFFF)
        throw std::length_error("a record holds at most 65535 bytes");
    // Signature, span, used length, key, data.
    m_records += std::string("\xCD\xAB\x34\x12", 4);
    appendWord(m_records, static_cast<std::uint16_t>(data.size()));
    appendWord(m_records, static_cast<std::uint16_t>(data.size()));
    m_records += eightBytes(name);
    m_records += data;
    ++m_recordCount;
}

void LegacyWriterV6::addRecord(std::uint16_t record, const std::vector<Answer>& answers)
{
    const unsigned subRecord = record >= 501 && record <= 999 ? record - 500u : record;
    std::string data;
    appendWord(data, static_cast<std::uint16_t>(answers.size()));
    appendWord(data, 0);
    for (std::size_t n = 0; n < answers.size(); ++n) {
        const Answer& answer = answers[n];
        const std::string stored = answer.inSubRecord ? std::string() : answer.text;
        appendWord(data, answer.inSubRecord ? 0x4040 : 0);
        data.append(4, '\0');
        appendWord(data, answer.type);
        appendWord(data, static_cast<std::uint16_t>(stored.size()));
        appendWord(data, static_cast<std::uint16_t>(stored.size()));
        data += stored;
        if (stored.size() % 2)
            data.push_back('\0');
        if (answer.inSubRecord) {
            char name[32];
            std::snprintf(name, sizeof name, "WF%02u%04u", subRecord, unsigned(n + 1));
            addRawRecord(name, answer.text);
        }
    }
    addRawRecord(recordName(record), data);
}

void LegacyWriterV6::setNote(const std::string& note)
{
    addRawRecord(recordName(2000), note + std::string(1, '\0'));
}

std::string LegacyWriterV6::bytes() const
{
    std::string header(HeaderSize, '\0');
    const std::string title = "Corvale Technology Legal Data File";
    header.replace(0, title.size(), title);
    auto putWord = [&header](std::size_t at, std::uint16_t value) {
        header[at] = static_cast<char>(value & 0xFF);
        header[at + 1] = static_cast<char>(value >> 8);
    };
    putWord(80, m_version);
    putWord(82, 8);
    // The index holds every record, with room to spare.
    const std::uint16_t indexSize = m_indexSize ? m_indexSize : static_cast<std::uint16_t>(m_recordCount + 16);
    putWord(84, indexSize);
    header.replace(86, m_code.size(), m_code);
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < 254; ++i)
        checksum = static_cast<std::uint16_t>(checksum + static_cast<unsigned char>(header[i]));
    putWord(254, checksum);
    return header + m_records;
}

bool LegacyWriterV6::write(const std::filesystem::path& path) const
{
    const std::string content = bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out.flush());
}
