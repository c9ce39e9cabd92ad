// The address store on real files: "personal.dat" as python3-olefile reads
// it, list names and their order, equal names told apart, person numbers,
// the failure messages, the imports of older address books (damaged ones
// too) and the start-up conversion that keeps the old file unless
// everything came over, puts the store back before it says so, and puts
// back a conversion that was stopped part-way.
#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/CPIStore.h"
#include "document/ListNameCollation.h"
#include "document/PasswordPrompt.h"
#include "document/PersonalInfoConversion.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"
#include "tests/document/legacy/LegacyFixtures.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/OlefileStreams.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

using platform::MessageBoxRecorder;
using testsupport::olefileStreams;

namespace {

// The store and the conversion take a folder as text ending in a separator.
std::string folderText(const TemporaryFolder& folder)
{
    // The separator matters because the store's file name is appended to this text as it stands:
    // "/tmp/a" has to arrive as "/tmp/a/".
    return folder.path().string() + "/";
}

// Gives two lower-case digits per byte, high half first, so that expected bytes can be compared
// with the hex text in the lines of olefileStreams.
std::string hexText(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    // The loop variable must be unsigned: with a signed char, 0xFF would be -1, and b >> 4 would
    // index before the digits. As it is, 0xFF gives 15 and 15, "ff".
    for (const unsigned char b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

// Builds a string as the streams hold it: one length byte, then the characters, with no
// terminator. "Brown" becomes 05 and five letters, an empty string a single zero byte. One byte
// has to hold the length, so longer texts than 255 characters are out of reach.
std::string text(const std::string& s)
{
    return std::string(1, char(s.size())) + s;
}
// Builds a 16-bit value as the streams hold it, low byte first: 0x8001 becomes 01 80.
std::string word(std::uint16_t w)
{
    return std::string{char(w & 0xFF), char(w >> 8)};
}

// Fills only the name, the address and the business flag; a test that needs another field sets it
// on the result.
CPIRecord person(const std::string& name, const std::string& address, bool business = false)
{
    CPIRecord record;
    record.Set(CPIRecord::Name, name);
    record.Set(CPIRecord::Address, address);
    record.SetBusinessFlag(business ? 1 : 0);
    return record;
}

// Reads the names through a second CPIStore object. That works whether or not the fixture's store
// is open, since all CPIStore objects share one folder and one use count; a closed store is opened
// for the call.
std::vector<std::string> listNames()
{
    std::vector<std::string> names;
    std::vector<std::uint16_t> numbers;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(CPIStore().FillStringList(names, numbers));
    return names;
}

// Each test gets a store of its own in a fresh folder.
class AddressStore : public ::testing::Test {
protected:
    // The folder belongs to the class and not to one object, so setting it here also directs the
    // temporary CPIStore objects that tests and helpers create.
    void SetUp() override { CPIStore::SetFolder(folderText(folder)); }
    void TearDown() override
    {
        // The use count outlives the test's own object, so a store left open would still be open
        // in the next test, on this test's folder. Closing until the count is 0 also covers tests
        // that opened it more than once or stopped at a failed assertion.
        while (store.GetUseCount() > 0)
            store.Close();
    }
    std::filesystem::path file() const { return folder.path() / "personal.dat"; }

    TemporaryFolder folder;
    CPIStore store;
};

TEST_F(AddressStore, TheFirstOpenCreatesTheFileWithAnEmptyIndex)
{
    ASSERT_FALSE(std::filesystem::exists(file()));
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.GetUseCount(), 1);
    store.Close();
    EXPECT_FALSE(store.IsOpen());
    // An empty index is three words: no entries (0000), a word of 1 (0100) and the last person
    // number given, still 0 (0000).
    EXPECT_EQ(olefileStreams(file()), "_pi_index 000001000000\n");
}

TEST_F(AddressStore, TheFileHoldsTheIndexAndOneStreamPerPerson)
{
    ASSERT_TRUE(store.Open());
    ASSERT_NE(store.AddPerson("Brown", person("", "1 Elm")), nullptr);
    CPIRecord business = person("Carl Contact", "2 Oak", true);
    business.Set(CPIRecord::Zip, "19901");
    ASSERT_NE(store.AddPerson("Adams Ltd", business), nullptr);
    store.Close();
    // The index starts with the number of entries and ends with a word of 1 and the last person
    // number given, here 2. Brown comes first because the order is descending. The first entry
    // introduces its class with FF FF, a schema of 1 and the 14-letter class name; the second only
    // refers back to it with 0x8001. Each entry then has its list name, one more word and its
    // person number.
    const std::string index = word(2) + "\xFF\xFF" + word(1) + word(14) + "CPIIndexRecord" + text("Brown")
        + word(0x7FFF) + word(1) + word(0x8001) + text("Adams Ltd") + word(0x7FFF) + word(2) + word(1) + word(2);
    // A person stream is the business flag and eleven strings. Brown was added without a name and
    // is no business, so the list name is stored as the name; the nine zero bytes are the nine
    // empty fields left.
    const std::string brown = word(0) + text("Brown") + text("1 Elm") + std::string(9, '\0');
    // A business keeps its contact's name apart from the list name. Eight empty fields lie between
    // the address and the zip, which is the last string of the stream.
    const std::string adams = word(1) + text("Carl Contact") + text("2 Oak") + std::string(8, '\0') + text("19901");
    EXPECT_EQ(olefileStreams(file()),
              "_pi1 " + hexText(brown) + "\n_pi2 " + hexText(adams) + "\n_pi_index " + hexText(index) + "\n");
}

TEST_F(AddressStore, TheIndexIsKeptInDescendingOrder)
{
    ASSERT_TRUE(store.Open());
    // Added neither in ascending nor in descending order, so that the expected list can only come
    // from sorting.
    for (const char* name : {"Brown", "Adams", "Clark"})
        ASSERT_NE(store.AddPerson(name, person(name, "")), nullptr);
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Clark", "Brown", "Adams"}));
    ASSERT_NE(store.AddPerson("Aaron", person("", "")), nullptr); // lower than all: at the end
    ASSERT_NE(store.AddPerson("brown", person("", "")), nullptr); // lower case sorts first
    // "brown" stands after "Brown" because the list runs downwards: what sorts first comes later.
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Clark", "Brown", "brown", "Adams", "Aaron"}));
}

TEST_F(AddressStore, EmptyListNamesAndEmptyNames)
{
    ASSERT_TRUE(store.Open());
    // Without a list name, an entry that is no business is listed under the person's own name.
    const CPIIndexRecord* named = store.AddPerson("", person("Jane Roe", "x"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetListName(), "Jane Roe");
    // For a business the name is only that of a contact, so it does not step in and the list name
    // stays empty.
    const CPIIndexRecord* business = store.AddPerson("", person("Contact", "y", true));
    ASSERT_NE(business, nullptr);
    EXPECT_EQ(business->GetListName(), "");
    const CPIIndexRecord* unnamed = store.AddPerson("Listed", person("", "z"));
    ASSERT_NE(unnamed, nullptr);
    CPIRecord read;
    ASSERT_TRUE(store.ReadPerson(unnamed->GetPersonNumber(), read));
    EXPECT_EQ(read.Get(CPIRecord::Name), "Listed"); // a person's name follows its list name
}

TEST_F(AddressStore, EqualNamesAreToldApartByTheirAddresses)
{
    ASSERT_TRUE(store.Open());
    ASSERT_NE(store.AddPerson("Smith", person("", "12 Oak Street")), nullptr);
    const CPIIndexRecord* second = store.AddPerson("Smith", person("", "4 Elm Road"));
    ASSERT_NE(second, nullptr);
    // Adding the second Smith renames the first one too: both get a blank and their address. "4"
    // sorts above "12" because the comparison goes character by character, and the list is
    // descending.
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Smith 4 Elm Road", "Smith 12 Oak Street"}));
    for (const auto& record : store.GetIndex()->records()) {
        // The length of the plain name is kept beside the longer list name, so that "Smith" can be
        // cut out again: 5 of the 16 characters of "Smith 4 Elm Road".
        EXPECT_EQ(record->GetNameLength(), 5);
        EXPECT_EQ(record->GetPlainName(), "Smith");
    }
    // A third Smith is told apart from the first; the others keep their names.
    ASSERT_NE(store.AddPerson("Smith", person("", "7 Long Lane, far away from here and beyond")), nullptr);
    // The extended name is cut at 40 characters: "Smith " takes 6 and the address gives its first
    // 34, up to "here an".
    EXPECT_EQ(listNames(),
              (std::vector<std::string>{"Smith 7 Long Lane, far away from here an", "Smith 4 Elm Road",
                                        "Smith 12 Oak Street"}));

    const std::string long40(40, 'L');
    ASSERT_NE(store.AddPerson(long40, person("", "a")), nullptr);
    const CPIIndexRecord* again = store.AddPerson(long40, person("", "b"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetListName(), long40); // 40 characters or more: no suffix
    // An entry without a suffix carries the WholeName mark in place of a length, even when another
    // entry has the same name.
    EXPECT_EQ(again->GetNameLength(), CPIIndexRecord::WholeName);
}

// The digits are 0 to 9 and a to y, so 34 is "y" and 35 carries over to "10". The largest number
// shows all places: 65535 = 1*42875 + 18*1225 + 17*35 + 15, which is "1ihf". No leading zeros are
// written.
TEST_F(AddressStore, PersonNumbersNameStreamsInBase35)
{
    EXPECT_EQ(CPIStore::PersonStreamName(0), "_pi0");
    EXPECT_EQ(CPIStore::PersonStreamName(1), "_pi1");
    EXPECT_EQ(CPIStore::PersonStreamName(34), "_piy");
    EXPECT_EQ(CPIStore::PersonStreamName(35), "_pi10");
    EXPECT_EQ(CPIStore::PersonStreamName(1225), "_pi100");
    EXPECT_EQ(CPIStore::PersonStreamName(65535), "_pi1ihf");
}

TEST_F(AddressStore, PersonNumbersGrowAndNeverWrapOntoALivingEntry)
{
    ASSERT_TRUE(store.Open());
    const CPIIndexRecord* first = store.AddPerson("One", person("", ""));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPersonNumber(), 1);
    ASSERT_TRUE(store.DeletePerson(1));
    // The index remembers the last number given and not the highest one in use, so deleting person
    // 1 does not free its number for the next entry.
    EXPECT_EQ(store.AddPerson("Two", person("", ""))->GetPersonNumber(), 2); // numbers are not reused
    ASSERT_NE(store.AddPerson("Three", person("", "")), nullptr);

    // After 65,535 the count starts again, skipping the living numbers 2 and 3.
    const_cast<CPIIndex*>(store.GetIndex())->SetLastPersonNumber(0xFFFE);
    // With the last number set to 0xFFFE the next one is 0xFFFF, the largest that 16 bits hold;
    // the entry after it has to start again from below.
    EXPECT_EQ(store.AddPerson("Top", person("", ""))->GetPersonNumber(), 0xFFFF);
    const CPIIndexRecord* wrapped = store.AddPerson("Wrapped", person("", "w"));
    ASSERT_NE(wrapped, nullptr);
    // The count goes on at 1, not at 0, and 1 is free because "One" was deleted above.
    EXPECT_EQ(wrapped->GetPersonNumber(), 1);
    // Setting the last number back to 1 makes the next candidates 2 and 3. Both belong to living
    // entries, so the new person gets 4; taking 2 would overwrite the stream of "Two", which the
    // last lines read back.
    const_cast<CPIIndex*>(store.GetIndex())->SetLastPersonNumber(1);
    const CPIIndexRecord* skipped = store.AddPerson("Skipped", person("", "s"));
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->GetPersonNumber(), 4);
    CPIRecord two;
    ASSERT_TRUE(store.ReadPerson(2, two));
    EXPECT_EQ(two.Get(CPIRecord::Name), "Two");
}

TEST_F(AddressStore, PersonsAreReadWrittenAndDeleted)
{
    ASSERT_TRUE(store.Open());
    CPIRecord record = person("Ann", "1 Road");
    // Every field gets a text of its own, so fields that were swapped or dropped between writing
    // and reading would show in the comparison below. The name is replaced as well: a name that is
    // given stays as it is, though the entry is listed as "Ann".
    for (int field = 0; field < CPIRecord::FieldCount; ++field)
        record.Set(field, "field " + std::to_string(field));
    const CPIIndexRecord* added = store.AddPerson("Ann", record);
    ASSERT_NE(added, nullptr);
    // The number is taken while the store is open. After the last Close() there is no index any
    // more, and the entry pointer must not be used.
    const std::uint16_t number = added->GetPersonNumber();
    EXPECT_EQ(store.FindPerson(number), added);
    EXPECT_EQ(store.FindPerson(99), nullptr);
    store.Close();

    // A person can be read without the store open.
    CPIRecord read;
    // On a closed store, reading, writing and deleting each open it for the one call and close it
    // again, which the check of IsOpen() below confirms for reading.
    ASSERT_TRUE(store.ReadPerson(number, read));
    EXPECT_EQ(read, record);
    EXPECT_FALSE(store.IsOpen());
    record.Set(CPIRecord::City, "Dover");
    ASSERT_TRUE(store.WritePerson(number, record));
    ASSERT_TRUE(store.ReadPerson(number, read));
    EXPECT_EQ(read.Get(CPIRecord::City), "Dover");

    EXPECT_TRUE(store.DeletePerson(77)); // not there: nothing changes
    ASSERT_TRUE(store.DeletePerson(number));
    EXPECT_EQ(listNames(), std::vector<std::string>{});
    // The person's stream is gone and the index is empty, but its last word is still 1: the memory
    // of numbers given survives in the file, so a later start does not reuse them either.
    EXPECT_EQ(olefileStreams(file()), "_pi_index 000001000100\n");
}

TEST_F(AddressStore, AReplacedPersonGoesOnlyOnceItsSuccessorIsInTheFile)
{
    ASSERT_TRUE(store.Open());
    // Smith gets number 1 and Jones number 2, so the replacement below gets 3 and the failing one
    // would get 4.
    const std::uint16_t smith = store.AddPerson("Smith", person("Smith", "12 Oak Street"))->GetPersonNumber();
    const std::uint16_t jones = store.AddPerson("Jones", person("Jones", "4 Elm Road"))->GetPersonNumber();

    // The same name again: the entry it replaces is no namesake, so no
    // address is appended to tell them apart.
    CPIIndexRecord* replaced = store.ReplacePerson(smith, "Smith", person("Smith", "7 New Lane"));
    ASSERT_NE(replaced, nullptr);
    // The successor is written under a new number and not over the old stream. That is what lets
    // the old person survive when the writing fails.
    EXPECT_NE(replaced->GetPersonNumber(), smith);
    EXPECT_EQ(replaced->GetListName(), "Smith");
    EXPECT_EQ(store.FindPerson(smith), nullptr);
    EXPECT_EQ(store.ReplacePerson(99, "Nobody", person("Nobody", "")), nullptr) << "nothing to replace";
    const std::uint16_t newSmith = replaced->GetPersonNumber();
    store.Close();
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Smith", "Jones"}));
    CPIRecord read;
    ASSERT_TRUE(store.ReadPerson(newSmith, read));
    EXPECT_EQ(read.Get(CPIRecord::Address), "7 New Lane");
    // The blank after the name ends it in the listing; without it "_pi1" would also match a stream
    // such as "_pi10".
    EXPECT_EQ(olefileStreams(file()).find(CPIStore::PersonStreamName(smith) + " "), std::string::npos)
        << "the old stream is gone";

    // A successor that cannot be written (its stream's name is taken by a
    // storage) leaves the old entry whole, in the index and in its stream.
    {
        // The file is opened past the store, and exclusively, so the store must be closed here.
        // The block ends before store.Open() below to let go of the file again.
        std::shared_ptr<platform::Storage> root;
        ASSERT_TRUE(platform::isSuccess(platform::CompoundFile::open(
            file(), platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive, root)));
        std::shared_ptr<platform::Storage> blocker;
        // A storage and a stream cannot have the same name within one parent. newSmith is 3, so
        // the storage takes "_pi4", the name that the next person's stream needs.
        ASSERT_TRUE(platform::isSuccess(root->createStorage(
            CPIStore::PersonStreamName(static_cast<std::uint16_t>(newSmith + 1)),
            platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive,
            blocker)));
        blocker.reset();
        ASSERT_TRUE(platform::isSuccess(root->commit()));
    }
    MessageBoxRecorder boxes;
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.ReplacePerson(jones, "Jonas", person("Jonas", "4 Elm Road")), nullptr);
    EXPECT_FALSE(boxes.requests().empty()) << "the failure is reported";
    EXPECT_FALSE(store.IsOpen()) << "a failed write closes the store";
    // The failure closed the store, so this list is read afresh from the file: it shows what was
    // saved, not what was still in memory.
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Smith", "Jones"}));
    ASSERT_TRUE(store.ReadPerson(jones, read));
    EXPECT_EQ(read.Get(CPIRecord::Name), "Jones");
}

TEST_F(AddressStore, UsesNestAndOneCloseTooManyClosesEverything)
{
    ASSERT_TRUE(store.Open());
    // The temporary object is destroyed at the end of the line, yet its use still counts: a use
    // ends with Close(), not with the object.
    ASSERT_TRUE(CPIStore().Open());
    EXPECT_EQ(store.GetUseCount(), 2);
    store.Close();
    EXPECT_TRUE(store.IsOpen());
    store.Close();
    EXPECT_FALSE(store.IsOpen());
    // The third Close() has no Open() to match; the count stays at 0 and does not become negative,
    // which would upset the next Open().
    store.Close();
    EXPECT_EQ(store.GetUseCount(), 0);
    EXPECT_EQ(store.GetIndex(), nullptr);
}

TEST_F(AddressStore, APersonWithoutAStreamFailsWithTheMessageAndClosesTheStore)
{
    ASSERT_TRUE(store.Open());
    MessageBoxRecorder boxes;
    CPIRecord read;
    // No person was added, so there is no stream "_pi5". ReadPerson goes by the number alone and
    // reports the failure itself; the caller only gets false.
    EXPECT_FALSE(store.ReadPerson(5, read));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text,
              "327 ,pi ,The stream \"_pi5 \" could not be serialized because of this error: 327");
    EXPECT_EQ(boxes.requests()[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_FALSE(store.IsOpen());
    // The failure ends the open use as well, so a caller must look at IsOpen() before it goes on
    // with the index after a failed read.
    EXPECT_EQ(store.GetUseCount(), 0);
}

// Puts arbitrary bytes into one stream, going past the store, to make damaged files. The file must
// exist, and the store must be closed because the file is opened exclusively. A fatal assertion in
// here only leaves this helper; the calling test goes on.
void writeRawStream(const std::filesystem::path& path, const std::string& name, const std::string& bytes)
{
    using namespace platform::StorageMode;
    std::shared_ptr<platform::Storage> root;
    ASSERT_EQ(platform::CompoundFile::open(path, ReadWrite | ShareExclusive, root), platform::StorageStatus::Ok);
    std::shared_ptr<platform::Stream> stream;
    // Create replaces a stream that is already there, so nothing of its earlier content remains
    // behind shorter bytes.
    ASSERT_EQ(root->createStream(name, ReadWrite | ShareExclusive | Create, stream), platform::StorageStatus::Ok);
    stream->write(bytes.data(), bytes.size());
    // The stream is let go before the commit, so that the storage is committed with no stream
    // still open on it.
    stream.reset();
    ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
}

TEST_F(AddressStore, ADamagedIndexIsRefusedWithTheMessage)
{
    // Opening and closing once makes a valid file, since writeRawStream opens the file but does
    // not create it.
    ASSERT_TRUE(store.Open());
    store.Close();
    // Each text breaks another part of the layout. The second promises three entries and stops
    // inside the first, before its person number. The third has a whole tail, so only the empty
    // entry can be the reason to refuse it. In the last, 0xFFFF says that a 32-bit count follows,
    // here 4,294,967,295, with no entry behind it.
    const std::vector<std::string> damaged = {
        word(1), // a count and nothing more
        word(3) + "\xFF\xFF" + word(1) + word(14) + "CPIIndexRecord" + text("A") + word(0x7FFF), // cut short
        word(1) + word(0) + word(1) + word(0), // an empty entry
        word(1) + "\xFF\xFF" + word(2) + word(14) + "CPIIndexRecord" + text("A") + word(0x7FFF) + word(1) + word(1)
            + word(1), // another schema
        word(0xFFFF) + std::string(4, '\xFF'), // a count of four billion
    };
    // One file serves all rounds, as each replaces the index stream of the one before. That works
    // only because a refused Open() does not keep the file in use.
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(hexText(bytes));
        writeRawStream(file(), "_pi_index", bytes);
        MessageBoxRecorder boxes;
        EXPECT_FALSE(store.Open());
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text,
                  "267 ,pi ,The stream \"_pi_index \" could not be serialized because of this error: 267");
        EXPECT_FALSE(store.IsOpen());
    }
}

