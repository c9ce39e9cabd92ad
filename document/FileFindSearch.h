// The search of File Find: which saved documents in a folder, or in a tree
// of folders, have summary information that matches the criteria. A file
// matches when it fits the file-name pattern, is a compound file with a
// readable document header and summary information, and each criterion
// that is not empty equals the whole of its property (author, title,
// subject, keywords), with or without regard to case.
//
// The walk goes through real folders as they are named on the file system
// (nothing is upper- or lower-cased on the way, so a case-sensitive file
// system finds every file again). It never enters a hidden folder; a
// folder it cannot read, and one it reaches again (a symbolic link that
// leads back up the tree, or a second link to a folder already searched),
// are skipped and counted instead of stopping the walk or looping for
// ever.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct FileFindCriteria {
    std::string pattern = "*.HLX";
    std::string author;
    std::string subject;
    std::string title;
    std::string keywords;
    bool matchCase = false;
    bool subfolders = false;
};

class FileFindSearch {
public:
    explicit FileFindSearch(FileFindCriteria criteria) : m_criteria(std::move(criteria)) {}

    // TRUE when the criterion is empty, or equals the whole value (with
    // case when matchCase is set).
    static bool FieldMatches(bool matchCase, const std::string& criterion, const std::string& value);
    // A pattern the file-name box takes: not empty, at most 12 characters,
    // none of blank, "#", "%", ";", "/" and "\".
    static bool IsValidFileName(const std::string& text);

    bool FileMatches(const std::filesystem::path& path) const;
    // The names of the folder's files that fit the pattern and match, in
    // name order; names starting with "~", hidden files and folders are
    // left out.
    std::vector<std::string> MatchingFiles(const std::filesystem::path& folder) const;
    // Whether the folder holds at least one such file (the search stops at
    // the first).
    bool HoldsMatch(const std::filesystem::path& folder) const;

    struct WalkResult {
        // The folders that hold a match, in the order walked.
        std::vector<std::filesystem::path> folders;
        // Folders that could not be read, or were reached again.
        std::size_t skipped = 0;
    };
    // Searches the folder, and below it when the criteria say so;
    // `visiting` is told of each folder before it is searched.
    WalkResult Walk(const std::filesystem::path& start,
                    const std::function<void(const std::filesystem::path&)>& visiting = {}) const;

    const FileFindCriteria& criteria() const { return m_criteria; }

private:
    // The folder's ordinary files that fit the pattern, in name order; false
    // when the folder cannot be read.
    bool CandidateFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files) const;
    std::vector<std::filesystem::path>
    CandidatesAmong(const std::vector<std::filesystem::directory_entry>& entries) const;

    FileFindCriteria m_criteria;
};
