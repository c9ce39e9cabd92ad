// The answer store of a document: every answer, keyed by field id and repeat
// index, kept in the document's root storage as the index stream
// "DATAINDEX" and numbered data streams of at most 75 appended values each.
//
// Answers change one at a time: a store touches only the data stream that
// holds the answer, and Commit rewrites only the streams that changed, so
// storing one answer and committing costs the same in a document of ten
// answers or ten thousand. Data streams are opened when first touched and
// kept open with use counts; when memory runs out the least-used other
// stream is written back and closed, and the operation tried again.
//
// Writes go to the storage's streams, which reach the file only when the
// document commits its (transacted) root after Commit here.
//
// Every operation returns a code of AnswerStoreResult (0 on success).
#pragma once

#include "model/CAnswerDataStream.h"
#include "model/CAnswerIndex.h"
#include "model/StreamUseEntry.h"

#include <memory>
#include <string>
#include <vector>

class CAnswerStore : public CAnswerIndex {
public:
    // A data stream receives at most this many appended values.
    static constexpr int ValuesPerStream = 75;

    CAnswerStore() = default;
    // Writes back the index and every open data stream; reports nothing.
    ~CAnswerStore() override;

    // Opens (creating when missing) and loads the index. When the store is
    // already open it returns 0 and keeps its storage.
    int Open(std::shared_ptr<platform::Storage> storage);
    bool IsOpened() const { return m_opened; }
    // Whether every data stream that the index names is in the storage and
    // holds the slots named in it: 0 when it does, 5 (Corrupt) when a stream
    // is missing or too short, another code when one cannot be read. The
    // store creates a data stream it opens and does not find, as a new one
    // must be; a file whose named streams went missing would thus take new
    // answers into slots that old entries still claim, so a document checks
    // this once when it opens its file. Loads (and keeps open) every named
    // stream.
    int CheckDataStreams();

    // Writes the index, then every open data stream that changed. The first
    // failure is returned, after every stream has been tried.
    int Commit();

    int SetVariant(const platform::Variant& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    // The target receives a copy of the stored answer; unchanged on failure.
    int GetVariant(platform::Variant& target, std::uint32_t fieldId, std::uint16_t repeatIndex);
    // Deletes the answer and moves the field's later repeat indexes down by
    // one (only when repeat index + 1 is stored).
    int Remove(std::uint32_t fieldId, std::uint16_t repeatIndex);
    // Deletes the answer of that one key, as Remove does, but leaves every
    // other repeat index of the field where it is: an undo that puts back a
    // field's sparse repeats must not shift the ones it keeps.
    int RemoveWithoutRenumbering(std::uint32_t fieldId, std::uint16_t repeatIndex);
    // The stored answers of the field counted from repeat index 0 (0 when
    // repeat 0 is not stored).
    int GetRepeatCount(std::uint32_t fieldId) const;

    int SetShort(std::int16_t value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    int SetLong(std::int32_t value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    int SetString(const std::string& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    int SetFloat(float value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    // As GetVariant, then 4 when the stored type is another.
    int GetShort(std::int16_t& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    int GetLong(std::int32_t& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    // A string with no string gives an empty text.
    int GetString(std::string& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    int GetFloat(float& value, std::uint32_t fieldId, std::uint16_t repeatIndex);

    std::uint16_t GetCurrentStream() const { return m_currentStream; }
    bool GetStartNext() const { return m_startNext; }
    // The numbers of the open data streams, ascending.
    std::vector<std::uint16_t> OpenStreamNumbers() const;
    std::uint32_t UseCount(std::uint16_t streamNumber) const;

    // Internal steps, public for the store's own tests.
    int FindValue(CAnswerValue*& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    int GetDataStream(std::uint16_t streamNumber, CAnswerDataStream*& stream);
    // Commits and closes the least-used open data stream other than
    // `excluded` (0xFFFF excludes nothing); 2 when there is none.
    int EvictLeastUsed(std::uint16_t excluded);
    int PlaceNewValue(CAnswerDataStream*& stream, std::uint16_t& slot, bool& isFreeSlot);

protected:
    int SerializeData(bool loading) override;
    // A new data stream object; null when memory runs out.
    virtual std::unique_ptr<CAnswerDataStream> newDataStream();

private:
    template <typename T>
    int setValue(const T& value, std::uint32_t fieldId, std::uint16_t repeatIndex);
    template <typename T>
    int setValueOnce(const T& value, AnswerIndexEntry& entry);
    template <typename Read>
    int getTyped(std::uint32_t fieldId, std::uint16_t repeatIndex, Read&& read);
    // Frees the slot of a stored key and drops its index entry; the repeats
    // of the field are not renumbered.
    int freeAnswer(std::uint32_t fieldId, std::uint16_t repeatIndex);

    std::shared_ptr<platform::Storage> m_storage;
    CStreamUseArray m_streamUses;
    // Element i belongs to use record i: both in stream-number order.
    std::vector<std::unique_ptr<CAnswerDataStream>> m_openStreams;
    bool m_opened = false;
    std::uint16_t m_currentStream = 0;
    bool m_startNext = false;
};