// The file fails before any stream can be looked for, so the message names the file and its fault,
// not a stream as for a damaged index.
TEST_F(AddressStore, AFileThatIsNoCompoundFileGetsTheStorageReport)
{
    {
        std::FILE* f = std::fopen(file().c_str(), "wb");
        std::fputs("not a compound file", f);
        std::fclose(f);
    }
    MessageBoxRecorder boxes;
    EXPECT_FALSE(store.Open());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "The file " + file().string() + " is not a valid compound file.");
}

// A list box that refuses the data of the items it is told to.
class TestList : public PersonList {
public:
    // The two vectors run side by side: data[i] belongs to items[i], so adding and deleting must
    // change both.
    std::vector<std::string> items;
    std::vector<std::uint32_t> data;
    // The text of the item whose data is refused. Left empty, it refuses only items without text.
    std::string refuse;
    // Returns the position of the new item, which the store hands back to SetItemData; items are
    // appended and not sorted, so the order seen in the test is the store's own.
    int AddString(const std::string& text) override
    {
        items.push_back(text);
        data.push_back(0);
        return int(items.size()) - 1;
    }
    bool SetItemData(int index, std::uint32_t value) override
    {
        // Refusing happens after the item was added, so the store has to take it out again: an
        // entry without its person number could not be traced to a person.
        if (items[index] == refuse)
            return false;
        data[index] = value;
        return true;
    }
    void DeleteString(int index) override
    {
        items.erase(items.begin() + index);
        data.erase(data.begin() + index);
    }
};

