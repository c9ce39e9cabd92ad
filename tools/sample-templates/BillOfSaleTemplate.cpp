// The sample bill of sale (see BillOfSaleTemplate.h).
#include "tools/sample-templates/BillOfSaleTemplate.h"

#include "tools/sample-templates/GuardedRules.h"
#include "tools/sample-templates/OlderBillOfSaleFiles.h"
#include "tools/sample-templates/SampleFieldList.h"
#include "tools/sample-templates/SampleFlow.h"
#include "tools/sample-templates/SamplePage.h"
#include "tools/sample-templates/SampleStyles.h"

#include "interview/testing/RuleProgramBuilder.h"

namespace BillOfSale {

namespace {

using namespace GuardedRules;
using Op = RuleOpcode;

// The keys by which the address book fills a person's fields.
constexpr std::uint16_t PersonNameKey = 0x3001;
constexpr std::uint16_t PersonCityKey = 0x3A27;
constexpr std::uint16_t PersonPhoneKey = 0x3A1A;

// Carries the places in the text from writeBody to writeFields. The pointers are plain references
// into the text that the builder made; the struct frees nothing.
struct BodyNodes {
    // Indexed by Field, one slot for each of the 15 fields. Twelve are filled; the slots of Items,
    // PaidInFull and SoldAsIs stay null, because those fields have no blank of their own and mark
    // a range of the text instead.
    CcsiEntryFragment* at[FieldCount] = {};
    // First and last fragment of one item's run: its number, the ". " after it and its
    // description. Both ends belong to the run, so a fragment added after the description would
    // need itemLast moved.
    CcsiFragment* itemFirst = nullptr;
    CcsiFragment* itemLast = nullptr;
    // The whole receipt sentence as one fragment, so that PaidInFull can use it as both ends of
    // its range. The same holds for asIs and SoldAsIs.
    CcsiFragment* paid = nullptr;
    CcsiFragment* asIs = nullptr;
};

// Builds the document in reading order as three sections: the title and parties, the items, then
// the terms and signatures. Each addEntry result goes into the slot of its field, since
// writeFields can tie a field to its blank only through that pointer.
BodyNodes writeBody(TemplateBuilder& b, SampleStyles& styles)
{
    BodyNodes nodes;
    CcsiSection* opening = b.addSection();
    styles.titleLine(opening, "BILL OF SALE");
    styles.blankLine(opening);
    CcsiParagraph* parties = b.addParagraph(opening);
    b.addText(parties, "I, ");
    nodes.at[SellerName] = b.addEntry(parties);
    b.addText(parties, ", of ");
    nodes.at[SellerCity] = b.addEntry(parties);
    b.addText(parties, ", ");
    nodes.at[SellerState] = b.addEntry(parties);
    b.addText(parties, ", telephone ");
    nodes.at[SellerPhone] = b.addEntry(parties);
    b.addText(parties, " (the seller), sell and hand over to ");
    nodes.at[BuyerName] = b.addEntry(parties);
    b.addText(parties, ", of ");
    nodes.at[BuyerCity] = b.addEntry(parties);
    b.addText(parties, ", telephone ");
    nodes.at[BuyerPhone] = b.addEntry(parties);
    b.addText(parties, " (the buyer), the following:");

    // One paragraph per item; the run is left out while an item has no
    // answers.
    CcsiSection* items = b.addSection(1);
    CcsiParagraph* item = b.addParagraph(items, styles.indented);
    // The number, the ". " and the description all take the same hiding style. If the ". " lacked
    // it, a lone full stop would remain on the page while the item is empty.
    nodes.at[ItemNumber] = b.addEntry(item, styles.hideWhenEmpty);
    nodes.itemFirst = nodes.at[ItemNumber];
    b.addText(item, ". ", styles.hideWhenEmpty);
    nodes.at[ItemDescription] = b.addEntry(item, styles.hideWhenEmpty);
    nodes.itemLast = nodes.at[ItemDescription];

    CcsiSection* terms = b.addSection();
    styles.blankLine(terms);
    CcsiParagraph* price = b.addParagraph(terms);
    b.addText(price, "The price of the items is $");
    nodes.at[Price] = b.addEntry(price);
    b.addText(price, ".");
    // The sentence gets a paragraph of its own, as does the as-is sentence below, so either can
    // come or go without touching its neighbours.
    nodes.paid = b.addText(b.addParagraph(terms), "The seller has received the price in full.");
    nodes.asIs = b.addText(b.addParagraph(terms),
                           "The items are sold as they are, with no warranty of their "
                           "condition.");
    b.addText(b.addParagraph(terms),
              "The seller promises that the seller owns the items and may sell them, free of "
              "any claim of others.");
    styles.blankLine(terms);
    CcsiParagraph* signing = b.addParagraph(terms);
    b.addText(signing, "Signed on ");
    nodes.at[SaleDate] = b.addEntry(signing);
    b.addText(signing, " at ");
    nodes.at[SaleCity] = b.addEntry(signing);
    b.addText(signing, ".");
    styles.blankLine(terms);
    styles.blankLine(terms);
    // The signature lines are plain text with no field behind them, as they are signed on paper.
    b.addText(b.addParagraph(terms), "______________________________, Seller");
    styles.blankLine(terms);
    b.addText(b.addParagraph(terms), "______________________________, Buyer");
    return nodes;
}

// Adds the fields in the order of the Field enum, from SellerName (0) to SaleCity (14), so that
// each number matches the field's place in the tree. A new field must be put at the same place
// here and in the enum; that shifts the numbers and ids of the fields after it, as idOf gives 4001
// plus the number.
void writeFields(TemplateBuilder& b, const BodyNodes& nodes)
{
    SampleFieldList fields(b);
    // Shorthand for a plain text field 30 wide, tied to its blank through nodes.at. With no group
    // given, the field stands outside the repeating group. Its id follows from its number:
    // SaleCity is 14, so its id is 4015.
    auto text = [&](Field f, std::uint16_t topic, CcsiField* group = nullptr) {
        fields.add({.number = f,
                    .id = idOf(f),
                    .kind = CcsiField::TextKind,
                    .shownAt = nodes.at[f],
                    .width = 30,
                    .helpTopic = topic,
                    .group = group});
    };
    text(SellerName, SellerTopic);
    text(SellerCity, SellerTopic);
    // For a pick list, decimals carries the number of the list and not a count of digits. It must
    // be the number under which writeQuestions adds the states, hence the shared StateList.
    fields.add({.number = SellerState,
                .id = idOf(SellerState),
                .kind = CcsiField::PickListKind,
                .shownAt = nodes.at[SellerState],
                .width = 16,
                .decimals = StateList,
                .helpTopic = SellerTopic});
    fields.add({.number = SellerPhone,
                .id = idOf(SellerPhone),
                .kind = CcsiField::TelephoneKind,
                .shownAt = nodes.at[SellerPhone],
                .width = 14,
                .helpTopic = SellerTopic});
    // The three buyer fields are added as Person entries, which take an infoKey, and their
    // pointers are kept because the ring below can be closed only once all three exist.
    CcsiPiEntryField* buyer = fields.add(SampleFieldList::Person{.number = BuyerName,
                                                                 .id = idOf(BuyerName),
                                                                 .kind = CcsiField::TextKind,
                                                                 .shownAt = nodes.at[BuyerName],
                                                                 .infoKey = PersonNameKey,
                                                                 .helpTopic = BuyerTopic});
    CcsiPiEntryField* city = fields.add(SampleFieldList::Person{.number = BuyerCity,
                                                                .id = idOf(BuyerCity),
                                                                .kind = CcsiField::TextKind,
                                                                .shownAt = nodes.at[BuyerCity],
                                                                .infoKey = PersonCityKey,
                                                                .helpTopic = BuyerTopic});
    CcsiPiEntryField* phone = fields.add(SampleFieldList::Person{.number = BuyerPhone,
                                                                 .id = idOf(BuyerPhone),
                                                                 .kind = CcsiField::TelephoneKind,
                                                                 .shownAt = nodes.at[BuyerPhone],
                                                                 .infoKey = PersonPhoneKey,
                                                                 .helpTopic = BuyerTopic});
    // The ring of the buyer's fields starts and ends at the name.
    buyer->SetLinkedField(city);
    city->SetLinkedField(phone);
    // Closes the ring: name to city, city to telephone, telephone back to name. A further buyer
    // field has to be linked in between, or a walk round the ring would miss it.
    phone->SetLinkedField(buyer);
    // Must be added before its members, because the next two calls pass this pointer as their
    // group. Its range spans the text of one item, from the number to the description.
    CcsiControlField* items = fields.add(SampleFieldList::Control{.number = Items,
                                                                  .id = idOf(Items),
                                                                  .kind = CcsiField::RepeatGroupKind,
                                                                  .valueFormat = 1,
                                                                  .rangeStart = nodes.itemFirst,
                                                                  .rangeEnd = nodes.itemLast,
                                                                  .helpTopic = ItemTopic});
    // Has no help topic (0) because no screen asks for it: the rule on the evaluation screen in
    // writeFlow fills in the number.
    text(ItemNumber, 0, items);
    text(ItemDescription, ItemTopic, items);
    // Here decimals has its plain meaning, two digits for cents. The dollar sign is not part of
    // the value; it stands in the text before the blank and in the question's prompt.
    fields.add({.number = Price,
                .id = idOf(Price),
                .kind = CcsiField::AmountKind,
                .shownAt = nodes.at[Price],
                .width = 14,
                .decimals = 2,
                .helpTopic = PriceTopic});
    // Start and end are the same fragment, so the range is exactly the one sentence that the
    // answer governs. SoldAsIs below is built the same way.
    fields.add(SampleFieldList::Control{.number = PaidInFull,
                                        .id = idOf(PaidInFull),
                                        .kind = CcsiField::CheckListKind,
                                        .rangeStart = nodes.paid,
                                        .rangeEnd = nodes.paid,
                                        .helpTopic = PaidTopic});
    fields.add(SampleFieldList::Control{.number = SoldAsIs,
                                        .id = idOf(SoldAsIs),
                                        .kind = CcsiField::CheckListKind,
                                        .rangeStart = nodes.asIs,
                                        .rangeEnd = nodes.asIs,
                                        .helpTopic = AsIsTopic});
    fields.add({.number = SaleDate,
                .id = idOf(SaleDate),
                .kind = CcsiField::DateKind,
                .shownAt = nodes.at[SaleDate],
                .defaultText = "TODAY",
                .width = 10,
                .helpTopic = SigningTopic});
    text(SaleCity, SigningTopic);
}

// The first string of each template is the name by which Ask in writeFlow finds it, so a renamed
// template must be renamed there too. The explanations come in the order of the fields that Ask
// lists, one for each: SELLER has four of both. In the prompt each @ marks a place for an answer,
// and the doubled backslash puts a backslash and an n into the string, not a line break.
void writeQuestions(TemplateBuilder& b)
{
    b.addQuestionTemplate("SELLER", "Who is selling?",
                          {"The full name of the person who sells the items. [HELP]",
                           "The city or town where the seller lives. [HELP]",
                           "The seller's state: choose it from the list. [HELP]",
                           "A telephone number where the buyer can reach the seller. [HELP]"},
                          "Seller's full name: @\\nCity: @\\nState: @\\nTelephone: @", "SELL");
    b.addQuestionTemplate("BUYER", "Who is buying?",
                          {"The buyer's full name. Open the list to take someone from your address book. [HELP]",
                           "The city or town where the buyer lives. [HELP]",
                           "A telephone number where the seller can reach the buyer. [HELP]"},
                          "Buyer's full name: @\\nCity: @\\nTelephone: @", "BUYR");
    b.addQuestionTemplate("ITEM", "What is being sold?",
                          {"Describe one item so that it cannot be mistaken: make, model, serial number. Leave the "
                           "screen empty when you have described every item. [HELP]"},
                          "Item: @", "ITEM");
    b.addQuestionTemplate("PRICE", "What is the price?", {"The whole price of all the items, in dollars. [HELP]"},
                          "Price: $@", "PRCE");
    // One field with two @ marks, one for Yes and one for No. The single explanation serves both
    // answers: the part after [NO] belongs to No. ASIS follows the same pattern.
    b.addQuestionTemplate("PAID", "Has the buyer paid the whole price?",
                          {"The bill of sale then says that the seller received the price. [HELP][NO]The bill of "
                           "sale says nothing about payment. [HELP]"},
                          "@ Yes\\n@ No", "PAID");
    b.addQuestionTemplate("ASIS", "Are the items sold as they are?",
                          {"The seller then makes no promise about the items' condition. [HELP][NO]The bill of sale "
                           "says nothing about the items' condition. [HELP]"},
                          "@ Yes\\n@ No", "ASIS");
    b.addQuestionTemplate("SIGNING", "When and where is the bill of sale signed?",
                          {"The date on which seller and buyer sign. [HELP]", "The city where they sign. [HELP]"},
                          "Date of signing: @\\nCity of signing: @", "SIGN");
    // The first string is the list's caption; the items follow.
    b.addPickList(StateList,
                  {"The seller's state", "CALIFORNIA", "DELAWARE", "MARYLAND", "NEW JERSEY", "NEW YORK", "PENNSYLVANIA",
                   "TEXAS", "VIRGINIA"});
}

// Adds one rule program per screen. A screen's number is simply its place in the run of AddScreen
// calls, so the ten calls must keep the order of the Screen enum, from EvaluationScreen (0) to
// SigningScreen (9). A screen added in one place only would shift the later ones and upset the
// step back and the first screen.
void writeFlow(TemplateBuilder& b)
{
    FlowTableBuilder flow = flowWithEntryPerField(b, FieldCount);

    RuleProgramBuilder evaluation;
    // The items are numbered once the first one is described.
    IfAll(evaluation, "numbers", {HasText(ItemDescription)}, [](RuleProgramBuilder& p) {
        // The operands are pushed before the operations that use them: first the field to number,
        // then the starting number 1. The guard around the program keeps it from running while no
        // description has text.
        p.PushReference(ItemNumber).PushInteger(1).Op(Op::Figures).Op(Op::NumberEntries);
    });
    // This first call makes the rules screen 0. The interview itself starts at screen 1, so the
    // user is not asked anything here.
    flow.AddScreen(evaluation.Finish());

    flow.AddScreen(RuleProgramBuilder().Ask("SELLER", {SellerName, SellerCity, SellerState, SellerPhone}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("BUYER", {BuyerName, BuyerCity, BuyerPhone}).Finish());
    // Screen 3 asks nothing; it leads into the item group. It has to stand directly before the
    // item screen, as ScreensPerItem is counted from the gap between the two end screens.
    flow.AddScreen(RuleProgramBuilder().Op(Op::StepForward).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("ITEM", {ItemDescription}).Finish());
    // Steps back over the screens of one item: ItemsEndScreen 5 less ItemsStartScreen 3 less 1
    // gives 1, so screen 5 returns to screen 4. A second question per item, placed between the two
    // ends in the enum and here, raises the count by itself.
    flow.AddScreen(RuleProgramBuilder().PushInteger(ScreensPerItem).Op(Op::StepBack).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("PRICE", {Price}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("PAID", {PaidInFull}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("ASIS", {SoldAsIs}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("SIGNING", {SaleDate, SaleCity}).Finish());

    setSampleFlow(b, flow, FirstInterviewScreen);
}

} // namespace

// The order of the steps matters: writeFields needs the fragments that writeBody returns, and
// writeFlow refers to the fields and to the questions by number and name. The nodes are needed
// only while the fields are being added.
void build(TemplateBuilder& b)
{
    TemplateBuilder::Identity identity;
    identity.baseName = BaseName;
    identity.title = "Bill of Sale";
    identity.categoryCode = CategoryCode;
    identity.description = "@S{12}@BBill of Sale@b@S{0}\r\n"
                           "A record that the seller sold and handed over goods to the buyer: what was sold, for "
                           "what price, and whether the goods are sold as they are.\r\n"
                           "@I{12}@IGood for:@i a car, furniture, farm or shop equipment sold between two persons.";
    identity.helpFile = HelpFile;
    identity.helpContext = SigningInstructionsTopic;
    setIdentityAndInchMargins(b, identity);

    SampleStyles styles(b);
    BodyNodes nodes = writeBody(b, styles);
    writeFields(b, nodes);
    writeQuestions(b);
    writeFlow(b);
    OlderBillOfSaleFiles::addConversionMaps(b);
}

} // namespace BillOfSale
