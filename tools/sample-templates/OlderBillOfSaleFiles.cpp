// The older files of the sample sale (see OlderBillOfSaleFiles.h).
#include "tools/sample-templates/OlderBillOfSaleFiles.h"

#include "tools/legacy-writer/LegacyWriterV5.h"
#include "tools/legacy-writer/LegacyWriterV6.h"

#include "platform/variant/Date.h"

#include <map>
#include <optional>
#include <system_error>

namespace OlderBillOfSaleFiles {

namespace {

using namespace BillOfSale;

// The kind index of "BLSALE" in the version-5 table of document codes.
constexpr std::uint8_t BillOfSaleKindV5 = 1;

// The answer types of the older versions.
enum Type : std::uint16_t {
    // The seller's state has this type in the layouts of 6.2 and 7.0 and PickList in those of 5
    // and 6.0. The values here fit in one byte, which the version-5 branch of write() relies on
    // when it narrows the type.
    PickListOrLong = 1,
    Amount = 2,
    Date = 3,
    Check = 5, // "X" when checked
    Option = 6, // the character 4 when chosen
    Masked = 7,
    PickList = 8,
    Number = 9,
    Text = 14,
};

const char* const Chosen = "\x04";

// One answer of an older file: where it lies, what it holds and, when the
// map carries it over, the field it goes to.
struct OldAnswer {
    // Records and answers are numbered from 1; records() uses answer - 1 as an index, so an answer
    // number 0 would point outside its list.
    std::uint16_t record;
    std::uint16_t answer;
    std::uint16_t type;
    std::string text;
    // Without a field the answer is still written into the file, but addConversionMaps() makes no
    // entry for it and largestRecord() passes over it.
    std::optional<Field> field;
};

// The sale itself.
const char* const ItemTexts[] = {"Combine harvester, 1994 model", "", "Grain dryer", "Three grain bins"};

std::vector<OldAnswer> sellerAndBuyer(std::uint16_t sellerRecord, std::uint16_t buyerRecord, std::uint16_t first,
                                      std::uint16_t stateType)
{
    // In a shared record the buyer's answers follow the seller's four: version 5 passes first = 1,
    // so the seller takes 1 to 4, the buyer 5 to 7, and the terms start at 8. In a record of its
    // own the buyer starts at 1, whatever first is.
    const std::uint16_t buyerFirst = sellerRecord == buyerRecord ? first + 4 : 1;
    return {
        {sellerRecord, std::uint16_t(first + 0), Text, "Pat Morgan", SellerName},
        {sellerRecord, std::uint16_t(first + 1), Text, "Dover", SellerCity},
        {sellerRecord, std::uint16_t(first + 2), stateType, "DELAWARE", SellerState},
        {sellerRecord, std::uint16_t(first + 3), Masked, "(302) 555-0142", SellerPhone},
        {buyerRecord, std::uint16_t(buyerFirst + 0), Text, "Lee Chan", BuyerName},
        {buyerRecord, std::uint16_t(buyerFirst + 1), Text, "Newark", BuyerCity},
        {buyerRecord, std::uint16_t(buyerFirst + 2), Masked, "(302) 555-0187", BuyerPhone},
    };
}

std::vector<OldAnswer> items(std::uint16_t record)
{
    std::vector<OldAnswer> answers;
    // The four items share one field. The empty second text keeps number 2, so "Grain dryer" is
    // answer 3 in the file but repetition 1 in convertedAnswers().
    for (std::uint16_t n = 0; n < 4; ++n)
        answers.push_back({record, std::uint16_t(n + 1), Text, ItemTexts[n], ItemDescription});
    return answers;
}

std::vector<OldAnswer> terms(std::uint16_t record, std::uint16_t first, std::uint16_t priceType)
{
    // Five consecutive numbers from first on: 8 to 12 in version 5, 1 to 5 in 6.0, and 2 to 6 in
    // 6.2 and 7.0, where number 1 of the same record is the deposit.
    return {
        {record, std::uint16_t(first + 0), priceType, "1,125,500.00", Price},
        {record, std::uint16_t(first + 1), Check, "X", PaidInFull},
        {record, std::uint16_t(first + 2), Option, Chosen, SoldAsIs},
        {record, std::uint16_t(first + 3), Date, "03/15/1996", SaleDate},
        {record, std::uint16_t(first + 4), Text, "Dover", SaleCity},
    };
}

template <class... Lists>
std::vector<OldAnswer> joined(const Lists&... lists)
{
    std::vector<OldAnswer> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// How each version laid the sale out.
std::vector<OldAnswer> layout(std::uint16_t version)
{
    switch (version) {
    case 0x0500: // one record for everything but the items
        return joined(sellerAndBuyer(1, 1, 1, PickList), terms(1, 8, Amount), items(2));
    case 0x0600: // seller, buyer, items and terms in records of their own
        return joined(sellerAndBuyer(1, 2, 1, PickList), items(3), terms(4, 1, Number));
    case 0x0602: // a deposit asked first among the terms, which today's bill of sale does not ask
        return joined(sellerAndBuyer(1, 2, 1, PickListOrLong), items(3),
                      std::vector<OldAnswer>{{4, 1, Amount, "500.00", std::nullopt}}, terms(4, 2, Number));
    // A version without a case of its own lands here too. The deposit comes after the terms in the
    // list though its number is 1; records() places answers by number, so the file still has it
    // first in record 4.
    default: // 7.0: the items moved behind the terms
        return joined(sellerAndBuyer(1, 2, 1, PickListOrLong), terms(4, 2, Number),
                      std::vector<OldAnswer>{{4, 1, Amount, "500.00", std::nullopt}}, items(5));
    }
}

// The safekeeping notes: answer n of the "SAFEKEEP" record.
std::map<std::uint16_t, std::string> safeKeepAnswers()
{
    // Numbers missing here are written as empty texts. convertedNotes() repeats the texts by hand
    // in their converted form, so a change here has to be made there as well.
    return {
        {1, "X"},
        {2, "Bill of sale of the farm equipment"},
        {3, "Pat Morgan"},
        {5, "X"},
        {6, "March 15, 1996"},
        {12, "X"},
        {13, "Fire safe in the farm office"},
        {17, "Desk drawer at home"},
        // Given a copy: the buyer ...
        {20, "X"},
        {21, "Lee Chan"},
        {22, "12 Mill Road"},
        {24, "Newark"},
        {25, "DE"},
        {26, "19711"},
        // ... and the seller's attorneys, with their telephone.
        {35, "X"},
        {36, "Sam Ortiz"},
        {37, "Ortiz & Hale, attorneys"},
        {38, "200 Court Street"},
        {39, "Dover"},
        {40, "DE"},
        {41, "19901"},
        {44, "X"},
        {45, "Phone"},
        {46, "(302) 555-0100"},
        {101, "X"},
        {104, "X"},
        {105, "In March 2001"},
        {109, "X"},
        {110, "Whenever the farm is sold"},
        {114, "X"},
        {115, "Sold together with the farm's other equipment."},
    };
}

// The highest number in safeKeepAnswers(); the loops in write() stop at it, so a note with a
// higher number would be left out of the files.
constexpr std::uint16_t SafeKeepAnswerCount = 115;
const char* const Note = "Keep with the title papers of the combine.";

std::uint16_t largestRecord(const std::vector<OldAnswer>& answers)
{
    std::uint16_t largest = 0;
    for (const OldAnswer& answer : answers)
        if (answer.field && answer.record > largest)
            largest = answer.record;
    return largest;
}

// The records of a layout, each with its answers in number order (gaps
// filled with empty texts).
std::map<std::uint16_t, std::vector<OldAnswer>> records(const std::vector<OldAnswer>& answers)
{
    std::map<std::uint16_t, std::vector<OldAnswer>> byRecord;
    for (const OldAnswer& answer : answers) {
        auto& list = byRecord[answer.record];
        // The list grows to the highest number seen so far. In 7.0 the price, number 2 of record
        // 4, comes first: the list gets two slots, the price takes the second, and the filler in
        // the first is replaced when the deposit, number 1, arrives.
        if (list.size() < answer.answer)
            list.resize(answer.answer, OldAnswer{answer.record, 0, Text, "", std::nullopt});
        // A second answer with the same record and number would silently replace the first, so a
        // layout must keep its numbers apart.
        list[answer.answer - 1] = answer;
    }
    return byRecord;
}

} // namespace

const std::vector<OlderFile>& files()
{
    static const std::vector<OlderFile> list = {
        {"SALE5.VRD", 0x0500, "C5A"},
        {"SALE60.VRD", 0x0600, "C6A"},
        {"SALE62.VRD", 0x0602, "C6B"},
        {"SALE70.VRD", 0x0700, "C7A"},
    };
    return list;
}

void addConversionMaps(TemplateBuilder& builder)
{
    // The entries come from the same layout() that write() uses, so map and file agree on where an
    // answer lies. The four items give four entries with one field id.
    for (const OlderFile& file : files()) {
        std::vector<TemplateBuilder::ConversionMapEntry> entries;
        for (const OldAnswer& answer : layout(file.version))
            if (answer.field)
                entries.push_back({answer.record, answer.answer, idOf(*answer.field)});
        builder.addConversionMap(file.mapStream, entries);
    }
}

bool write(const OlderFile& file, const std::filesystem::path& path)
{
    const std::vector<OldAnswer> answers = layout(file.version);
    const auto notes = safeKeepAnswers();
    auto noteText = [&notes](std::uint16_t n) {
        auto found = notes.find(n);
        return found == notes.end() ? std::string() : found->second;
    };
    if (file.version < 0x0600) {
        LegacyWriterV5 writer(BillOfSaleKindV5, BaseName);
        writer.setVersion(file.version);
        for (const auto& [record, list] : records(answers)) {
            std::vector<LegacyWriterV5::Answer> written;
            for (const OldAnswer& answer : list)
                written.push_back({static_cast<std::uint8_t>(answer.type), answer.text});
            writer.addRecord(record, written);
        }
        std::vector<LegacyWriterV5::Answer> safeKeep;
        // The position in the list stands for the number, so numbers without a note are added too,
        // as empty texts; skipping them would shift the later ones.
        for (std::uint16_t n = 1; n <= SafeKeepAnswerCount; ++n)
            safeKeep.push_back({Text, noteText(n)});
        // Version 5 has a fixed record number for the notes. This branch sets no note, which is
        // why convertedNotes() adds Note from 0x0600 on.
        writer.addRecord(501, safeKeep);
        return writer.write(path);
    }
    LegacyWriterV6 writer(file.version, BaseName);
    for (const auto& [record, list] : records(answers)) {
        std::vector<LegacyWriterV6::Answer> written;
        for (const OldAnswer& answer : list)
            written.push_back({answer.type, answer.text});
        writer.addRecord(record, written);
    }
    // The safekeeping record is numbered after the map's last record, plus
    // 2; its long answers lie in sub-records of that number. Version 7
    // keeps the comments in one of them.
    std::vector<LegacyWriterV6::Answer> safeKeep;
    for (std::uint16_t n = 1; n <= SafeKeepAnswerCount; ++n)
        safeKeep.push_back({Text, noteText(n), file.version >= 0x0700 && n == 115});
    // 500 + 4 + 2 = 506 for 6.0 and 6.2, and 500 + 5 + 2 = 507 for 7.0, whose items lie in record
    // 5. A further mapped record at the end of a layout therefore moves the safekeeping record
    // too.
    writer.addRecord(static_cast<std::uint16_t>(500 + largestRecord(answers) + 2), safeKeep);
    writer.setNote(Note);
    return writer.write(path);
}

bool writeAll(const std::filesystem::path& programFolder, std::string* error)
{
    const std::filesystem::path folder = programFolder / Folder;
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        if (error)
            *error = "cannot make " + folder.string() + ": " + code.message();
        return false;
    }
    // Stops at the first file that fails; those written before it stay in the folder. error may be
    // null, and on success it is left as it was.
    for (const OlderFile& file : files()) {
        if (!write(file, folder / file.fileName)) {
            if (error)
                *error = "cannot write " + (folder / file.fileName).string();
            return false;
        }
    }
    return true;
}

std::vector<ConvertedAnswer> convertedAnswers()
{
    using platform::Variant;
    const auto saleDate = platform::Date::fromParts(1996, 3, 15);
    // Written out by hand and not derived from layout(), so the two must be changed together. "X"
    // and the chosen character both become a 16-bit 1, and the price text becomes a number. The
    // deposit is absent because no map carries it.
    return {
        {SellerName, 0, Variant("Pat Morgan")},
        {SellerCity, 0, Variant("Dover")},
        {SellerState, 0, Variant("DELAWARE")},
        {SellerPhone, 0, Variant("(302) 555-0142")},
        {BuyerName, 0, Variant("Lee Chan")},
        {BuyerCity, 0, Variant("Newark")},
        {BuyerPhone, 0, Variant("(302) 555-0187")},
        // The empty second item is left out: the others take repetitions
        // 0, 1 and 2.
        {Items, 0, Variant(std::int16_t(1))},
        {Items, 1, Variant(std::int16_t(1))},
        {Items, 2, Variant(std::int16_t(1))},
        {ItemDescription, 0, Variant(ItemTexts[0])},
        {ItemDescription, 1, Variant(ItemTexts[2])},
        {ItemDescription, 2, Variant(ItemTexts[3])},
        {Price, 0, Variant(1125500.0)},
        {PaidInFull, 0, Variant(std::int16_t(1))},
        {SoldAsIs, 0, Variant(std::int16_t(1))},
        {SaleDate, 0, Variant(*saleDate)},
        {SaleCity, 0, Variant("Dover")},
    };
}

ConvertedNotes convertedNotes(std::uint16_t version)
{
    ConvertedNotes notes;
    notes.title = "Bill of sale of the farm equipment";
    notes.author = "Pat Morgan";
    notes.comments = "Sold together with the farm's other equipment.";
    if (version >= 0x0600)
        notes.comments += std::string("\r\n") + Note;
    notes.dateSigned = "March 15, 1996";
    notes.signedLocation = "Fire safe in the farm office";
    notes.reviewPlan = "In March 2001\r\nWhenever the farm is sold";
    notes.myCopies = "Desk drawer at home";
    // Each person is a block of lines closed by an empty one, with city, state and postcode on one
    // line: answers 24 to 26 give "Newark, DE  19711". Answers 45 and 46 form the telephone line
    // of the second block.
    notes.givenTo = "Lee Chan\r\n12 Mill Road\r\nNewark, DE  19711\r\n\r\n"
                    "Sam Ortiz\r\nOrtiz & Hale, attorneys\r\n200 Court Street\r\nDover, DE  19901\r\n"
                    "Phone   (302) 555-0100\r\n\r\n";
    return notes;
}

} // namespace OlderBillOfSaleFiles