TEST_F(AddressStore, ListsAreFilledInIndexOrderWithPersonNumbers)
{
    TestList list;
    list.refuse = "Brown";
    // The store is closed before each of these calls and after them; every one opens it for
    // itself. Adams, Clark and Brown get the numbers 1, 2 and 3.
    ASSERT_TRUE(store.AddToListBox(list, "Adams", person("", "")));
    ASSERT_TRUE(store.AddToComboBox(list, "Clark", person("", "")));
    std::vector<std::string> names;
    ASSERT_TRUE(store.AddToStringList(names, "Brown", person("", "")));
    EXPECT_EQ(names, std::vector<std::string>{"Brown"});
    EXPECT_FALSE(store.IsOpen());

    TestList filled;
    filled.refuse = "Brown";
    ASSERT_TRUE(store.FillListBox(filled));
    // The index order is Clark, Brown, Adams. Brown is added, its number refused and the item
    // deleted, and the filling goes on with Adams. One refused item does not make FillListBox
    // fail.
    EXPECT_EQ(filled.items, (std::vector<std::string>{"Clark", "Adams"}));
    EXPECT_EQ(filled.data, (std::vector<std::uint32_t>{2, 1}));
}

// --- Older address books ---------------------------------------------------

struct ExpectedPerson {
    std::string listName;
    std::uint16_t business;
    std::string name;
    std::string address;
    std::string city;
};

