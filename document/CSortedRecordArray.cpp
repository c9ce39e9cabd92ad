// The sorted record index of an older data file.
#include "document/CSortedRecordArray.h"

#include <new>

namespace legacy {

namespace {
// The index lived in one block addressed with 16-bit offsets.
constexpr uint32_t kMaximumStorageBytes = 65534;
} // namespace

// Keeps records sorted by fixed-length key in a vector, with positions that count from 1. Search
// does the binary search and leaves its outcome in m_searchPosition, which Insert, Find and
// FindAtLeast then use as the place to write or read. Those calls set m_current when they succeed,
// and Next steps on from there.
CSortedRecordArray::CSortedRecordArray(uint8_t keyLength, uint16_t capacity, uint8_t blockSize)
    : m_keyLength(keyLength), m_blockSize(blockSize == 0 ? 1 : blockSize)
{
    // Rounds up to whole blocks: capacity 100 with block size 16 gives 115 / 16 = 7 blocks, so 112
    // records.
    const uint32_t rounded = (uint32_t(capacity) + m_blockSize - 1) / m_blockSize * m_blockSize;
    // A record counts as its key plus 6 bytes for offset and used length. With 10-byte keys, 4095
    // records (65520 bytes) pass and 4096 (65536) do not; m_capacity then stays 0.
    if (rounded * (uint32_t(keyLength) + 6) > kMaximumStorageBytes) {
        m_status = StatusNoStorage;
        return;
    }
    m_capacity = static_cast<uint16_t>(rounded);
    m_records.reserve(m_capacity);
}

// Cuts long keys and pads short ones with zero bytes, so with key length 4 "ABCDEF" and "ABCD" are
// the same key.
std::string CSortedRecordArray::normalisedKey(const std::string& key) const
{
    std::string result = key.substr(0, m_keyLength);
    result.resize(m_keyLength, '\0');
    return result;
}

int CSortedRecordArray::Compare(const std::string& key, uint16_t position) const
{
    const Record* stored = RecordAt(position);
    if (!stored)
        return 1;
    const std::string wanted = normalisedKey(key);
    for (size_t i = 0; i < m_keyLength; ++i) {
        const auto a = static_cast<unsigned char>(wanted[i]);
        const auto b = static_cast<unsigned char>(stored->key[i]);
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}

const CSortedRecordArray::Record* CSortedRecordArray::RecordAt(uint16_t position) const
{
    if (position == 0 || position > m_records.size())
        return nullptr;
    return &m_records[position - 1];
}

bool CSortedRecordArray::Search(const Record& record)
{
    if (m_records.empty()) {
        m_searchPosition = 1;
        return false;
    }
    int lo = 1;
    int hi = static_cast<int>(m_records.size());
    int mid = 1;
    int result = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        result = Compare(record.key, static_cast<uint16_t>(mid));
        if (result == 0) {
            m_searchPosition = static_cast<uint16_t>(mid);
            return true;
        }
        if (result > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // The last probe decides the insertion place. With keys B, D, F, a search for E probes 2, then
    // 3, where E is smaller, and gives 3; G gives 4, one past the end.
    m_searchPosition = static_cast<uint16_t>(result > 0 ? mid + 1 : mid);
    return false;
}

bool CSortedRecordArray::Insert(const Record& record)
{
    Record stored = record;
    stored.key = normalisedKey(record.key);
    // Searching before the capacity checks lets a full array still overwrite an existing key.
    if (Search(stored)) {
        m_records[m_searchPosition - 1] = stored;
        m_current = m_searchPosition;
        return true;
    }
    if (m_capacity == 0) {
        m_status = StatusNoStorage;
        return false;
    }
    if (m_records.size() >= m_capacity) {
        m_status = StatusFull;
        return false;
    }
    m_records.insert(m_records.begin() + (m_searchPosition - 1), stored);
    m_current = m_searchPosition;
    return true;
}

bool CSortedRecordArray::Find(Record& record)
{
    if (!Search(record))
        return false;
    record = m_records[m_searchPosition - 1];
    m_current = m_searchPosition;
    return true;
}

bool CSortedRecordArray::FindAtLeast(Record& record)
{
    if (Search(record)) {
        record = m_records[m_searchPosition - 1];
        m_current = m_searchPosition;
        return true;
    }
    // The key is above every stored one, or the array is empty; record and m_current stay as they
    // were.
    if (m_searchPosition > m_records.size())
        return false;
    record = m_records[m_searchPosition - 1];
    m_current = m_searchPosition;
    return true;
}

bool CSortedRecordArray::Next(Record& record)
{
    // m_current starts at 0, so without an earlier Find or Insert the first call gives record 1.
    if (uint32_t(m_current) + 1 > m_records.size())
        return false;
    ++m_current;
    record = m_records[m_current - 1];
    return true;
}

// The caller owns the result. A capacity over the storage limit still gives an object, with
// StatusNoStorage set; null means only that memory ran out.
CSortedRecordArray* CreateRecordIndex(uint8_t keyLength, uint16_t capacity, uint8_t blockSize)
{
    try {
        return new CSortedRecordArray(keyLength, capacity, blockSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace legacy
