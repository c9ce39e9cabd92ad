// The template root: its own stored form and the seven template streams.
#include "model/CcsiDocInfo.h"

#include "model/CIVQTemplate.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiString.h"
#include "model/TemplateClasses.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

#include <utility>

// Moves a template between memory and its storage, using the same routines for reading and
// writing. Stream 1 fills the pools, which are then numbered so that the body and the fields can
// refer to pooled items by number. The body has to be loaded before the fields, because control
// fields name body nodes by number. The number maps sit in m_maps for the length of a stream, and
// a node being serialized reaches them through the archive's root with StreamMapsOf.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiDocInfo, "CcsiDocInfo", 0)

CTemplateStreamMaps* StreamMapsOf(platform::Archive& ar)
{
    // Null when the archive has no root or one of another class. CcsiControlField then writes 0
    // for its links and loads them as null.
    auto* root = dynamic_cast<CcsiDocInfo*>(ar.root());
    return root ? &root->GetStreamMaps() : nullptr;
}

namespace {

// Each instantiation is a plain function that fits CTstorage's ItemFilter; classes derived from
// Item pass too.
template <class Item>
bool isItemOf(const CTleaf& item)
{
    return dynamic_cast<const Item*>(&item) != nullptr;
}

constexpr std::uint32_t loadMode = platform::StorageMode::Read | platform::StorageMode::ShareExclusive;
constexpr std::uint32_t storeMode =
    platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive;

// One stream, opened (or created), archived through one 512-byte archive
// and closed. The archive is closed before the stream is released, so a
// storing archive's last buffer reaches the stream.
template <class Body>
void archiveStream(platform::Storage& storage, const char* name, bool loading, CcsiDocInfo* root, Body&& body)
{
    std::shared_ptr<platform::Stream> stream;
    const platform::StorageStatus status =
        loading ? storage.openStream(name, loadMode, stream) : storage.createStream(name, storeMode, stream);
    // Failure is the sign bit, so a nonzero success status passes, while success without a stream
    // is still refused.
    if (static_cast<std::int32_t>(status) < 0 || !stream)
        platform::throwFileException(status, name);
    platform::StorageArchiveStream file(stream, name);
    platform::Archive ar(file, loading ? platform::Archive::Mode::Load : platform::Archive::Mode::Store);
    ar.setRoot(root);
    try {
        body(ar);
    } catch (platform::CArchiveException& e) {
        // Only an empty name is filled in, so a name set deeper down survives. The exception is
        // caught by reference, so the rethrown object carries the name.
        if (e.fileName().empty())
            e.setFileName(name);
        throw;
    }
    ar.close();
}

// Deletes a stream's maps when its routine ends, early or not.
struct MapsReset {
    CTemplateStreamMaps& maps;
    bool fieldsStream;
    ~MapsReset()
    {
        // The claims are built over bodyNodes, so they go first. Neither branch drops the strings
        // map.
        if (fieldsStream) {
            maps.claims.reset();
            maps.bodyNodes.reset();
            maps.fields.reset();
        } else {
            maps.charStyles.reset();
            maps.paraStyles.reset();
        }
    }
};

} // namespace

// Every part exists from here until the destructor, which lets the stream routines use them
// without null checks. The filters make a pool refuse items of another class on loading.
CcsiDocInfo::CcsiDocInfo()
    : m_paraStyles(std::make_unique<CTstorage>(&isItemOf<CcsiParaStyle>)),
      m_charStyles(std::make_unique<CTstorage>(&isItemOf<CcsiCharStyle>)),
      m_strings(std::make_unique<CTstorage>(&isItemOf<CcsiString>)),
      m_fields(std::make_unique<CcsiFields>()),
      m_body(std::make_unique<CcsiScreens>()),
      m_questionTemplates(std::make_unique<CcsiIVQTemplates>()),
      m_flow(std::make_unique<CFlowTable>()),
      m_externalMethods(std::make_unique<CExternalMethodList>()),
      m_pickLists(std::make_unique<CcsiPickLists>())
{
    RegisterTemplateClasses();
}

CcsiDocInfo::~CcsiDocInfo()
{
    // The trees that hold counted references go before the pools.
    m_body.reset();
    m_questionTemplates.reset();
    m_fields.reset();
    m_flow.reset();
    // The strings map can still refer to items of a pool destroyed below.
    m_maps = CTemplateStreamMaps();
    m_paraStyles.reset();
    m_charStyles.reset();
    m_strings.reset();
    m_pickLists.reset();
    m_externalMethods.reset();
}