// Checks the whole store in the folder set last: the list names in index order first, then each
// person's stream. The fields not in ExpectedPerson have the same values in all the fixtures'
// persons and are compared with constants.
void expectImported(const std::vector<ExpectedPerson>& expected)
{
    CPIStore store;
    // The store stays open for the whole walk, because the index, and with it the iterator below,
    // is there only while it is open.
    ASSERT_TRUE(store.Open());
    std::vector<std::string> names;
    for (const auto& record : store.GetIndex()->records())
        names.push_back(record->GetListName());
    std::vector<std::string> wanted;
    for (const ExpectedPerson& p : expected)
        wanted.push_back(p.listName);
    EXPECT_EQ(names, wanted);
    auto it = store.GetIndex()->records().begin();
    for (const ExpectedPerson& p : expected) {
        // The comparison of names above does not stop the function, so there may be fewer entries
        // than expected and the walk must end with the index.
        if (it == store.GetIndex()->records().end())
            break;
        SCOPED_TRACE(p.listName);
        CPIRecord record;
        // Fatal on purpose: a failed read closes the store, and going on would use an iterator
        // into an index that is gone.
        ASSERT_TRUE(store.ReadPerson((*it)->GetPersonNumber(), record));
        EXPECT_EQ(record.GetBusinessFlag(), p.business);
        EXPECT_EQ(record.Get(CPIRecord::Name), p.name);
        EXPECT_EQ(record.Get(CPIRecord::Address), p.address);
        EXPECT_EQ(record.Get(CPIRecord::City), p.city);
        EXPECT_EQ(record.Get(CPIRecord::Address2), "Suite 2");
        EXPECT_EQ(record.Get(CPIRecord::Extension1), "12");
        EXPECT_EQ(record.Get(CPIRecord::Phone2), "555-0101");
        EXPECT_EQ(record.Get(CPIRecord::Extension2), "7");
        EXPECT_EQ(record.Get(CPIRecord::Fax), "555-0199");
        EXPECT_EQ(record.Get(CPIRecord::State), "DE");
        ++it;
    }
    store.Close();
}

