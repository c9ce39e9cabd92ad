// A tree of 1,000 saved documents for File Find: 20 folders of 25
// documents, each with a subfolder "deep" of 25 more, their summary
// information naming one of seven authors and one of eleven titles. Among
// them the things a search must step past: a symbolic link that leads back
// to the top (a loop), a folder nobody may read (with documents inside), a
// hidden folder, a document whose name starts with "~", a template (a
// compound file without a document header) and a text file named like a
// document. The File Find test checks its matches against what this tree
// says it holds; the benchmark times the search over it.
//
// The unreadable folder only keeps root out while a PermissionsApply of
// tests/support/FilePermissions.h lives.
#pragma once

#include "document/CHeaderInfo.h"
#include "document/CSummaryInfo.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

class ThousandDocuments {
public:
    static constexpr int FolderCount = 20;
    static constexpr int DocumentsPerFolder = 25; // and as many in its "deep"
    static constexpr std::array<const char*, 7> Authors = {"Ann Smith", "Bob Jones",  "Carla Diaz", "Dan Ode",
                                                           "Eve Moss",  "Frank Hale", "Smithson"};
    static constexpr std::array<const char*, 11> Titles = {
        "Last Will",    "Promissory Note", "Bill of Sale", "Lease", "Power of Attorney", "Receipt", "Demand Letter",
        "Guardianship", "Living Trust",    "Agreement",    "Waiver"};

    // name tells the trees of the test programs apart.
    explicit ThousandDocuments(const std::string& name)
        : m_root(std::filesystem::temp_directory_path() / ("homelex-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::remove_all(m_seeds);
        int number = 0;
        for (int f = 0; f < FolderCount; ++f) {
            char folderName[16];
            std::snprintf(folderName, sizeof folderName, "f%02d", f);
            const std::filesystem::path folder = m_root / folderName;
            for (const std::filesystem::path& place : {folder, folder / "deep"}) {
                std::filesystem::create_directories(place);
                for (int d = 0; d < DocumentsPerFolder; ++d, ++number) {
                    // Extensions in both cases: the pattern *.HLX finds
                    // either, and each is found under its own spelling.
                    char fileName[32];
                    std::snprintf(fileName, sizeof fileName, number % 2 ? "Doc%04d.hlx" : "Doc%04d.HLX", number);
                    writeDocument(place / fileName, number);
                }
            }
        }
        // A link back to the top, below the top.
        std::filesystem::create_directory_symlink(m_root, m_root / "f03" / "loop");
        // A folder nobody may read, and a hidden one: their documents are
        // not found.
        std::filesystem::create_directories(m_root / "locked");
        std::filesystem::create_directories(m_root / ".hidden");
        for (int d = 0; d < 5; ++d) {
            writeDocument(m_root / "locked" / ("Locked" + std::to_string(d) + ".hlx"), 0);
            writeDocument(m_root / ".hidden" / ("Hidden" + std::to_string(d) + ".hlx"), 0);
        }
        std::filesystem::permissions(m_root / "locked", std::filesystem::perms::none);
        writeDocument(m_root / "f00" / "~Doc0000.hlx", 0);
        std::ofstream(m_root / "f01" / "Notes.hlx") << "not a document";
        std::shared_ptr<platform::Storage> storage;
        platform::CompoundFile::create(m_root / "f02" / "TEMPLATE.HLX",
                                       platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                           | platform::StorageMode::ShareExclusive,
                                       storage);
        if (storage)
            storage->commit();
    }
    ~ThousandDocuments()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_root / "locked", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_root, ignored);
        std::filesystem::remove_all(m_seeds, ignored);
    }
    ThousandDocuments(const ThousandDocuments&) = delete;
    ThousandDocuments& operator=(const ThousandDocuments&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    // The documents that the tree holds where a search can find them, with
    // that author or that title.
    const std::set<std::filesystem::path>& withAuthor(const std::string& author) const { return m_byAuthor.at(author); }
    const std::set<std::filesystem::path>& withTitle(const std::string& title) const { return m_byTitle.at(title); }

private:
    // Each document is a copy of one of the 77 kinds (author and title): a
    // save makes sure of its file on the disk, which for 1,000 files takes
    // longer than the search they are made for.
    void writeDocument(const std::filesystem::path& path, int number)
    {
        const std::size_t author = static_cast<std::size_t>(number) % Authors.size();
        const std::size_t title = static_cast<std::size_t>(number) % Titles.size();
        const std::filesystem::path seed =
            m_seeds / ("kind" + std::to_string(author) + "-" + std::to_string(title) + ".hlx");
        if (!std::filesystem::exists(seed))
            writeSeed(seed, Authors[author], Titles[title]);
        std::filesystem::copy_file(seed, path, std::filesystem::copy_options::overwrite_existing);
        const std::string name = path.filename().string();
        const std::string parent = path.parent_path().filename().string();
        if (name.front() != '~' && parent != "locked" && parent != ".hidden") {
            m_byAuthor[Authors[author]].insert(path);
            m_byTitle[Titles[title]].insert(path);
        }
    }

    static void writeSeed(const std::filesystem::path& path, const std::string& author, const std::string& title)
    {
        std::filesystem::create_directories(path.parent_path());
        std::shared_ptr<platform::Storage> storage;
        if (!platform::isSuccess(platform::CompoundFile::create(path,
                                                                platform::StorageMode::Create
                                                                    | platform::StorageMode::ReadWrite
                                                                    | platform::StorageMode::ShareExclusive,
                                                                storage)))
            throw std::runtime_error("cannot write " + path.string());
        CHeaderInfo header;
        header.SetFormatWord2(1);
        header.SetDocTitle(title);
        header.WriteStream(*storage);
        CSummaryInfo summary;
        summary.SetAuthor(author);
        summary.SetTitle(title);
        summary.WriteToStorage(*storage);
        storage->commit();
    }

    std::filesystem::path m_root;
    std::filesystem::path m_seeds = m_root.string() + "-kinds";
    std::map<std::string, std::set<std::filesystem::path>> m_byAuthor;
    std::map<std::string, std::set<std::filesystem::path>> m_byTitle;
};
