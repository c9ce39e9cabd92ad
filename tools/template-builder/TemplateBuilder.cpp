// Template building over the model's classes and pools.
#include "tools/template-builder/TemplateBuilder.h"

#include "model/CTstorage.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

namespace {

// The pooled item for a prototype with the pool's own count of 1 that a
// loaded item has too; FindOrAdd's reference for a new item is that count,
// and an existing item gets nothing more until something refers to it.
template <class Item>
Item* pooled(CTstorage* pool, const Item& prototype)
{
    // The scan comes before FindOrAdd so that an equal item is returned with its count untouched;
    // two requests for the same text give the same pointer. The casts rely on each pool holding
    // one type of item, so Item must match the pool passed in.
    for (CTleaf* node = pool->GetHead(); node; node = pool->GetNext(node)) {
        auto* item = static_cast<CStorageItem*>(node);
        if (item->IsEqual(prototype))
            return static_cast<Item*>(item);
    }
    return static_cast<Item*>(CTstorage::FindOrAdd(pool, prototype));
}

// Swaps one counted style or text for another in the caller's pointer. `next` must not be null and
// should come from a pool, since its parent is what marks it as shared.
template <class Style>
void replaceCounted(Style*& current, Style* next)
{
    // The new reference is taken before the old one is given back. When both are the same pooled
    // item, its count goes up and down again and never passes through a lower value.
    next->AddRef();
    // An item without a parent sits in no pool and belongs to its holder alone, so it is deleted
    // outright. A pooled item may have other users and only loses one reference.
    if (current && !current->GetParent())
        delete current;
    else
        CTstorage::Release(current);
    current = next;
}

} // namespace

// The root has to exist first, because the default styles are looked up in and added to its pools.
TemplateBuilder::TemplateBuilder() : m_root(std::make_unique<CcsiDocInfo>())
{
    m_defaultChar = charStyle(font("Times New Roman", 12));
    CcsiParaStyle prototype;
    // The paragraph style carries a character style of its own, which is filled from the default
    // so that both agree on Times New Roman 12. This must happen before paraStyle, which compares
    // and pools the finished prototype.
    m_defaultChar->CopyTo(prototype.GetCharStyle());
    prototype.GetTabList().SetDefaultTab(CMeasurement::FromInches(0.5f));
    m_defaultPara = paraStyle(prototype);
}

// The default styles live in the root's pools, so their pointers are dropped together with it.
// Afterwards m_root is null, and calls that reach through it must not follow. Conversion maps stay
// in the builder and do not travel with the root, so writeFile has to come before this.
std::unique_ptr<CcsiDocInfo> TemplateBuilder::take()
{
    m_defaultChar = nullptr;
    m_defaultPara = nullptr;
    return std::move(m_root);
}

void TemplateBuilder::setIdentity(const Identity& identity)
{
    m_root->SetTemplateName(identity.baseName);
    m_root->SetTitle(identity.title);
    m_root->SetVariantName(identity.variantName);
    m_root->SetCategoryCode(identity.categoryCode);
    m_root->SetDescription(identity.description);
    m_root->SetHelpFile(identity.helpFile);
    m_root->SetHelpContext(identity.helpContext);
}

void TemplateBuilder::setMargins(const CPageMargins& margins)
{
    m_root->SetMargins(margins);
}

CLogFont TemplateBuilder::font(const std::string& face, int points, bool bold, bool italic)
{
    CLogFont result;
    // Tenths of a point (1/720 inch), positive, as the view turns a
    // style's height into the font of each device.
    result.height = static_cast<std::int16_t>(points * 10);
    result.weight = bold ? CcsiCharStyle::boldWeight : CcsiCharStyle::normalWeight;
    result.italic = italic ? 1 : 0;
    result.SetFaceName(face);
    return result;
}