// Listed in the store's descending order, not in that of the books. The import goes through the
// same telling apart of equal names as AddPerson, so both Smiths carry their address.
const std::vector<ExpectedPerson> ImportedPersons = {
    {"Smith 4 Elm Road", 0, "Bob Smith", "4 Elm Road", "Newark"},
    {"Smith 12 Oak Street", 0, "Ann Smith", "12 Oak Street", "Dover"},
    {"Ode", 0, "Dan Ode", "9 Pine Ave", "Milford"}, // "x" or "XX" is no business
    {"Acme Corp", 1, "Carla Diaz", "1 Main St", "Lewes"},
};

TEST_F(AddressStore, ImportsTheVersion5AddressBook)
{
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(legacy_fixtures::file("persinfo_v5.dat")));
    ASSERT_TRUE(store.ImportFromLegacyFileV5(reader));
    // The import opens the store for itself and leaves it closed, so expectImported below reads
    // what reached the file.
    EXPECT_FALSE(store.IsOpen());
    expectImported(ImportedPersons);
}

TEST_F(AddressStore, Version5RecordsWithoutAnswer5AreNoPersons)
{
    // Between the four persons lie a record whose answer 5 is empty (with the
    // list name Smith) and one of three answers: the book holds four persons,
    // and the two Smiths keep their names.
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(legacy_fixtures::file("persinfo_v5_unnamed.dat")));
    ASSERT_TRUE(store.ImportFromLegacyFileV5(reader));
    // Had the record without answer 5 been taken as a person, there would be a fifth entry, listed
    // as a Smith like the two real ones.
    expectImported(ImportedPersons);
}

TEST_F(AddressStore, ImportsTheVersion6And7AddressBooks)
{
    for (const auto& [name, version] : {std::pair{"persinfo_v6.dat", 0x0602}, std::pair{"persinfo_v7.dat", 0x0700}}) {
        SCOPED_TRACE(name);
        // Each book gets a folder of its own. In a shared one the second import would find the
        // persons of the first as namesakes, and its list names would come out different.
        TemporaryFolder own;
        CPIStore::SetFolder(folderText(own));
        CLegacyFile reader;
        ASSERT_TRUE(reader.Open(legacy_fixtures::file(name), std::uint16_t(version)));
        ASSERT_TRUE(store.ImportFromLegacyFile(reader));
        expectImported(ImportedPersons);
    }
}

