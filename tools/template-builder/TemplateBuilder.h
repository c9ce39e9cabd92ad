// Builds a template in memory with the model's own classes and writes it
// as a ".CSI" compound file with the model's own stream writers. Test
// fixtures, the fuzz seeds and the sample templates are made with it.
//
// Styles and default texts are shared through the root's pools exactly as
// a loaded template shares them: each pooled item keeps the pool's own
// count of 1 plus one per reference, so a built template and the same
// template read back hold the same counts.
//
// Not a validator: the builder writes what it is told, so tests can also
// make templates that a reader must refuse.
#pragma once

#include "model/CcsiCharStyle.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiPiEntryField.h"
#include "model/CcsiSection.h"
#include "model/CIVQTemplate.h"

#include "platform/storage/Storage.h"
#include "platform/storage/StorageStatus.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The interview words of a field.
struct TemplateFieldWords {
    std::uint16_t header = 0;
    std::uint16_t flags = 0;
    std::uint16_t flowIndex = 0;
    std::uint16_t extra = 0;
};

class TemplateBuilder {
public:
    struct Identity {
        std::string baseName;
        std::string title;
        std::string variantName;
        std::string categoryCode = "ALL";
        std::string description;
        std::string helpFile;
        std::uint16_t helpContext = 0;
    };

    TemplateBuilder();

    CcsiDocInfo& root() { return *m_root; }
    // Hands the built root over; the builder is empty afterwards.
    std::unique_ptr<CcsiDocInfo> take();

    void setIdentity(const Identity& identity);
    void setMargins(const CPageMargins& margins);

    // A font description: face, size in points, bold, italic.
    static CLogFont font(const std::string& face, int points, bool bold = false, bool italic = false);

    // The pooled styles and texts equal to the prototype (added when new).
    CcsiCharStyle* charStyle(const CLogFont& font, std::uint16_t hideWhenEmpty = 0, std::uint16_t wordA = 0);
    CcsiParaStyle* paraStyle(const CcsiParaStyle& prototype);
    CcsiString* string(const std::string& text);
    // The styles that the body uses when no other is given: Times New
    // Roman 12, left-aligned, no indents, a half-inch default tab.
    CcsiCharStyle* defaultCharStyle() const { return m_defaultChar; }
    CcsiParaStyle* defaultParaStyle() const { return m_defaultPara; }

    // Body.
    CcsiSection* addSection(std::uint16_t repeatWord = 0);
    CcsiParagraph* addParagraph(CcsiSection* section, CcsiParaStyle* style = nullptr);
    CcsiTextFragment* addText(CcsiParagraph* paragraph, const std::string& text, CcsiCharStyle* style = nullptr);
    CcsiTabFragment* addTab(CcsiParagraph* paragraph, std::uint16_t count = 1, CcsiCharStyle* style = nullptr);
    CcsiEntryFragment* addEntry(CcsiParagraph* paragraph, CcsiCharStyle* style = nullptr);
    CcsiOleFragment* addOle(CcsiParagraph* paragraph, CcsiCharStyle* style = nullptr);
    // Makes a pooled style the style of a paragraph or fragment, giving the
    // old one back.
    void setStyle(CcsiParagraph* paragraph, CcsiParaStyle* style);
    void setStyle(CcsiFragment* fragment, CcsiCharStyle* style);

    // Fields; `parent` null puts the field at the top of the field tree
    // (a repeating group, kind 14, is the parent of its members).
    using FieldWords = TemplateFieldWords;
    CcsiEntryField* addEntryField(CcsiField* parent, std::uint32_t id, std::uint16_t kind, CcsiEntryFragment* bodyNode,
                                  const std::string& defaultText = std::string(), std::uint16_t width = 20,
                                  std::uint16_t decimals = 0, FieldWords words = {});
    CcsiPiEntryField* addPersonalField(CcsiField* parent, std::uint32_t id, std::uint16_t kind,
                                       CcsiEntryFragment* bodyNode, std::uint16_t infoKey, CcsiField* linked = nullptr,
                                       FieldWords words = {});
    CcsiControlField* addControlField(CcsiField* parent, std::uint32_t id, std::uint16_t kind,
                                      std::uint16_t valueFormat, CcsiFragment* rangeStart, CcsiFragment* rangeEnd,
                                      FieldWords words = {});
    // Joins option fields (kind 10) in a ring, each linked to the next and
    // the last to the first.
    static void linkRing(const std::vector<CcsiControlField*>& members);

    // Question templates, pick lists, external methods, flow table.
    CIVQTemplate* addQuestionTemplate(const std::string& name, const std::string& question,
                                      const std::vector<std::string>& lines = {}, const std::string& text1 = {},
                                      const std::string& token = "AAAA");
    void addPickList(std::uint16_t number, const std::vector<std::string>& items);
    CExternalMethod* addExternalMethod(std::uint32_t methodId, const std::string& progId, const std::string& methodName,
                                       const std::string& extra, const std::vector<std::uint32_t>& fieldIds);
    void setFlowTable(std::vector<std::uint8_t> blob, std::uint16_t entryCount, std::uint16_t firstScreen,
                      std::uint16_t screenCount);

    // A conversion map of older data files ("C5A", "C6A", "C6B", "C7A"):
    // which answer of which old record goes into which field. Written into
    // the file beside the seven streams; `count` other than the entries'
    // number makes a map that claims more (or fewer) entries than it holds.
    struct ConversionMapEntry {
        std::uint16_t oldRecord = 0;
        std::uint16_t oldAnswer = 0;
        std::uint32_t fieldId = 0;
    };
    void addConversionMap(const std::string& streamName, const std::vector<ConversionMapEntry>& entries);
    void addConversionMap(const std::string& streamName, const std::vector<ConversionMapEntry>& entries,
                          std::uint16_t count);
    // Writes a map into a template's storage (replacing a stream of that
    // name).
    static platform::StorageStatus writeConversionMap(platform::Storage& storage, const std::string& streamName,
                                                      const std::vector<ConversionMapEntry>& entries,
                                                      std::uint16_t count);

    // The seven streams into a storage (other streams stay as they are).
    void writeStreams(platform::Storage& storage);
    // A new compound file (replacing one at the path) holding the streams
    // and the conversion maps.
    platform::StorageStatus writeFile(const std::filesystem::path& path);

private:
    template <class Fragment>
    Fragment* addFragment(CcsiParagraph* paragraph, CcsiCharStyle* style);
    void placeField(CcsiField* parent, CcsiField* field, std::uint32_t id, std::uint16_t kind, FieldWords words);
    void setDefaultText(CcsiEntryField* field, const std::string& text);

    std::unique_ptr<CcsiDocInfo> m_root;
    struct ConversionMap {
        std::string streamName;
        std::vector<ConversionMapEntry> entries;
        std::uint16_t count = 0;
    };
    std::vector<ConversionMap> m_conversionMaps;
    CcsiCharStyle* m_defaultChar = nullptr;
    CcsiParaStyle* m_defaultPara = nullptr;
};
