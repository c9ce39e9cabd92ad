// Registering a program's document type with the desktop, the way file
// managers on Linux learn which program opens a file: a desktop entry for
// the program (its name, the command that opens a file, the types it
// opens) and a shared-mime-info type for the documents (a name, the file
// extension and the bytes a document starts with), both in the user's data
// folder ($XDG_DATA_HOME, by default ~/.local/share). The desktop's caches
// are then brought up to date with update-mime-database and
// update-desktop-database when those programs are installed.
//
// The program's path goes into the command quoted, so that blanks, quotes,
// dollar signs, backslashes or percent signs in a folder name cannot split
// or change the command; a path that cannot be written into the entry at
// all (a control character, bytes that are not UTF-8, a relative path) is
// refused, and nothing is registered. Files are only rewritten when their
// text changed, each atomically (written beside, then renamed), and the
// caches are only rebuilt after a change or when they are missing, so a
// program that registers at every start costs nothing after the first.
//
// This is not the registration database (Registry.h), which keeps the
// program's own keys; it knows nothing of any particular program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileTypeRegistration {
    // The desktop entry's file name without ".desktop" ("homelex").
    std::string applicationId;
    std::string applicationName; // "Homelex"
    std::string genericName; // may be empty
    std::string comment; // may be empty
    std::vector<std::string> categories; // main categories of the menus ("Office")
    std::filesystem::path program; // absolute
    // The document type.
    std::string mimeType; // "application/x-homelex-document"
    std::string typeComment; // what file managers call the type
    std::string extension; // with its dot: ".hlx"
    std::string parentType; // a broader type the files also are; may be empty
    std::string magic; // the bytes every document starts with; may be empty
};

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path userDataFolder();
// The data folder the registration writes into: $HOMELEX_DESKTOP_DIR when
// it is an absolute path (tests keep their registrations there), else the
// user's data folder.
std::filesystem::path desktopDataFolder();

// Where the two files go below the data folder.
std::filesystem::path desktopEntryPath(const FileTypeRegistration& registration);
std::filesystem::path mimePackagePath(const FileTypeRegistration& registration);

// The desktop entry's command for the program with one file: the quoted
// path and %f. nullopt when the path cannot be written into an entry.
std::optional<std::string> desktopExecValue(const std::filesystem::path& program);

// The texts of the two files; nullopt when the program's path cannot be
// written into the entry.
std::optional<std::string> desktopEntryText(const FileTypeRegistration& registration);
std::string mimePackageText(const FileTypeRegistration& registration);

struct FileTypeRegistrationResult {
    bool registered = false; // both files hold the registration
    bool filesChanged = false; // a file was written (or rewritten)
    bool cachesUpdated = false; // the cache programs ran (those installed)
    std::string problem; // why registration failed
};

// Writes what differs and updates the caches after a change or when they
// are missing.
FileTypeRegistrationResult registerFileType(const FileTypeRegistration& registration);

} // namespace platform