TEST_F(AddressStore, ADamagedBookKeepsItsGoodPersons)
{
    // A version-6 book with a person record that runs past its span, and a
    // version-5 book whose rebuilt directory ends in zero bytes: the damaged
    // record is left out, every other person comes over.
    {
        CLegacyFile reader;
        ASSERT_TRUE(reader.Open(legacy_fixtures::file("persinfo_v6_damaged.dat"), 0x0602));
        ASSERT_TRUE(store.ImportFromLegacyFile(reader));
        expectImported(ImportedPersons);
    }
    // A fresh folder again, so that the second book's persons do not meet those just imported.
    TemporaryFolder own;
    CPIStore::SetFolder(folderText(own));
    CLegacyFileV5 reader;
    ASSERT_TRUE(reader.Open(legacy_fixtures::file("persinfo_v5_zero_tail.dat")));
    ASSERT_TRUE(store.ImportFromLegacyFileV5(reader));
    expectImported(ImportedPersons);
}

TEST(ListNameCollation, OneFixedOrderForEveryMachine)
{
    // Each name sorts before the next.
    const std::vector<std::string> ascending = {
        "",
        " Lead",
        "1 Main",
        "9",
        "Aaron",
        "adams",
        "Adams",
        "\xC1"
        "dams",
        "Adams Ltd",
        "Brown",
        "brown 2",
        "Clark",
        "Zed",
    };
    // Neighbours are compared both ways round, so a comparison that gave "less" for either order
    // would be caught. The list shows the ranks: letters first, then accents, then case, with
    // "Adams Ltd" after every form of "Adams".
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(compareListNames(ascending[i], ascending[i + 1]), 0) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(compareListNames(ascending[i + 1], ascending[i]), 0) << ascending[i + 1] << " > " << ascending[i];
    }
    EXPECT_EQ(compareListNames("Smith", "Smith"), 0);
    EXPECT_LT(compareListNames("resume", "r\xE9sum\xE9"), 0);
    EXPECT_LT(compareListNames("r\xE9sum\xE9", "resumes"), 0); // accents count only between equal names
    // The base letters decide before the accents do: "resu" against "rest" differs at u and t, so
    // the accented word is the greater.
    EXPECT_GT(compareListNames("r\xE9sum\xE9", "rest"), 0);
    // 0xDF counts as "ss", which makes the two equal in letters and leaves it to a finer
    // difference to put the first one lower. By plain byte values 0xDF would come after "s" and
    // the order would be reversed.
    EXPECT_LT(compareListNames("stra\xDF"
                               "e",
                               "strasse"),
              0);
}

// --- The start-up conversion -------------------------------------------------

class ScopedPromptAnswer {
public:
    // While the object lives, every password prompt is answered as cancelled, without a window;
    // the destructor puts back the factory that was set before.
    ScopedPromptAnswer()
    {
        m_previous = setPasswordPromptFactory([] {
            struct Cancel : PasswordPrompt {
                bool run(std::string&) override { return false; }
            };
            return std::make_unique<Cancel>();
        });
    }
    ~ScopedPromptAnswer() { setPasswordPromptFactory(std::move(m_previous)); }

private:
    PasswordPromptFactory m_previous;
};