// The result is shared: a later change to it shows in everything that uses an equal style. For a
// variation, ask for another style here and assign it with setStyle.
CcsiCharStyle* TemplateBuilder::charStyle(const CLogFont& font, std::uint16_t hideWhenEmpty, std::uint16_t wordA)
{
    CcsiCharStyle prototype;
    prototype.SetFont(font);
    prototype.SetHideWhenEmpty(hideWhenEmpty);
    prototype.SetWordA(wordA);
    return pooled(m_root->GetCharStylePool(), prototype);
}

CcsiParaStyle* TemplateBuilder::paraStyle(const CcsiParaStyle& prototype)
{
    return pooled(m_root->GetParaStylePool(), prototype);
}

// Returns the text without counting a reference for the caller; the count rises when a field takes
// it through replaceCounted.
CcsiString* TemplateBuilder::string(const std::string& text)
{
    return pooled(m_root->GetStringPool(), CcsiString(text));
}

CcsiSection* TemplateBuilder::addSection(std::uint16_t repeatWord)
{
    auto* section = new CcsiSection;
    section->SetRepeatWord(repeatWord);
    m_root->GetScreens()->AddTail(section);
    return section;
}

// The paragraph joins the section first and then swaps its style through setStyle, so the pooled
// style's count includes this paragraph. A null style selects the default.
CcsiParagraph* TemplateBuilder::addParagraph(CcsiSection* section, CcsiParaStyle* style)
{
    auto* paragraph = new CcsiParagraph;
    section->AddTail(paragraph);
    setStyle(paragraph, style ? style : m_defaultPara);
    return paragraph;
}

// Common path of the text, tab, entry and OLE fragments. The template is defined in this source
// file, so another fragment type needs a public wrapper here like the ones below.
template <class Fragment>
Fragment* TemplateBuilder::addFragment(CcsiParagraph* paragraph, CcsiCharStyle* style)
{
    auto* fragment = new Fragment;
    paragraph->AddTail(fragment);
    setStyle(fragment, style ? style : m_defaultChar);
    return fragment;
}

CcsiTextFragment* TemplateBuilder::addText(CcsiParagraph* paragraph, const std::string& text, CcsiCharStyle* style)
{
    auto* fragment = addFragment<CcsiTextFragment>(paragraph, style);
    fragment->SetText(text);
    return fragment;
}

CcsiTabFragment* TemplateBuilder::addTab(CcsiParagraph* paragraph, std::uint16_t count, CcsiCharStyle* style)
{
    auto* fragment = addFragment<CcsiTabFragment>(paragraph, style);
    fragment->SetTabCount(count);
    return fragment;
}

CcsiEntryFragment* TemplateBuilder::addEntry(CcsiParagraph* paragraph, CcsiCharStyle* style)
{
    return addFragment<CcsiEntryFragment>(paragraph, style);
}

CcsiOleFragment* TemplateBuilder::addOle(CcsiParagraph* paragraph, CcsiCharStyle* style)
{
    return addFragment<CcsiOleFragment>(paragraph, style);
}

// The pointer is copied out, exchanged with its counts settled, and written back. Style must not
// be null here; the fallback to the default is made by addParagraph and addFragment.
void TemplateBuilder::setStyle(CcsiParagraph* paragraph, CcsiParaStyle* style)
{
    CcsiParaStyle* current = paragraph->GetStyle();
    replaceCounted(current, style);
    paragraph->SetStyle(current);
}

void TemplateBuilder::setStyle(CcsiFragment* fragment, CcsiCharStyle* style)
{
    CcsiCharStyle* current = fragment->GetCharStyle();
    replaceCounted(current, style);
    fragment->SetCharStyle(current);
}

// Shared first step of the three kinds of field. Id, kind and interview words are set before the
// field joins the tree, so it is never in the tree without them.
void TemplateBuilder::placeField(CcsiField* parent, CcsiField* field, std::uint32_t id, std::uint16_t kind,
                                 FieldWords words)
{
    field->SetId(id);
    field->SetKind(kind);
    field->SetHeaderWord(words.header);
    field->SetFlags(words.flags);
    field->SetFlowIndex(words.flowIndex);
    field->SetExtraWord(words.extra);
    if (parent)
        parent->AddTail(field);
    else
        m_root->GetFields()->AddTail(field);
    // The root's field list is told of the change even when the field went under a parent, because
    // the list itself then saw no AddTail.
    m_root->GetFields()->FieldsChanged();
}

