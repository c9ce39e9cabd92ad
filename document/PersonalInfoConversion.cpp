// Converting "PERSINFO.DAT" into the address store.
//
// The store is changed person by person while the import runs, so before it
// starts the store file is copied aside ("personal.dat.before-import"). That
// copy is the import's journal: it stays exactly as long as the outcome is
// open. An import that does not complete puts it back before the user hears
// of anything (so a program stopped at a message leaves the store as it
// was), and a start-up that finds the copy beside the old address book
// knows that the last import was stopped part-way and puts it back too,
// before the persons are imported again. A store that did not exist is
// journalled as an empty copy.
#include "document/PersonalInfoConversion.h"

#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/CPIStore.h"
#include "model/ErrorReporter.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace {

const char* const OpenFailedText = "InitOpen has failed!";
const char* const NotCompatibleText = "Not a compatible data format!";
const char* const KeptText =
    "The address book PERSINFO.DAT could not be converted completely. It has been kept as it was, and none of its "
    "entries were added.";

std::filesystem::path journalOf(const std::filesystem::path& store)
{
    std::filesystem::path journal = store;
    journal += ".before-import";
    return journal;
}

std::filesystem::path unfinishedJournalOf(const std::filesystem::path& store)
{
    std::filesystem::path partial = journalOf(store);
    partial += ".partial";
    return partial;
}

// Puts the journalled store back and ends the journal; false when that
// cannot be done (the journal then stays for the next start-up).
bool putStoreBack(const std::filesystem::path& store)
{
    const std::filesystem::path journal = journalOf(store);
    std::error_code error;
    const auto size = std::filesystem::file_size(journal, error);
    if (error)
        return false;
    if (size == 0) { // there was no store
        std::filesystem::remove(store, error);
        if (error)
            return false;
        return std::filesystem::remove(journal, error) && !error;
    }
    std::filesystem::rename(journal, store, error);
    return !error;
}

// Starts the journal; false when the store cannot be copied aside, in which
// case the import must not begin.
bool startJournal(const std::filesystem::path& store)
{
    const std::filesystem::path journal = journalOf(store);
    const std::filesystem::path partial = unfinishedJournalOf(store);
    std::error_code error;
    if (std::filesystem::exists(store, error)) {
        // Copied under another name first: a copy cut short never passes for
        // the journal.
        if (!std::filesystem::copy_file(store, partial, std::filesystem::copy_options::overwrite_existing, error))
            return false;
    } else {
        // An empty journal stands for "no store".
        std::ofstream empty(partial, std::ios::binary | std::ios::trunc);
        if (!empty)
            return false;
    }
    std::filesystem::rename(partial, journal, error);
    return !error;
}

void endJournal(const std::filesystem::path& store)
{
    std::error_code ignored;
    std::filesystem::remove(journalOf(store), ignored);
}

// What a journal left by an earlier start-up means: beside the old address
// book, an import that was stopped part-way (its store is put back); without
// it, an import that completed but was stopped before the journal went.
void settleEarlierImport(const std::filesystem::path& store, bool oldBookThere)
{
    std::error_code ignored;
    std::filesystem::remove(unfinishedJournalOf(store), ignored);
    if (!std::filesystem::exists(journalOf(store), ignored))
        return;
    if (oldBookThere)
        putStoreBack(store);
    else
        endJournal(store);
}

// Holds back the messages of the import (the store's failure reports) so
// that the store is put back before the user sees any of them; each is
// answered with its default button meanwhile, which is the only answer an
// OK box has.
class HeldMessages {
public:
    HeldMessages()
        : m_previous(platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
              m_held.push_back(request);
              return platform::defaultMessageBoxResult(request.style);
          }))
    {}
    ~HeldMessages() { release(); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    // Shows the held messages, in their order, as they would have been shown.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        platform::setMessageBoxHandler(std::move(m_previous));
        for (const platform::MessageBoxRequest& request : m_held)
            platform::showMessageBox(request.text, request.caption, request.style);
        m_held.clear();
    }

private:
    platform::MessageBoxHandler m_previous;
    std::vector<platform::MessageBoxRequest> m_held;
    bool m_released = false;
};

enum class Outcome { NotRead, Incomplete, Imported };

// Runs the import under the journal. On success the old address book is
// deleted before the journal ends; an import that fails, or whose old book
// cannot be deleted (the next start-up would add its persons again), puts
// the store back.
template <typename Import>
Outcome importUnderJournal(const std::filesystem::path& oldBook, Import&& import)
{
    const std::filesystem::path store = CPIStore::GetPath();
    if (!startJournal(store))
        return Outcome::Incomplete;
    HeldMessages messages;
    bool imported = import();
    if (imported) {
        platform::setReadOnly(oldBook, false);
        imported = platform::removeFile(oldBook);
    }
    if (imported)
        endJournal(store);
    else
        putStoreBack(store);
    messages.release();
    return imported ? Outcome::Imported : Outcome::Incomplete;
}

Outcome convert(const std::filesystem::path& file)
{
    if (IsLegacyFileV6(file) || IsLegacyFileV7(file)) {
        CLegacyFile reader;
        if (!reader.Open(file, 0x0600) && !reader.Open(file, 0x0602)) {
            ShowErrorText(OpenFailedText);
            return Outcome::NotRead;
        }
        return importUnderJournal(file, [&] { return CPIStore().ImportFromLegacyFile(reader); });
    }
    if (IsLegacyFileV5(file)) {
        CLegacyFileV5 reader;
        if (!reader.Open(file)) {
            ShowErrorText(OpenFailedText);
            return Outcome::NotRead;
        }
        return importUnderJournal(file, [&] { return CPIStore().ImportFromLegacyFileV5(reader); });
    }
    ShowErrorText(NotCompatibleText);
    return Outcome::NotRead;
}

} // namespace

bool ConvertPersonalInfoFile(const std::string& programFolder)
{
    const std::filesystem::path folder = platform::nativePath(programFolder);
    const std::optional<std::filesystem::path> file = platform::resolvePath(PersonalInfoFileName, folder);
    std::error_code error;
    const bool oldBookThere = file && std::filesystem::is_regular_file(*file, error);
    const std::string storeFolder = CPIStore::FolderFor(programFolder);
    settleEarlierImport(platform::nativePath(storeFolder) / CPIStore::FileName, oldBookThere);
    if (!oldBookThere)
        return false;
    CPIStore::SetFolder(storeFolder);
    if (convert(*file) == Outcome::Incomplete)
        ShowErrorText(KeptText);
    return true;
}
