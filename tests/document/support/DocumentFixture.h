// The stage on which document tests run: a program folder of their own
// with a "CSI" folder of templates made by the template builder, a shell
// and a view that record what the document asks of them, and message
// boxes that a test answers.
#pragma once

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace doctest_support {

// Field ids of the sample template.
namespace SampleField {
inline constexpr std::uint32_t Name = 100; // text, default "Jane Doe"
inline constexpr std::uint32_t Signed = 101; // date, default "today"
inline constexpr std::uint32_t Amount = 102; // amount, default "12.5"
inline constexpr std::uint32_t Born = 103; // date, default "1/1/1960": no start value
inline constexpr std::uint32_t Note = 104; // text, no default
inline constexpr std::uint32_t OptionA = 110; // option ring A-B-C, value formats 1, 0, 0
inline constexpr std::uint32_t OptionB = 111;
inline constexpr std::uint32_t OptionC = 112;
inline constexpr std::uint32_t Children = 120; // repeating group, value format 0
inline constexpr std::uint32_t ChildName = 121; // member text, default "child"
inline constexpr std::uint32_t ChildShare = 122; // member amount, default "3"
inline constexpr std::uint32_t ChildBorn = 123; // member date, default "1/2/2000"
inline constexpr std::uint32_t Checked = 130; // check box (kind 9), value format 0
inline constexpr std::uint32_t Hidden = 131; // kind 13 without range
} // namespace SampleField

// The program folder of this test program (set up once, before anything
// asks for the program folder) and its "CSI" folder.
std::filesystem::path programFolder();
std::filesystem::path csiFolder();

// Writes the sample template "<name>.CSI" (title "Simple Will" unless
// given) into the CSI folder; returns its path.
std::filesystem::path writeSampleTemplate(const std::string& name = "WILL", const std::string& title = "Simple Will");
// A template with no fields at all.
std::filesystem::path writeEmptyTemplate(const std::string& name);

class RecordingShell : public DocumentShell {
public:
    RecordingShell() { setDocumentShell(this); }
    ~RecordingShell() override { setDocumentShell(nullptr); }

    void SetEditMode(std::uint16_t mode) override { editMode = mode; }
    std::uint16_t GetEditMode() const override { return editMode; }
    void PostToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t) override
    {
        posted.emplace_back(message, wParam);
    }
    void UpdateMainWindow() override {}
    void ShowMainScreenAgain() override { posted.emplace_back(0x700u, 1u); }
    int RunNewDocumentDialog(std::string& path) override
    {
        ++newDialogs;
        if (newDialogResult == 1)
            path = newDialogPath;
        return newDialogResult;
    }
    bool RunPrintInterviewNotice() override { return false; }
    void RunConversionNotice() override { ++conversionNotices; }
    std::string ApplicationTitle() const override { return "Homelex"; }

    std::vector<unsigned> messages() const
    {
        std::vector<unsigned> out;
        for (const auto& p : posted)
            out.push_back(p.first);
        return out;
    }

    std::uint16_t editMode = 0;
    std::vector<std::pair<unsigned, std::uintptr_t>> posted;
    std::string newDialogPath;
    int newDialogResult = 1;
    int newDialogs = 0;
    int conversionNotices = 0;
};

class RecordingView : public DocumentView {
public:
    void ResetDocumentState() override
    {
        ++resets;
        layoutState = 5;
    }
    void SetLayoutBuilt(bool built) override { layoutBuilt = built; }
    std::uint16_t GetLayoutState() const override { return layoutState; }
    bool HasLayout() const override { return hasLayout; }
    void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex) override
    {
        changed.emplace_back(field, repeatIndex);
    }
    void AnswerUpdated(std::uint16_t repeatIndex, const CcsiField* field) override
    {
        updates.emplace_back(field, repeatIndex);
    }
    void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex) override
    {
        removedRepeats.emplace_back(fieldId, repeatIndex);
    }
    void SerializeCyclicEditorStream(platform::Storage& root, bool loading) override;
    void ClearRepeatTables() override
    {
        repeatIndexes.clear();
        repeatCounts.clear();
        tablesValid = true;
    }
    void SetRepeatIndex(const CcsiSection* section, std::uint16_t index) override
    {
        repeatIndexes.emplace_back(section, index);
    }
    void AppendRepeatCount(std::uint16_t count) override { repeatCounts.push_back(count); }
    void Invalidate() override { ++paints; }
    void CheckSpelling() override {}
    void RunFindDialog() override {}
    void SearchAgain() override {}
    bool HasLastSearch() const override { return false; }
    int ClientWidth() const override { return 600; }

    int resets = 0;
    bool layoutBuilt = true;
    std::uint16_t layoutState = 1;
    bool hasLayout = true;
    std::vector<std::pair<const CcsiField*, std::uint16_t>> changed;
    std::vector<std::pair<const CcsiField*, std::uint16_t>> updates;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> removedRepeats;
    bool tablesValid = false;
    std::vector<std::pair<const CcsiSection*, std::uint16_t>> repeatIndexes;
    std::vector<std::uint16_t> repeatCounts;
    int paints = 0;
    int cyclicReads = 0;
    int cyclicWrites = 0;
};

// Makes the empty document (the first New of a run), then a new document
// from the template at `templatePath` through the New Document dialog.
bool newDocumentFrom(CHomelexDoc& document, RecordingShell& shell, const std::filesystem::path& templatePath);

} // namespace doctest_support
