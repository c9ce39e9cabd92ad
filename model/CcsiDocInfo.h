// The root of a template's object tree: the template's identity and page
// margins, the three shared pools (paragraph styles, character styles,
// default texts), and the parts it owns: body, fields, question templates,
// interview flow table, external methods and pick lists.
//
// A template lives in seven streams of a compound-file storage (a ".CSI"
// file, or the root storage of a saved document). SerializeStreams reads
// them into an empty root, or writes them from a complete root, always in
// this order:
//   1 "DocInfo Stream"       the root's own fields and the pools
//   2 "Screens Stream"       the body
//   3 "Fields Stream"        the fields
//   4 "FMathStream"          the interview flow table
//   5 "IvqTemplates Stream"  the question templates
//   6 "ExtMethodsStream"     the external methods
//   7 "PickLists Stream"     the pick lists
// Every failure arrives as an exception: CFileException when a stream
// cannot be opened or created (the streams after it are not touched),
// CArchiveException for a damaged or short stream, CMemoryException. A
// template is outside input (each saved document carries one): every
// number, count and length in it is checked before it is trusted.
//
// "DocInfo Stream": WORD version (3; any other is refused as a bad
// schema), base name, word A, help context, word C, title, variant name,
// category code, description, words D, E, F, DWORDs G and H, help file,
// four margin measurements, the extra measurement, then the character
// style, paragraph style and string pools, each as a node of tagged items.
#pragma once

#include "model/CExternalMethod.h"
#include "model/CFlowTable.h"
#include "model/CMeasurement.h"
#include "model/CPageMargins.h"
#include "model/CTleaf.h"
#include "model/CTstorage.h"
#include "model/CcsiFields.h"
#include "model/CcsiIVQTemplates.h"
#include "model/CcsiPickLists.h"
#include "model/CcsiScreens.h"
#include "model/TemplateStreamMaps.h"

#include "platform/storage/Storage.h"

#include <cstdint>
#include <memory>
#include <string>

class CcsiDocInfo : public CTleaf {
    HOMELEX_DECLARE_PERSISTENT(CcsiDocInfo)
public:
    static constexpr std::uint16_t currentVersion = 3;

    static constexpr const char* docInfoStreamName = "DocInfo Stream";
    static constexpr const char* screensStreamName = "Screens Stream";
    static constexpr const char* fieldsStreamName = "Fields Stream";
    static constexpr const char* flowStreamName = "FMathStream";
    static constexpr const char* questionTemplatesStreamName = "IvqTemplates Stream";
    static constexpr const char* externalMethodsStreamName = "ExtMethodsStream";
    static constexpr const char* pickListsStreamName = "PickLists Stream";

    CcsiDocInfo();
    ~CcsiDocInfo() override;

    // Identity.
    std::uint16_t GetVersion() const { return m_version; }
    const std::string& GetTemplateName() const { return m_baseName; }
    void SetTemplateName(std::string name) { m_baseName = std::move(name); }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::string& GetVariantName() const { return m_variantName; }
    void SetVariantName(std::string name) { m_variantName = std::move(name); }
    const std::string& GetCategoryCode() const { return m_categoryCode; }
    void SetCategoryCode(std::string code) { m_categoryCode = std::move(code); }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string text) { m_description = std::move(text); }
    const std::string& GetHelpFile() const { return m_helpFile; }
    void SetHelpFile(std::string name) { m_helpFile = std::move(name); }
    std::uint16_t GetHelpContext() const { return m_helpContext; }
    void SetHelpContext(std::uint16_t context) { m_helpContext = context; }

    // The words that are only carried, by letter.
    struct CarriedValues {
        std::uint16_t wordA = 0;
        std::uint16_t wordC = 0;
        std::uint16_t wordD = 0;
        std::uint16_t wordE = 0;
        std::uint16_t wordF = 0;
        std::uint32_t valueG = 0;
        std::uint32_t valueH = 0;
        CMeasurement extraMeasurement;
    };
    const CarriedValues& GetCarriedValues() const { return m_carried; }
    void SetCarriedValues(const CarriedValues& values) { m_carried = values; }

    // A copy of the four margins.
    CPageMargins GetMargins() const { return m_margins; }
    // The template's default tab interval, stored as the measurement after
    // the margins; 0 means none.
    const CMeasurement& GetDefaultTabInterval() const { return m_carried.extraMeasurement; }
    void SetMargins(const CPageMargins& margins) { m_margins = margins; }

    CTstorage* GetParaStylePool() const { return m_paraStyles.get(); }
    CTstorage* GetCharStylePool() const { return m_charStyles.get(); }
    CTstorage* GetStringPool() const { return m_strings.get(); }
    CcsiScreens* GetScreens() const { return m_body.get(); }
    CcsiFields* GetFields() const { return m_fields.get(); }
    CcsiIVQTemplates* GetQuestionTemplates() const { return m_questionTemplates.get(); }
    CFlowTable* GetFlowTable() const { return m_flow.get(); }
    CExternalMethodList* GetExternalMethods() const { return m_externalMethods.get(); }
    CcsiPickLists* GetPickLists() const { return m_pickLists.get(); }

    // The maps of the stream being read or written (empty otherwise,
    // except the strings map, kept from stream 1 for stream 3).
    CTemplateStreamMaps& GetStreamMaps() { return m_maps; }

    // All seven streams, read (loading) or written. Reading needs a root as
    // the constructor leaves it.
    bool SerializeStreams(platform::Storage& storage, bool loading);
    // Streams 2 and 3 on their own, for a snapshot of body and fields in a
    // storage of its own. The fields stream numbers default texts over the
    // string pool as it is now.
    void SerializeScreens(platform::Storage& storage, bool loading);
    void SerializeFields(platform::Storage& storage, bool loading);
    // Replaces the strings map with a loading map over the string pool, as
    // reading stream 1 leaves it.
    void PrepareStringsMapForLoading();
    // Exchanges the parts the document's editor changes (body, fields and
    // the three pools, which refer only to one another) with those of
    // another root, so that a set read elsewhere replaces them at once.
    // Nothing else may hold a layout or a stream map over either set.
    void ExchangeEditableParts(CcsiDocInfo& other);

    // Stream 1's form, through any archive.
    void Serialize(platform::Archive& ar) override;

private:
    void SerializeDocInfoStream(platform::Storage& storage, bool loading);
    void SerializeFlowStream(platform::Storage& storage, bool loading);
    void SerializeQuestionTemplatesStream(platform::Storage& storage, bool loading);
    void SerializeExternalMethodsStream(platform::Storage& storage, bool loading);
    void SerializePickListsStream(platform::Storage& storage, bool loading);

    std::uint16_t m_version = currentVersion;
    CPageMargins m_margins;
    std::string m_baseName;
    std::uint16_t m_helpContext = 0;
    std::string m_title;
    std::string m_variantName;
    std::string m_categoryCode;
    std::string m_description;
    std::string m_helpFile;
    CarriedValues m_carried;

    CTemplateStreamMaps m_maps;
    std::unique_ptr<CTstorage> m_paraStyles;
    std::unique_ptr<CTstorage> m_charStyles;
    std::unique_ptr<CTstorage> m_strings;
    std::unique_ptr<CcsiFields> m_fields;
    std::unique_ptr<CcsiScreens> m_body;
    std::unique_ptr<CcsiIVQTemplates> m_questionTemplates;
    std::unique_ptr<CFlowTable> m_flow;
    std::unique_ptr<CExternalMethodList> m_externalMethods;
    std::unique_ptr<CcsiPickLists> m_pickLists;
};
