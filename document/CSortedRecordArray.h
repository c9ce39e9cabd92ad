// The in-memory record index of an older data file: fixed-size index
// records (file offset, used length, key) kept in ascending order of their
// key bytes, compared as unsigned bytes, with unique keys. Positions count
// from 1. The array's storage is bounded as the format's writer bounded it
// (at most 65534 bytes of index records); an array without storage refuses
// every insert.
//
// It lives in the namespace of the older-file readers, apart from the
// model's typed record arrays of the same name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace legacy {

class CSortedRecordArray {
public:
    // One index record; the key holds exactly the array's key length bytes.
    struct Record {
        uint32_t offset = 0;
        uint16_t usedLength = 0;
        std::string key;
    };

    // Status words of the array.
    enum : uint16_t {
        StatusOk = 0,
        StatusNoStorage = 112, // the capacity could not be had
        StatusFull = 150, // every place is taken
    };

    // The capacity is rounded up to a multiple of the block size.
    CSortedRecordArray(uint8_t keyLength, uint16_t capacity, uint8_t blockSize);

    CSortedRecordArray(const CSortedRecordArray&) = delete;
    CSortedRecordArray& operator=(const CSortedRecordArray&) = delete;

    // Finds the key of the given record; sets the search position to the
    // place where it is or belongs.
    bool Search(const Record& record);
    // Byte-wise comparison of a key with the key at a position: 1 when the
    // given key is larger, -1 when smaller, 0 when equal.
    int Compare(const std::string& key, uint16_t position) const;
    // The record at a position (1 to count); null outside.
    const Record* RecordAt(uint16_t position) const;
    // Stores the record, overwriting one with the same key.
    bool Insert(const Record& record);
    // Copies the stored record with the given record's key into it.
    bool Find(Record& record);
    // Like Find, but on a miss copies the record where the key belongs.
    bool FindAtLeast(Record& record);
    // Copies the record after the current one and advances to it.
    bool Next(Record& record);

    uint16_t GetResultWord() const { return m_status; }
    uint16_t GetCount() const { return static_cast<uint16_t>(m_records.size()); }
    uint16_t GetCapacity() const { return m_capacity; }
    uint16_t GetCurrent() const { return m_current; }
    uint16_t GetSearchPosition() const { return m_searchPosition; }

private:
    std::string normalisedKey(const std::string& key) const;

    uint8_t m_keyLength;
    uint8_t m_blockSize;
    uint16_t m_capacity = 0;
    uint16_t m_status = StatusOk;
    uint16_t m_current = 0;
    uint16_t m_searchPosition = 0;
    std::vector<Record> m_records;
};

// Makes the record index of an older data file; null when no memory.
CSortedRecordArray* CreateRecordIndex(uint8_t keyLength, uint16_t capacity, uint8_t blockSize);

} // namespace legacy
