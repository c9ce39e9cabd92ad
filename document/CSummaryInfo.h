// The summary information of a document: the standard summary-information
// property set (one section, format id F29F85E0-4FF9-1068-AB91-08002B27B3D9)
// in the stream "\005SummaryInformation", so that other programs and File
// Find can show a document's title, subject, author and keywords without
// opening it. Properties 20 to 24 of the same section hold the program's
// own safekeeping and copies notes.
#pragma once

#include "model/CPropSetStream.h"
#include "platform/storage/Storage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CSummaryInfo {
public:
    static const std::string StreamName; // "\005SummaryInformation"
    static const FormatId SummaryFormatId;

    enum PropertyId : std::uint32_t {
        CodePage = 1,
        Title = 2,
        Subject = 3,
        Author = 4,
        Keywords = 5,
        Comments = 6,
        Template = 7,
        LastAuthor = 8,
        RevisionNumber = 9,
        EditTime = 10,
        LastPrinted = 11,
        Created = 12,
        LastSaved = 13,
        PageCount = 14,
        WordCount = 15,
        CharCount = 16,
        AppName = 18,
        Security = 19,
        Extra1 = 20, // date signed
        Extra2 = 21, // where the signed document is
        Extra3 = 22, // review plan
        Extra4 = 23, // where my copies are
        Extra5 = 24, // to whom copies were given
    };

    // The set with its one section and the start values: code page 1252,
    // empty texts, revision "0", zero times and counts, no 20-24.
    CSummaryInfo();

    // Creates the stream and writes the set. False when the stream cannot
    // be created or the set cannot be written. The storage is not committed
    // here: the document commits its root once, when the whole save has
    // succeeded.
    bool WriteToStorage(platform::Storage& storage);
    // Reads the stream's set in place of the one in memory; a set without
    // the summary section gets an empty one. False, with the set in memory
    // unchanged, when the stream is absent or the set cannot be read.
    bool ReadFromStorage(platform::Storage& storage);

    void SetTitle(const std::string& text) { setText(Title, text); }
    std::string GetTitle() const { return text(Title); }
    void SetSubject(const std::string& text) { setText(Subject, text); }
    std::string GetSubject() const { return text(Subject); }
    void SetAuthor(const std::string& text) { setText(Author, text); }
    std::string GetAuthor() const { return text(Author); }
    void SetKeywords(const std::string& text) { setText(Keywords, text); }
    std::string GetKeywords() const { return text(Keywords); }
    void SetComments(const std::string& text) { setText(Comments, text); }
    std::string GetComments() const { return text(Comments); }
    void SetTemplate(const std::string& text) { setText(Template, text); }
    std::string GetTemplate() const { return text(Template); }
    void SetLastAuthor(const std::string& text) { setText(LastAuthor, text); }
    std::string GetLastAuthor() const { return text(LastAuthor); }
    void SetAppName(const std::string& text) { setText(AppName, text); }
    std::string GetAppName() const { return text(AppName); }
    void SetExtra1(const std::string& text) { setText(Extra1, text); }
    std::string GetExtra1() const { return text(Extra1); }
    void SetExtra2(const std::string& text) { setText(Extra2, text); }
    std::string GetExtra2() const { return text(Extra2); }
    void SetExtra3(const std::string& text) { setText(Extra3, text); }
    std::string GetExtra3() const { return text(Extra3); }
    void SetExtra4(const std::string& text) { setText(Extra4, text); }
    std::string GetExtra4() const { return text(Extra4); }
    void SetExtra5(const std::string& text) { setText(Extra5, text); }
    std::string GetExtra5() const { return text(Extra5); }

    // Offered for completeness; nothing in the program updates these.
    void IncrementRevision();
    std::string GetRevision() const { return text(RevisionNumber); }
    void StartEditTime();
    void AddEditTime();
    std::string GetEditTimeText() const;
    void SetLastPrinted() { setFileTime(LastPrinted, nowFileTime()); }
    void SetCreateTime() { setFileTime(Created, nowFileTime()); }
    void SetLastSaved() { setFileTime(LastSaved, nowFileTime()); }
    std::string GetLastPrintedText() const { return fileTimeText(LastPrinted); }
    std::string GetCreateTimeText() const { return fileTimeText(Created); }
    std::string GetLastSavedText() const { return fileTimeText(LastSaved); }
    void SetPageCount(std::uint32_t count) { setLong(PageCount, count); }
    void SetWordCount(std::uint32_t count) { setLong(WordCount, count); }
    void SetCharCount(std::uint32_t count) { setLong(CharCount, count); }
    void SetSecurity(std::uint32_t value) { setLong(Security, value); }
    std::string GetPageCount() const { return longText(PageCount); }
    std::string GetWordCount() const { return longText(WordCount); }
    std::string GetCharCount() const { return longText(CharCount); }
    std::string GetSecurity() const { return longText(Security); }

    // The current time as a file time (100 ns since 1 January 1601).
    static std::uint64_t nowFileTime();

    const CPropSetStream& propertySet() const { return *m_set; }
    bool hasProperty(std::uint32_t id) const;

private:
    void setText(std::uint32_t id, const std::string& text);
    std::string text(std::uint32_t id) const;
    void setLong(std::uint32_t id, std::uint32_t value);
    std::string longText(std::uint32_t id) const;
    void setFileTime(std::uint32_t id, std::uint64_t time);
    std::uint64_t fileTime(std::uint32_t id) const;
    // A number of `width` bytes stored little-endian with that type.
    void setFixedWidth(std::uint32_t id, std::uint32_t type, std::uint64_t value, int width);
    // The number a property of that type holds in its first `width` bytes;
    // nothing when it is missing, of another type or shorter.
    std::optional<std::uint64_t> fixedWidth(std::uint32_t id, std::uint32_t type, int width) const;
    std::string fileTimeText(std::uint32_t id) const;

    std::unique_ptr<CPropSetStream> m_set;
    CPropSetSection* m_section = nullptr;
    std::uint64_t m_editStart = 0;
};