// Fields with equal default texts share one pooled string. Three such fields leave it with a count
// of 4: one for the pool and one for each field.
void TemplateBuilder::setDefaultText(CcsiEntryField* field, const std::string& text)
{
    CcsiString* current = field->GetDefaultText();
    replaceCounted(current, string(text));
    field->SetDefaultText(current);
}

CcsiEntryField* TemplateBuilder::addEntryField(CcsiField* parent, std::uint32_t id, std::uint16_t kind,
                                               CcsiEntryFragment* bodyNode, const std::string& defaultText,
                                               std::uint16_t width, std::uint16_t decimals, FieldWords words)
{
    auto* field = new CcsiEntryField;
    placeField(parent, field, id, kind, words);
    field->SetBodyNode(bodyNode);
    // Field and body fragment point at each other, so both directions are set together. A null
    // bodyNode makes a field without a place in the text.
    if (bodyNode)
        bodyNode->SetField(field);
    field->SetFieldWidth(width);
    field->SetPrecision(decimals);
    setDefaultText(field, defaultText);
    return field;
}

CcsiPiEntryField* TemplateBuilder::addPersonalField(CcsiField* parent, std::uint32_t id, std::uint16_t kind,
                                                    CcsiEntryFragment* bodyNode, std::uint16_t infoKey,
                                                    CcsiField* linked, FieldWords words)
{
    auto* field = new CcsiPiEntryField;
    placeField(parent, field, id, kind, words);
    field->SetBodyNode(bodyNode);
    if (bodyNode)
        bodyNode->SetField(field);
    // Personal fields have a fixed width of 20, the same as the default of addEntryField, and
    // start with an empty default text that is pooled like the others.
    field->SetFieldWidth(20);
    field->SetInfoKey(infoKey);
    field->SetLinkedField(linked);
    setDefaultText(field, std::string());
    return field;
}

CcsiControlField* TemplateBuilder::addControlField(CcsiField* parent, std::uint32_t id, std::uint16_t kind,
                                                   std::uint16_t valueFormat, CcsiFragment* rangeStart,
                                                   CcsiFragment* rangeEnd, FieldWords words)
{
    auto* field = new CcsiControlField;
    placeField(parent, field, id, kind, words);
    field->SetValueFormat(valueFormat);
    // The range is kept as two fragment pointers, so both fragments should be in the body before
    // the control field is added. Their order is not checked.
    field->SetRange(rangeStart, rangeEnd);
    return field;
}

void TemplateBuilder::linkRing(const std::vector<CcsiControlField*>& members)
{
    // With three members the links run 0 to 1, 1 to 2 and, as (2 + 1) % 3 is 0, 2 back to 0. A
    // single member links to itself. An empty list never enters the loop, so there is no division
    // by zero.
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i]->SetLinkedField(members[(i + 1) % members.size()]);
}

CIVQTemplate* TemplateBuilder::addQuestionTemplate(const std::string& name, const std::string& question,
                                                   const std::vector<std::string>& lines, const std::string& text1,
                                                   const std::string& token)
{
    auto questionTemplate = std::make_unique<CIVQTemplate>();
    questionTemplate->SetIdWord(1);
    questionTemplate->SetQuestion(question);
    questionTemplate->GetLines() = lines;
    questionTemplate->SetText1(text1);
    questionTemplate->GetToken().FromText(token);
    // The plain pointer is taken before the move, since the unique_ptr is empty once the root's
    // map has received the template. The caller may go on changing the template through it but
    // does not own it.
    CIVQTemplate* result = questionTemplate.get();
    m_root->GetQuestionTemplates()->SetAt(name, std::move(questionTemplate));
    return result;
}

