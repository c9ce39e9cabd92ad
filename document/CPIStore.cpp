// The address store over "personal.dat": opening the file and its streams,
// the index and the person streams, adding persons with their list names,
// and the imports of older address books.
#include "document/CPIStore.h"

#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/ListNameCollation.h"
#include "model/ErrorReporter.h"
#include "platform/archive/Archive.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <memory>
#include <new>
#include <unordered_set>

using platform::Archive;
using platform::CompoundFile;
using platform::Storage;
using platform::StorageStatus;
using platform::Stream;
using namespace platform::StorageMode;

namespace {

// The shared state of every CPIStore: one store per program.
struct StoreState {
    std::filesystem::path path = CPIStore::FileName;
    std::shared_ptr<Storage> root;
    std::unique_ptr<CPIIndex> index;
    int useCount = 0;
};

StoreState& state()
{
    static StoreState store;
    return store;
}

// The places named in the serialization message, one for the index stream
// and one for the person streams.
constexpr int IndexLine = 267;
constexpr int PersonLine = 327;
constexpr const char* SourceName = "pi";

void showSerializationError(int line, const std::string& streamName)
{
    const std::string number = std::to_string(line);
    ShowMessage(number + " ," + SourceName + " ," + "The stream \"" + streamName + " \""
                    + " could not be serialized because of this error: " + number,
                platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void closeEverything()
{
    StoreState& s = state();
    s.index.reset();
    s.root.reset();
    s.useCount = 0;
}

bool openStorage()
{
    StoreState& s = state();
    if (s.root)
        return true;
    std::shared_ptr<Storage> root;
    StorageStatus status = CompoundFile::create(s.path, ReadWrite | ShareExclusive, root);
    if (status == StorageStatus::FileAlreadyExists)
        status = CompoundFile::open(s.path, ReadWrite | ShareExclusive, root);
    if (platform::isFailure(status) || !root) {
        ReportStorageError(status, platform::windowsText(s.path));
        return false;
    }
    s.root = std::move(root);
    return true;
}

// Creates the stream, or opens it when it exists.
std::shared_ptr<Stream> openStream(const std::string& name)
{
    std::shared_ptr<Stream> stream;
    StorageStatus status = state().root->createStream(name, ReadWrite | ShareExclusive, stream);
    if (status == StorageStatus::FileAlreadyExists)
        status = state().root->openStream(name, ReadWrite | ShareExclusive, stream);
    if (platform::isFailure(status) || !stream) {
        ReportStorageError(status, name);
        return nullptr;
    }
    return stream;
}

// Writes what the stream holds to the file. A failure of the medium is
// reported: the change did not reach the file.
bool saveStream(Stream& stream, const std::string& name)
{
    const StorageStatus status = stream.commit();
    if (platform::isFailure(status)) {
        ReportStorageError(status, name);
        return false;
    }
    return true;
}

void storeIndex(const std::shared_ptr<Stream>& stream, CPIIndex& index)
{
    if (platform::isFailure(stream->setSize(0)))
        platform::throwFileException(StorageStatus::WriteFault, CPIStore::IndexStreamName);
    platform::StorageArchiveStream bytes(stream, CPIStore::IndexStreamName);
    bytes.seek(0);
    Archive archive(bytes, Archive::Mode::Store);
    index.Serialize(archive);
    archive.close();
}

// Loads (loading) or writes the index; on any failure everything is closed.
bool transferIndex(bool loading)
{
    StoreState& s = state();
    bool done = false;
    if (openStorage()) {
        if (std::shared_ptr<Stream> stream = openStream(CPIStore::IndexStreamName)) {
            try {
                if (!s.index)
                    s.index = std::make_unique<CPIIndex>();
                if (loading) {
                    // A new file gets its empty index first.
                    if (stream->size() == 0)
                        storeIndex(stream, *s.index);
                    platform::StorageArchiveStream bytes(stream, CPIStore::IndexStreamName);
                    bytes.seek(0);
                    Archive archive(bytes, Archive::Mode::Load);
                    s.index->Serialize(archive);
                    archive.close();
                    done = true;
                } else {
                    storeIndex(stream, *s.index);
                    done = true;
                }
            } catch (const std::bad_alloc&) {
                ReportErrorKind(ErrorKind::OutOfMemory, "");
            } catch (const std::exception&) {
                showSerializationError(IndexLine, CPIStore::IndexStreamName);
            }
            if (done && !loading)
                done = saveStream(*stream, CPIStore::IndexStreamName);
        }
    }
    if (!done)
        closeEverything();
    return done;
}

// Reads (loading) or writes the person's stream.
bool transferPerson(std::uint16_t number, CPIRecord& record, bool loading)
{
    StoreState& s = state();
    const bool openedHere = !s.root;
    if (openedHere && !openStorage())
        return false;
    const std::string name = CPIStore::PersonStreamName(number);
    std::shared_ptr<Stream> stream = openStream(name);
    bool done = false;
    if (stream) {
        try {
            if (!loading && platform::isFailure(stream->setSize(0)))
                platform::throwFileException(StorageStatus::WriteFault, name);
            platform::StorageArchiveStream bytes(stream, name);
            bytes.seek(0);
            Archive archive(bytes, loading ? Archive::Mode::Load : Archive::Mode::Store);
            CPIRecord transferred = record;
            transferred.Serialize(archive);
            archive.close();
            if (loading)
                record = transferred;
            done = true;
        } catch (const std::bad_alloc&) {
            ReportErrorKind(ErrorKind::OutOfMemory, "");
        } catch (const std::exception&) {
            showSerializationError(PersonLine, name);
        }
        if (done && !loading)
            done = saveStream(*stream, name);
        stream.reset();
        if (!done) {
            closeEverything();
            return false;
        }
    }
    if (openedHere && s.useCount == 0)
        s.root.reset();
    return done;
}

} // namespace

std::string CPIStore::PersonStreamName(std::uint16_t personNumber)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxy";
    std::string number;
    unsigned value = personNumber;
    do {
        number.insert(number.begin(), digits[value % 35]);
        value /= 35;
    } while (value != 0);
    return "_pi" + number;
}

void CPIStore::SetFolder(const std::string& folder)
{
    state().path = platform::nativePath(folder) / FileName;
}

std::string CPIStore::FolderFor(const std::string& programFolder)
{
    const std::filesystem::path program = platform::nativePath(programFolder);
    const std::filesystem::path folder = platform::Profile::dataFolder(program);
    if (folder != program) {
        std::error_code error;
        const std::filesystem::path own = platform::resolveForWriting(folder / FileName);
        const std::optional<std::filesystem::path> installed = platform::resolvePath(FileName, program);
        if (installed && !std::filesystem::exists(own, error))
            std::filesystem::copy_file(*installed, own, error);
    }
    return platform::windowsText(folder) + "/";
}

std::filesystem::path CPIStore::GetPath()
{
    return state().path;
}

bool CPIStore::Open()
{
    StoreState& s = state();
    if (!s.index && !transferIndex(true))
        return false;
    ++s.useCount;
    return true;
}

void CPIStore::Close()
{
    StoreState& s = state();
    if (--s.useCount <= 0)
        closeEverything();
}

bool CPIStore::IsOpen() const
{
    return state().root != nullptr;
}
int CPIStore::GetUseCount() const
{
    return state().useCount;
}
const CPIIndex* CPIStore::GetIndex() const
{
    return state().index.get();
}

namespace {

// The next person number: one past the last given out. Numbers run out at
// 65,535; the count then starts again at 1, skipping every number a living
// entry holds, so that a new person never takes over another's stream.
// 0 when every number is taken.
std::uint16_t nextPersonNumber(const CPIIndex& index)
{
    const std::uint16_t after = static_cast<std::uint16_t>(index.GetLastPersonNumber() + 1);
    auto taken = [&](std::uint16_t number) {
        for (const auto& record : index.records()) {
            if (record->GetPersonNumber() == number)
                return true;
        }
        return false;
    };
    if (after != 0 && !taken(after))
        return after;
    std::unordered_set<std::uint16_t> used;
    for (const auto& record : index.records())
        used.insert(record->GetPersonNumber());
    std::uint16_t number = after;
    for (std::uint32_t tries = 0; tries < 0x10000; ++tries, ++number) {
        if (number != 0 && used.count(number) == 0)
            return number;
    }
    return 0;
}

// The list name with a blank and the start of the address, at most 40
// characters in all.
std::string withAddress(const std::string& name, const std::string& address)
{
    return name + " " + address.substr(0, CPIStore::LongestSuffixedName - 1 - name.size());
}

} // namespace

// Adding a person:
// - A person (not a business) with an empty list name is listed under its
//   name; a person without a name gets the list name as its name.
// - The first entry whose plain name equals the new list name (and is
//   shorter than 40 characters) makes both names distinct: each gets a
//   blank and the start of its address appended.
// - The new entry goes in front of the first entry whose list name sorts
//   below it, so the index stays in descending order.
CPIIndexRecord* CPIStore::AddPerson(const std::string& listName, const CPIRecord& record)
{
    CPIRecord person;
    CPIIndexRecord* added = InsertEntry(listName, record, nullptr, person);
    if (!added)
        return nullptr;
    if (!transferIndex(false) || !WritePerson(added->GetPersonNumber(), person))
        return nullptr;
    return added;
}

// Replacing a person keeps the old entry until the new one is in the file:
// the new person's stream is written first, then the index that lists it
// instead of the old entry, and only then does the old stream go. A failure
// on the way leaves the file with the old entry, whole. The old entry does
// not count as a namesake of the new one.
CPIIndexRecord* CPIStore::ReplacePerson(std::uint16_t oldNumber, const std::string& listName, const CPIRecord& record)
{
    StoreState& s = state();
    CPIIndexRecord* old = FindPerson(oldNumber);
    if (!old)
        return nullptr;
    CPIRecord person;
    CPIIndexRecord* added = InsertEntry(listName, record, old, person);
    if (!added)
        return nullptr;
    if (!WritePerson(added->GetPersonNumber(), person)) {
        // The index in memory lists what the file does not hold: it goes, and
        // the next use reads the file's again.
        closeEverything();
        return nullptr;
    }
    s.index->records().remove_if([old](const std::unique_ptr<CPIIndexRecord>& entry) { return entry.get() == old; });
    if (!transferIndex(false))
        return nullptr;
    s.root->destroyElement(PersonStreamName(oldNumber));
    return added;
}

CPIIndexRecord* CPIStore::InsertEntry(const std::string& listName, const CPIRecord& record,
                                      const CPIIndexRecord* ignored, CPIRecord& person)
{
    StoreState& s = state();
    if (!s.index)
        return nullptr;
    person = record;
    std::string name = listName;
    if (!person.IsBusiness()) {
        if (name.empty())
            name = person.Get(CPIRecord::Name);
        else if (person.Get(CPIRecord::Name).empty())
            person.Set(CPIRecord::Name, name);
    }
    const std::uint16_t number = nextPersonNumber(*s.index);
    if (number == 0)
        return nullptr;
    auto added = std::make_unique<CPIIndexRecord>(name, number);
    s.index->SetLastPersonNumber(number);

    CPIIndex::Records& records = s.index->records();
    auto place = records.begin();
    for (; place != records.end(); ++place) {
        CPIIndexRecord& other = **place;
        if (added->GetNameLength() == CPIIndexRecord::WholeName && &other != ignored) {
            const std::string plain = other.GetPlainName();
            if (plain == name && plain.size() < LongestSuffixedName) {
                added->SetNameLength(static_cast<std::uint16_t>(name.size()));
                added->SetListName(withAddress(name, person.Get(CPIRecord::Address)));
                if (other.GetNameLength() == CPIIndexRecord::WholeName) {
                    CPIRecord otherPerson;
                    if (!ReadPerson(other.GetPersonNumber(), otherPerson))
                        return nullptr;
                    other.SetNameLength(static_cast<std::uint16_t>(plain.size()));
                    other.SetListName(withAddress(plain, otherPerson.Get(CPIRecord::Address)));
                }
            }
        }
        if (compareListNames(other.GetListName(), added->GetListName()) < 0)
            break;
    }
    CPIIndexRecord* result = added.get();
    records.insert(place, std::move(added));
    return result;
}

bool CPIStore::ReadPerson(std::uint16_t personNumber, CPIRecord& record)
{
    return transferPerson(personNumber, record, true);
}

bool CPIStore::WritePerson(std::uint16_t personNumber, const CPIRecord& record)
{
    CPIRecord copy = record;
    return transferPerson(personNumber, copy, false);
}

bool CPIStore::DeletePerson(std::uint16_t personNumber)
{
    if (!Open())
        return false;
    bool written = true;
    CPIIndex::Records& records = state().index->records();
    for (auto it = records.begin(); it != records.end(); ++it) {
        if ((*it)->GetPersonNumber() == personNumber) {
            records.erase(it);
            // A person whose removal did not reach the file is still there.
            written = transferIndex(false);
            if (written)
                state().root->destroyElement(PersonStreamName(personNumber));
            break;
        }
    }
    Close();
    return written;
}

CPIIndexRecord* CPIStore::FindPerson(std::uint16_t personNumber)
{
    if (!state().index)
        return nullptr;
    for (const auto& record : state().index->records()) {
        if (record->GetPersonNumber() == personNumber)
            return record.get();
    }
    return nullptr;
}

namespace {

void addToList(PersonList& list, const std::string& name, std::uint16_t number)
{
    const int item = list.AddString(name);
    if (item < 0)
        return;
    if (!list.SetItemData(item, number))
        list.DeleteString(item);
}

} // namespace

bool CPIStore::FillListBox(PersonList& list)
{
    if (!Open())
        return false;
    for (const auto& record : state().index->records())
        addToList(list, record->GetListName(), record->GetPersonNumber());
    Close();
    return true;
}

bool CPIStore::FillComboBox(PersonList& list)
{
    return FillListBox(list);
}

bool CPIStore::FillStringList(std::vector<std::string>& names, std::vector<std::uint16_t>& numbers)
{
    names.clear();
    numbers.clear();
    if (!Open())
        return false;
    for (const auto& record : state().index->records()) {
        names.push_back(record->GetListName());
        numbers.push_back(record->GetPersonNumber());
    }
    Close();
    return true;
}

bool CPIStore::AddToListBox(PersonList& list, const std::string& listName, const CPIRecord& record)
{
    if (!Open())
        return false;
    const CPIIndexRecord* added = AddPerson(listName, record);
    if (added != nullptr)
        addToList(list, added->GetListName(), added->GetPersonNumber());
    Close();
    return added != nullptr;
}

bool CPIStore::AddToComboBox(PersonList& list, const std::string& listName, const CPIRecord& record)
{
    return AddToListBox(list, listName, record);
}

bool CPIStore::AddToStringList(std::vector<std::string>& names, const std::string& listName, const CPIRecord& record)
{
    if (!Open())
        return false;
    const CPIIndexRecord* added = AddPerson(listName, record);
    if (added != nullptr)
        names.push_back(added->GetListName());
    Close();
    return added != nullptr;
}

namespace {

// The answers of an older person record and the strings they fill.
struct AnswerField {
    std::uint16_t answer;
    int field;
};
constexpr AnswerField PersonAnswers[] = {
    {5, CPIRecord::Address},     {6, CPIRecord::Address2}, {7, CPIRecord::City},        {9, CPIRecord::State},
    {10, CPIRecord::Zip},        {12, CPIRecord::Phone1},  {13, CPIRecord::Extension1}, {14, CPIRecord::Phone2},
    {15, CPIRecord::Extension2}, {16, CPIRecord::Fax},     {21, CPIRecord::Name},
};
constexpr std::uint16_t BusinessAnswer = 34;
constexpr std::uint16_t ListNameAnswer = 53;
constexpr std::uint16_t FirstPersonRecord = 1000;
constexpr std::uint16_t LastPersonRecord = 1099;

// Imports records 1000-1099: `read` gives an answer's text and whether the
// record holds a person (asked with answer 5).
template <typename Read>
bool importPersons(CPIStore& store, Read&& read)
{
    if (!store.Open())
        return false;
    bool complete = true;
    CPIRecord working;
    for (std::uint16_t k = FirstPersonRecord; k <= LastPersonRecord; ++k) {
        bool present = false;
        const std::string address = read(k, PersonAnswers[0].answer, &present);
        if (!present)
            continue;
        working.Clear();
        working.Set(CPIRecord::Address, address);
        for (const AnswerField& mapped : PersonAnswers)
            if (mapped.answer != PersonAnswers[0].answer)
                working.Set(mapped.field, read(k, mapped.answer, nullptr));
        if (read(k, BusinessAnswer, nullptr) == "X")
            working.SetBusinessFlag(1);
        if (store.AddPerson(read(k, ListNameAnswer, nullptr), working) == nullptr) {
            complete = false; // the store is closed now
            break;
        }
    }
    store.Close();
    return complete;
}

} // namespace

bool CPIStore::ImportFromLegacyFile(CLegacyFile& reader)
{
    // A buffer for the longest record the file can hold, so that every answer
    // is taken whole.
    std::vector<char> buffer(0x10000 + 1);
    return importPersons(*this, [&](std::uint16_t k, std::uint16_t answer, bool* present) {
        std::fill(buffer.begin(), buffer.end(), '\0');
        reader.ReadAnswer(k, answer, buffer.data(), buffer.size());
        if (present != nullptr)
            *present = reader.GetLoadedLength() != 0;
        return std::string(buffer.data());
    });
}

bool CPIStore::ImportFromLegacyFileV5(CLegacyFileV5& reader)
{
    char buffer[CLegacyFileV5::LongestAnswer + 1];
    return importPersons(*this, [&](std::uint16_t k, std::uint16_t answer, bool* present) {
        std::fill(std::begin(buffer), std::end(buffer), '\0');
        const std::uint16_t type = reader.ReadAnswer(k, answer, buffer, CLegacyFileV5::LongestAnswer);
        // A version-5 person record holds a person only when it gives answer 5;
        // the books also carry records without it, which hold no one (taken as
        // persons, they would add entries and rename others of the same name).
        if (present != nullptr)
            *present = type != 0 && reader.GetLoadedSize() != 0;
        return std::string(buffer);
    });
}
