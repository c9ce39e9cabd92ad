// The address store: the names, addresses and telephone numbers of persons
// and businesses, kept in the compound file "personal.dat" of the program
// folder as the index stream "_pi_index" and one stream per person, "_pi"
// followed by the person number in base 35 ("_pi1", "_piy", "_pi10").
//
// A CPIStore carries no data of its own: every object works on the one
// store of the program, which Open and Close share by a use count, so that
// nested callers use one open file. Every change writes the index (and the
// person's stream) to the file at once; there is no separate save.
//
// The index is kept in descending order of list names under the collation
// of ListNameCollation.h.
#pragma once

#include "document/CPIIndex.h"
#include "document/CPIRecord.h"
#include "document/PersonList.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CLegacyFile;
class CLegacyFileV5;

class CPIStore {
public:
    static constexpr const char* FileName = "personal.dat";
    static constexpr const char* IndexStreamName = "_pi_index";
    // A list name of this length or more never gets a suffix.
    static constexpr std::size_t LongestSuffixedName = 40;

    // The stream name of a person: "_pi" and the number in base 35.
    static std::string PersonStreamName(std::uint16_t personNumber);

    // The store file becomes "personal.dat" in that folder (Windows-1252 text,
    // with or without a closing separator).
    static void SetFolder(const std::string& folder);
    // The folder the store of a program in that folder lives in: the program
    // folder, or, when that is read-only, the user's configuration folder,
    // which then starts with a copy of the program folder's store.
    static std::string FolderFor(const std::string& programFolder);
    static std::filesystem::path GetPath();

    // Starts one use; the first loads the index (creating the file with an
    // empty index when there is none). FALSE, with everything closed, when
    // that fails.
    bool Open();
    // Ends one use; the last (or one too many) closes the file.
    void Close();

    // Adds a person (see the .cpp for the rules of list names) and returns
    // its index entry, or null when the index or the person cannot be
    // written, or when no person number is left. The store must be open.
    CPIIndexRecord* AddPerson(const std::string& listName, const CPIRecord& record);
    // Puts a new entry with the record in place of the entry `oldNumber`: the
    // new entry and its stream reach the file before the old entry goes, so
    // a failure between them loses nothing. The new entry (its new number),
    // or null when the old one is not there or a write failed (the store is
    // then closed). The store must be open.
    CPIIndexRecord* ReplacePerson(std::uint16_t oldNumber, const std::string& listName, const CPIRecord& record);
    bool ReadPerson(std::uint16_t personNumber, CPIRecord& record);
    bool WritePerson(std::uint16_t personNumber, const CPIRecord& record);
    // Removes the person's entry and stream; FALSE only when the store
    // cannot be opened.
    bool DeletePerson(std::uint16_t personNumber);
    // The first entry with that number; null when none. The store must be
    // open.
    CPIIndexRecord* FindPerson(std::uint16_t personNumber);

    bool FillListBox(PersonList& list);
    bool FillComboBox(PersonList& list);
    bool FillStringList(std::vector<std::string>& names, std::vector<std::uint16_t>& numbers);
    bool AddToListBox(PersonList& list, const std::string& listName, const CPIRecord& record);
    bool AddToComboBox(PersonList& list, const std::string& listName, const CPIRecord& record);
    bool AddToStringList(std::vector<std::string>& names, const std::string& listName, const CPIRecord& record);

    // Add the persons of an older address book (records 1000 to 1099 of an
    // opened reader). TRUE when the store opened, every person record found
    // was added and every write reached the file.
    bool ImportFromLegacyFile(CLegacyFile& reader);
    bool ImportFromLegacyFileV5(CLegacyFileV5& reader);

    // The state shared by every CPIStore.
    bool IsOpen() const;
    int GetUseCount() const;
    const CPIIndex* GetIndex() const;

private:
    // Enters a new index record for the person in the loaded index (the list
    // name rules of AddPerson; `ignored` is no namesake) and gives the record
    // as it is to be stored.
    CPIIndexRecord* InsertEntry(const std::string& listName, const CPIRecord& record, const CPIIndexRecord* ignored,
                                CPIRecord& person);
};