// A program folder that may not be written (an installation's): the store
// lives in the user's configuration folder, which starts with a copy of
// the one the installation holds.
TEST(AddressStoreFolder, AReadOnlyProgramFolderKeepsTheStoreInTheUsersFolder)
{
    struct Case {
        const char* name;
        bool readOnly;
        bool installedStore;
    };
    for (const Case& c :
         {Case{"writable", false, false}, Case{"read-only", true, false}, Case{"read-only with a store", true, true}}) {
        SCOPED_TRACE(c.name);
        TemporaryFolder program;
        TemporaryFolder user;
        const char* previous = std::getenv("HOMELEX_WINDOWS_DIR");
        // The value is copied, since setenv may change or free the text that getenv pointed to.
        // Afterwards the old pointer is used only to tell whether the variable was set at all.
        const std::string kept = previous ? previous : "";
        ::setenv("HOMELEX_WINDOWS_DIR", (user.path() / "config").c_str(), 1);
        // The installed store has to be made while the program folder can still be written, and
        // closed so that its file is complete when it is copied.
        if (c.installedStore) {
            CPIStore::SetFolder(folderText(program));
            CPIStore store;
            ASSERT_TRUE(store.Open());
            ASSERT_NE(store.AddPerson("Acme Corp", person("Acme Corp", "Main Street 1", true)), nullptr);
            store.Close();
        }
        // The "config" folder is only named in the environment and not created here, so choosing
        // or opening the store has to create it.
        const std::filesystem::path expected = c.readOnly ? user.path() / "config" : program.path();
        {
            testsupport::PermissionsApply asAnyUser;
            if (c.readOnly)
                std::filesystem::permissions(program.path(),
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            // FolderFor decides by whether the program folder can be written, so it must be called
            // after the permissions were taken away.
            CPIStore::SetFolder(CPIStore::FolderFor(folderText(program)));
            EXPECT_EQ(CPIStore::GetPath(), expected / "personal.dat");
            CPIStore store;
            ASSERT_TRUE(store.Open()) << "the store can be written";
            EXPECT_NE(store.AddPerson("Zeta Ltd", person("Zeta Ltd", "Side Road 2", true)), nullptr);
            std::vector<std::string> names;
            std::vector<std::uint16_t> numbers;
            ASSERT_TRUE(store.FillStringList(names, numbers));
            // Acme Corp was only ever added in the program folder. Finding it beside Zeta Ltd
            // shows that the user's store began as a copy and can still be added to.
            EXPECT_EQ(std::count(names.begin(), names.end(), "Acme Corp"), c.installedStore ? 1 : 0);
            EXPECT_EQ(std::count(names.begin(), names.end(), "Zeta Ltd"), 1);
            store.Close();
            // Files can be deleted only from a folder that may be written, so the permissions come
            // back before the temporary folder goes.
            std::filesystem::permissions(program.path(), std::filesystem::perms::owner_all);
        }
        // A variable that was not set must be removed, not set to an empty text: getenv tells the
        // two apart.
        if (previous)
            ::setenv("HOMELEX_WINDOWS_DIR", kept.c_str(), 1);
        else
            ::unsetenv("HOMELEX_WINDOWS_DIR");
    }
}

TEST(PersonalInfoConversion, ConvertsAndDeletesTheOldFileWhenEverythingCameOver)
{
    // Both formats arrive under the same file name, so the conversion has to find out the version
    // from the content.
    for (const char* fixture : {"persinfo_v6.dat", "persinfo_v5.dat"}) {
        SCOPED_TRACE(fixture);
        TemporaryFolder program;
        const auto old = program.path() / "persinfo.dat"; // found whatever its case
        std::filesystem::copy_file(legacy_fixtures::file(fixture), old);
        std::filesystem::permissions(old, std::filesystem::perms::owner_read); // read-only
        MessageBoxRecorder boxes;
        EXPECT_TRUE(ConvertPersonalInfoFile(folderText(program)));
        EXPECT_TRUE(boxes.requests().empty());
        EXPECT_FALSE(std::filesystem::exists(old));
        // No SetFolder() comes before the conversion in this test: the conversion itself directs
        // the store to the program folder, and expectImported relies on that.
        EXPECT_EQ(CPIStore::GetPath(), program.path() / "personal.dat");
        expectImported(ImportedPersons);
    }
    TemporaryFolder empty;
    // The result tells whether there was an old book, not whether it came over: it is false here,
    // and true for the unreadable books of the next test.
    EXPECT_FALSE(ConvertPersonalInfoFile(folderText(empty)));
}

TEST(PersonalInfoConversion, AFileThatCannotBeReadStaysAndTheUserIsTold)
{
    struct Case {
        const char* fixture;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"not_a_data_file.dat", "Not a compatible data format!"},
        {"v6_bad_checksum.dat", "InitOpen has failed!"},
        {"v5_title_case.dat", "InitOpen has failed!"},
        {"v6_password.dat", "InitOpen has failed!"},
    };
    // One of the books asks for a password. The cancelled prompt makes it fail like the others and
    // keeps the test from waiting for a user.
    ScopedPromptAnswer cancel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TemporaryFolder program;
        const auto old = program.path() / "PERSINFO.DAT";
        std::filesystem::copy_file(legacy_fixtures::file(c.fixture), old);
        MessageBoxRecorder boxes;
        EXPECT_TRUE(ConvertPersonalInfoFile(folderText(program)));
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, c.message);
        EXPECT_TRUE(std::filesystem::exists(old));
    }
}

// A program folder whose store holds Acme Corp with a damaged person
// stream, beside a version-6 address book that holds another Acme Corp:
// telling the two apart needs the existing one's address, reading it fails,
// and the import stops after it has added its first persons.
class StoppingImport {
public:
    // Prepares everything in the order it needs: the store with its one person, the damage, the
    // picture of the damaged store, and then the old book.
    StoppingImport()
    {
        CPIStore::SetFolder(folderText(program));
        CPIStore store;
        // EXPECT throughout, because a constructor cannot be left by a fatal assertion; a missing
        // entry is therefore handled below with number 0.
        EXPECT_TRUE(store.Open());
        const CPIIndexRecord* acme = store.AddPerson("Acme Corp", person("Someone", "Elsewhere", true));
        EXPECT_NE(acme, nullptr);
        const std::uint16_t number = acme ? acme->GetPersonNumber() : 0;
        store.Close();
        // The store was closed first, as writeRawStream needs the file for itself. One byte is too
        // short even for the 16-bit flag that starts a person stream, while the index still lists
        // Acme Corp as before.
        writeRawStream(storeFile(), CPIStore::PersonStreamName(number), std::string(1, '\0'));
        // Taken after the damage: "as it was" means with the broken stream, which putting back the
        // store must not mend or drop.
        before = olefileStreams(storeFile());
        std::filesystem::copy_file(legacy_fixtures::file("persinfo_v6.dat"), oldBook());
    }
    std::filesystem::path storeFile() const { return program.path() / "personal.dat"; }
    std::filesystem::path oldBook() const { return program.path() / "PERSINFO.DAT"; }
    // The copy of the store that the conversion keeps beside it until it is done. While this file
    // and the old book are both there, the conversion counts as unfinished.
    std::filesystem::path journal() const { return program.path() / "personal.dat.before-import"; }

    TemporaryFolder program;
    std::string before;
};

// In the order they are shown: first the store's own report of the stream it could not read, then
// the conversion's result. Acme Corp is the first person of its store, hence "_pi1".
const char* const StoppedMessages[] = {
    "327 ,pi ,The stream \"_pi1 \" could not be serialized because of this error: 327",
    "The address book PERSINFO.DAT could not be converted completely. It has been kept as it was, and none of its "
    "entries were added.",
};