void TemplateBuilder::addPickList(std::uint16_t number, const std::vector<std::string>& items)
{
    m_root->GetPickLists()->SetAt(number, std::make_unique<platform::StringList>(items));
}

CExternalMethod* TemplateBuilder::addExternalMethod(std::uint32_t methodId, const std::string& progId,
                                                    const std::string& methodName, const std::string& extra,
                                                    const std::vector<std::uint32_t>& fieldIds)
{
    auto* method = new CExternalMethod;
    method->SetMethodId(methodId);
    method->SetProgId(progId);
    method->SetMethodName(methodName);
    method->SetExtraString(extra);
    // The ids are copied as given and not looked up, so the fields they name may be added later.
    method->GetFieldIds() = fieldIds;
    m_root->GetExternalMethods()->AddTail(method);
    return method;
}

// The table's bytes are moved in, while the three numbers are stored as passed and not worked out
// from the blob. The caller has to keep them in step when a valid table is wanted.
void TemplateBuilder::setFlowTable(std::vector<std::uint8_t> blob, std::uint16_t entryCount, std::uint16_t firstScreen,
                                   std::uint16_t screenCount)
{
    m_root->GetFlowTable()->SetTable(std::move(blob), entryCount, firstScreen, screenCount);
}

void TemplateBuilder::writeStreams(platform::Storage& storage)
{
    m_root->SerializeStreams(storage, false);
}

void TemplateBuilder::addConversionMap(const std::string& streamName, const std::vector<ConversionMapEntry>& entries)
{
    // The count is taken from the list and fits its 16 bits for up to 65535 entries.
    addConversionMap(streamName, entries, static_cast<std::uint16_t>(entries.size()));
}

void TemplateBuilder::addConversionMap(const std::string& streamName, const std::vector<ConversionMapEntry>& entries,
                                       std::uint16_t count)
{
    // The map is only remembered here. It reaches a file through writeFile; writeStreams alone
    // does not write it.
    m_conversionMaps.push_back({streamName, entries, count});
}

platform::StorageStatus TemplateBuilder::writeConversionMap(platform::Storage& storage, const std::string& streamName,
                                                            const std::vector<ConversionMapEntry>& entries,
                                                            std::uint16_t count)
{
    // A 16-bit count, then per entry the old record and answer numbers
    // (16-bit) and the field id (32-bit), little-endian.
    std::string bytes;
    // Appends the low byte first: put(0x0102, 2) adds 02 and then 01. The shifts make the result
    // independent of the machine's own byte order.
    auto put = [&bytes](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // The count is the caller's and may differ from the number of entries that follow. Three
    // entries always give 2 + 3 * 8 = 26 bytes, whatever the count says.
    put(count, 2);
    for (const ConversionMapEntry& entry : entries) {
        put(entry.oldRecord, 2);
        put(entry.oldAnswer, 2);
        put(entry.fieldId, 4);
    }
    std::shared_ptr<platform::Stream> stream;
    platform::StorageStatus status = storage.createStream(
        streamName,
        platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive,
        stream);
    if (!platform::isSuccess(status))
        return status;
    return stream->write(bytes.data(), bytes.size());
}

platform::StorageStatus TemplateBuilder::writeFile(const std::filesystem::path& path)
{
    std::shared_ptr<platform::Storage> storage;
    platform::StorageStatus status = platform::CompoundFile::create(
        path, platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive,
        storage);
    // Failure codes have their top bit set, so they turn negative as a signed 32-bit number.
    if (static_cast<std::int32_t>(status) < 0)
        return status;
    writeStreams(*storage);
    // The maps follow the model's streams in the order they were added. The first failure ends the
    // work before the commit and is handed to the caller.
    for (const ConversionMap& map : m_conversionMaps) {
        status = writeConversionMap(*storage, map.streamName, map.entries, map.count);
        if (!platform::isSuccess(status))
            return status;
    }
    return storage->commit();
}
