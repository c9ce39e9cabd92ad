// The sample bill of sale: the seller (with a state from a pick list and a
// telephone number in its mask), the buyer (taken from the address book),
// the items sold as a repeating group, the price, whether it was paid in
// full and whether the items are sold as is, and the signing.
//
// It is also the template that converts the older data files of its kind
// ("BLSALE"): it carries a conversion map for each older version, and the
// samples ship one older file of each version for it (OlderBillOfSaleFiles).
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>

namespace BillOfSale {

inline constexpr const char* FileName = "BLSALE.CSI";
inline constexpr const char* BaseName = "BLSALE";
inline constexpr const char* HelpFile = "BLSALE.HLP";
inline constexpr const char* CategoryCode = "SALES";

// The fields in the pre-order of the field tree.
enum Field : std::uint16_t {
    SellerName,
    SellerCity,
    SellerState, // pick list of states
    SellerPhone, // masked
    BuyerName, // the buyer's fields come from the address book
    BuyerCity,
    BuyerPhone,
    Items, // the repeating group of the items sold
    ItemNumber, //   its members
    ItemDescription,
    Price,
    PaidInFull, // Yes (1) or No (0); shows the receipt sentence
    SoldAsIs, // Yes (1) or No (0); shows the as-is sentence
    SaleDate,
    SaleCity,
    FieldCount
};

constexpr std::uint32_t idOf(Field field)
{
    return 4001u + field;
}

enum Screen : std::uint16_t {
    EvaluationScreen,
    SellerScreen,
    BuyerScreen,
    ItemsStartScreen, // the first screen of the items' group: steps into it
    ItemScreen,
    ItemsEndScreen, // the last: steps back to the item screen for the next item
    PriceScreen,
    PaidScreen,
    AsIsScreen,
    SigningScreen,
    ScreenCount
};
inline constexpr std::uint16_t FirstInterviewScreen = SellerScreen;
inline constexpr std::uint16_t ScreensPerItem = ItemsEndScreen - ItemsStartScreen - 1;

enum HelpTopic : std::uint16_t {
    ChecklistTopic = 1,
    SellerTopic = 310,
    BuyerTopic = 320,
    ItemTopic = 330,
    PriceTopic = 340,
    PaidTopic = 350,
    AsIsTopic = 360,
    SigningTopic = 370,
    SigningInstructionsTopic = 900,
};

inline constexpr std::uint16_t StateList = 1;

void build(TemplateBuilder& builder);

} // namespace BillOfSale