TEST(PersonalInfoConversion, AnImportThatStopsHalfWayPutsTheStoreBackBeforeItSaysSo)
{
    StoppingImport folder;
    // Each message is shown with the store already as it was.
    std::vector<std::pair<std::string, std::string>> shown;
    // The handler reads the store's file at the moment of each message and keeps both together. A
    // check after the conversion alone could not tell whether the store was put back before or
    // after the user was told.
    platform::ScopedMessageBoxHandler boxes([&](const platform::MessageBoxRequest& request) {
        shown.emplace_back(request.text, olefileStreams(folder.storeFile()));
        return platform::IDOK;
    });
    EXPECT_TRUE(ConvertPersonalInfoFile(folderText(folder.program)));
    // The store's message arises in the middle of the import, when persons have already been
    // added, yet it may be shown only after they are gone again. So it has to be held back until
    // then.
    ASSERT_EQ(shown.size(), 2u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, StoppedMessages[i]);
        EXPECT_EQ(shown[i].second, folder.before) << "the store was not back when message " << i << " came";
    }
    EXPECT_TRUE(std::filesystem::exists(folder.oldBook()));
    EXPECT_EQ(olefileStreams(folder.storeFile()), folder.before);
    EXPECT_FALSE(std::filesystem::exists(folder.journal()));
}

TEST(PersonalInfoConversionDeathTest, AProgramStoppedAtTheMessageLeavesTheStoreAsItWas)
{
    // EXPECT_EXIT runs its statement in a child process, while the folder on disk is looked at
    // afterwards by this one. _exit ends the child without destructors, so nothing is tidied up on
    // the way out, as with a killed program. Exit code 7 proves that a message came up; without
    // one the child would reach _exit(0) and the test would fail.
    StoppingImport folder;
    // The program ends while its first message is up, as when it is killed
    // there or the session ends.
    EXPECT_EXIT(
        {
            platform::ScopedMessageBoxHandler stop([](const platform::MessageBoxRequest&) -> int { ::_exit(7); });
            ConvertPersonalInfoFile(folderText(folder.program));
            ::_exit(0);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(olefileStreams(folder.storeFile()), folder.before);
    EXPECT_TRUE(std::filesystem::exists(folder.oldBook()));
}

TEST(PersonalInfoConversion, AConversionStoppedPartWayIsPutBackAndDoneOnceAtTheNextStart)
{
    // What a conversion killed in the middle leaves: the journal of the store
    // as it was (here: no store at all), the store with the first persons
    // added, and the old address book.
    for (const bool storeExisted : {false, true}) {
        SCOPED_TRACE(storeExisted ? "over an existing store" : "without a store");
        TemporaryFolder program;
        CPIStore::SetFolder(folderText(program));
        const auto storeFile = program.path() / "personal.dat";
        const auto journal = program.path() / "personal.dat.before-import";
        if (storeExisted) {
            CPIStore store;
            ASSERT_TRUE(store.Open());
            ASSERT_NE(store.AddPerson("Zorn", person("Zed Zorn", "1 Far Lane")), nullptr);
            store.Close();
            // Copied after Zorn and before Smith: the journal holds the state to go back to, and
            // the store then moves on from it.
            std::filesystem::copy_file(storeFile, journal);
        } else {
            std::ofstream(journal, std::ios::binary).flush(); // empty: there was no store
        }
        {
            CPIStore store;
            ASSERT_TRUE(store.Open());
            // The first of the book's persons, as a half-done import would have left him or her.
            // If the store were not put back first, the second import would add another Ann Smith
            // and the list would be one entry too long.
            ASSERT_NE(store.AddPerson("Smith", person("Ann Smith", "12 Oak Street")), nullptr);
            store.Close();
        }
        // The old book is still there, which is what marks the journal as that of an unfinished
        // conversion.
        std::filesystem::copy_file(legacy_fixtures::file("persinfo_v6.dat"), program.path() / "PERSINFO.DAT");

        MessageBoxRecorder boxes;
        EXPECT_TRUE(ConvertPersonalInfoFile(folderText(program)));
        // Putting back and converting again happen without a word to the user.
        EXPECT_TRUE(boxes.requests().empty());
        EXPECT_FALSE(std::filesystem::exists(program.path() / "PERSINFO.DAT"));
        EXPECT_FALSE(std::filesystem::exists(journal));
        CPIStore store;
        ASSERT_TRUE(store.Open());
        std::vector<std::string> names;
        for (const auto& record : store.GetIndex()->records())
            names.push_back(record->GetListName());
        store.Close();
        std::vector<std::string> wanted;
        // Zorn was in the store before the conversion and must survive the putting back; the
        // descending order places it before the Smiths.
        if (storeExisted)
            wanted.push_back("Zorn");
        for (const ExpectedPerson& p : ImportedPersons)
            wanted.push_back(p.listName);
        EXPECT_EQ(names, wanted);
    }
}

TEST(PersonalInfoConversion, AJournalLeftAfterACompletedConversionOnlyGoes)
{
    // The old book was deleted, then the program stopped before the journal
    // went: the store holds the finished conversion and stays as it is.
    TemporaryFolder program;
    CPIStore::SetFolder(folderText(program));
    {
        CPIStore store;
        ASSERT_TRUE(store.Open());
        // Stands for a converted entry. Its presence at the end shows that the store was left
        // alone.
        ASSERT_NE(store.AddPerson("Brown", person("Bo Brown", "1 Elm")), nullptr);
        store.Close();
    }
    const auto storeFile = program.path() / "personal.dat";
    const std::string converted = olefileStreams(storeFile);
    const auto journal = program.path() / "personal.dat.before-import";
    // An empty journal means that there was no store before, so applying it would remove the
    // finished store. Without an old book to convert again the entries would be lost, which is why
    // the journal is only deleted.
    std::ofstream(journal, std::ios::binary).flush();
    // False, because no old book was found; the journal alone does not count as one.
    EXPECT_FALSE(ConvertPersonalInfoFile(folderText(program)));
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(olefileStreams(storeFile), converted);
}

} // namespace
