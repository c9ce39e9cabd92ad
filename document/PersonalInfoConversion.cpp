// Converting "PERSINFO.DAT" into the address store.
#include "document/PersonalInfoConversion.h"

#include "document/CLegacyFile.h"
#include "document/CLegacyFileV5.h"
#include "document/CPIStore.h"
#include "model/ErrorReporter.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/PathLookup.h"

#include <filesystem>
#include <system_error>

namespace {

const char* const OpenFailedText = "InitOpen has failed!";
const char* const NotCompatibleText = "Not a compatible data format!";
const char* const KeptText =
    "The address book PERSINFO.DAT could not be converted completely. It has been kept as it was, and none of its "
    "entries were added.";

// The store file as it was before the import, to be put back when the
// import does not complete.
class StoreBackup {
public:
  explicit StoreBackup(std::filesystem::path store) : m_store(std::move(store)) {
    m_backup = m_store;
    m_backup += ".before-import";
    std::error_code error;
    m_existed = std::filesystem::exists(m_store, error);
    if (m_existed)
      m_saved = std::filesystem::copy_file(m_store, m_backup, std::filesystem::copy_options::overwrite_existing, error);
  }
  ~StoreBackup() {
    std::error_code ignored;
    std::filesystem::remove(m_backup, ignored);
  }
  // Whether the store can be put back should the import fail.
  bool ready() const { return !m_existed || m_saved; }
  void restore() {
    std::error_code ignored;
    if (m_existed)
      std::filesystem::rename(m_backup, m_store, ignored);
    else
      std::filesystem::remove(m_store, ignored);
  }

private:
  std::filesystem::path m_store;
  std::filesystem::path m_backup;
  bool m_existed = false;
  bool m_saved = false;
};

enum class Outcome { NotRead, Incomplete, Imported };

template <typename Import>
Outcome importWithBackup(Import&& import) {
  StoreBackup backup(CPIStore::GetPath());
  if (!backup.ready())
    return Outcome::Incomplete;
  if (import())
    return Outcome::Imported;
  backup.restore();
  return Outcome::Incomplete;
}

Outcome convert(const std::filesystem::path& file) {
  if (IsLegacyFileV6(file) || IsLegacyFileV7(file)) {
    CLegacyFile reader;
    if (!reader.Open(file, 0x0600) && !reader.Open(file, 0x0602)) {
      ShowErrorText(OpenFailedText);
      return Outcome::NotRead;
    }
    return importWithBackup([&] { return CPIStore().ImportFromLegacyFile(reader); });
  }
  if (IsLegacyFileV5(file)) {
    CLegacyFileV5 reader;
    if (!reader.Open(file)) {
      ShowErrorText(OpenFailedText);
      return Outcome::NotRead;
    }
    return importWithBackup([&] { return CPIStore().ImportFromLegacyFileV5(reader); });
  }
  ShowErrorText(NotCompatibleText);
  return Outcome::NotRead;
}

} // namespace

bool ConvertPersonalInfoFile(const std::string& programFolder) {
  const std::filesystem::path folder = platform::nativePath(programFolder);
  const std::optional<std::filesystem::path> file = platform::resolvePath(PersonalInfoFileName, folder);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error))
    return false;
  CPIStore::SetFolder(programFolder);
  switch (convert(*file)) {
  case Outcome::Imported:
    platform::setReadOnly(*file, false);
    platform::removeFile(*file);
    break;
  case Outcome::Incomplete:
    ShowErrorText(KeptText);
    break;
  case Outcome::NotRead: // the user has been told; the file stays
    break;
  }
  return true;
}