void CcsiDocInfo::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(currentVersion);
    } else {
        const std::uint16_t version = ar.readWord();
        // Checked before anything else is read: a version word of 2 throws and leaves every member
        // of the root unchanged.
        if (version != currentVersion)
            throw platform::CArchiveException(platform::CArchiveException::badSchema, "template version");
        m_version = version;
    }
    // From here the order of calls is the stored layout for both directions; moving one line
    // shifts everything read after it.
    ar.serializeText(m_baseName);
    ar.serializeWord(m_carried.wordA);
    ar.serializeWord(m_helpContext);
    ar.serializeWord(m_carried.wordC);
    ar.serializeText(m_title);
    ar.serializeText(m_variantName);
    ar.serializeText(m_categoryCode);
    ar.serializeText(m_description);
    ar.serializeWord(m_carried.wordD);
    ar.serializeWord(m_carried.wordE);
    ar.serializeWord(m_carried.wordF);
    ar.serializeDword(m_carried.valueG);
    ar.serializeDword(m_carried.valueH);
    ar.serializeText(m_helpFile);
    m_margins.left.Serialize(ar);
    m_margins.top.Serialize(ar);
    m_margins.right.Serialize(ar);
    m_margins.bottom.Serialize(ar);
    m_carried.extraMeasurement.Serialize(ar);
    m_charStyles->Serialize(ar);
    m_paraStyles->Serialize(ar);
    m_strings->Serialize(ar);
    m_maps.strings = CNodeIndexMap::Build(ar.isStoring(), m_strings.get());
}

// Returns true or throws. A throw while loading leaves the parts of the earlier streams filled, so
// such a root is no longer as the constructor left it.
bool CcsiDocInfo::SerializeStreams(platform::Storage& storage, bool loading)
{
    SerializeDocInfoStream(storage, loading);
    SerializeScreens(storage, loading);
    SerializeFields(storage, loading);
    SerializeFlowStream(storage, loading);
    SerializeQuestionTemplatesStream(storage, loading);
    SerializeExternalMethodsStream(storage, loading);
    SerializePickListsStream(storage, loading);
    return true;
}

void CcsiDocInfo::SerializeDocInfoStream(platform::Storage& storage, bool loading)
{
    // With a null root, StreamMapsOf finds no maps while the pools themselves are archived.
    archiveStream(storage, docInfoStreamName, loading, nullptr, [this](platform::Archive& ar) { Serialize(ar); });
}

void CcsiDocInfo::SerializeScreens(platform::Storage& storage, bool loading)
{
    MapsReset reset{m_maps, false};
    // The maps number the pools as they stand, so when loading, stream 1 must have been read by
    // now.
    m_maps.charStyles = CNodeIndexMap::Build(!loading, m_charStyles.get());
    m_maps.paraStyles = CNodeIndexMap::Build(!loading, m_paraStyles.get());
    archiveStream(storage, screensStreamName, loading, this, [this](platform::Archive& ar) { m_body->Serialize(ar); });
}

void CcsiDocInfo::SerializeFields(platform::Storage& storage, bool loading)
{
    MapsReset reset{m_maps, true};
    // Numbered over the pool as it is now, so that default texts added since
    // stream 1 was read are written with their numbers.
    m_maps.strings = CNodeIndexMap::Build(!loading, m_strings.get());
    m_maps.bodyNodes = CNodeIndexMap::Build(!loading, m_body.get());
    // Storing needs the number of a linked field, which may come later in the list. On loading the
    // fields do not exist yet, so CcsiControlField only holds the number it read, and no map is
    // built.
    if (!loading)
        m_maps.fields = CNodeIndexMap::Build(true, m_fields.get());
    archiveStream(storage, fieldsStreamName, loading, this, [this](platform::Archive& ar) { m_fields->Serialize(ar); });
}

void CcsiDocInfo::PrepareStringsMapForLoading()
{
    m_maps.strings = CNodeIndexMap::Build(false, m_strings.get());
}

void CcsiDocInfo::ExchangeEditableParts(CcsiDocInfo& other)
{
    // Both sets of maps are dropped because they index nodes that are about to change roots. The
    // swaps exchange only the owning pointers, so nodes keep their addresses and links among the
    // five parts stay valid. Titles, margins and the other parts stay with their root.
    m_maps = CTemplateStreamMaps();
    other.m_maps = CTemplateStreamMaps();
    std::swap(m_body, other.m_body);
    std::swap(m_fields, other.m_fields);
    std::swap(m_paraStyles, other.m_paraStyles);
    std::swap(m_charStyles, other.m_charStyles);
    std::swap(m_strings, other.m_strings);
}

void CcsiDocInfo::SerializeFlowStream(platform::Storage& storage, bool loading)
{
    // The root is passed, but in a full run the style, body and field maps are already gone; the
    // strings map remains.
    archiveStream(storage, flowStreamName, loading, this, [this](platform::Archive& ar) { m_flow->Serialize(ar); });
}

void CcsiDocInfo::SerializeQuestionTemplatesStream(platform::Storage& storage, bool loading)
{
    // No root is set, so StreamMapsOf returns null throughout this stream, as it does for the pick
    // lists.
    archiveStream(storage, questionTemplatesStreamName, loading, nullptr,
                  [this](platform::Archive& ar) { m_questionTemplates->Serialize(ar); });
}

void CcsiDocInfo::SerializeExternalMethodsStream(platform::Storage& storage, bool loading)
{
    archiveStream(storage, externalMethodsStreamName, loading, this,
                  [this](platform::Archive& ar) { m_externalMethods->Serialize(ar); });
}

void CcsiDocInfo::SerializePickListsStream(platform::Storage& storage, bool loading)
{
    archiveStream(storage, pickListsStreamName, loading, nullptr,
                  [this](platform::Archive& ar) { m_pickLists->Serialize(ar); });
}
