/*
 * Fills a sample shop with thirty generated offers and lets each card trade against the player's
 * wallet. The screen picks a template for an offer, creates the card and hands it the data, which
 * the card keeps for a later purchase. The screen learns of new balances from the wallet's update
 * signal, not from the cards.
 */
#include "Game/Debug/ScrollListSamples/ShopSample.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(ShopItem);
REGISTER_COMPONENT(ShopScreen);

namespace {

using enum PlayerWallet::ECurrency;

constexpr int kOfferCount = 30;

/// The first five of every ten are on sale, and the middle ten trade gems for coins.
ShopItemData MakeOffer(int index) {
    const bool paysCoins = index / 10 == 1;
    // Index 12, for example, is on sale (12 % 10 = 2) and trades 12 gems for 120 coins.
    return {.gameItemId = fmt::format("Item {}", index),
            .isSale = index % 10 < 5,
            .price = index,
            .priceCurrency = paysCoins ? GEM : REAL_MONEY,
            .payout = 10 * index,
            .payoutCurrency = paysCoins ? COIN : GEM};
}

ShopItemData MakeExtraOffer(bool inserted) {
    return {.gameItemId = inserted ? "Inserted Item" : "Added Item",
            .price = 6666,
            .priceCurrency = GEM,
            .payout = 66660,
            .payoutCurrency = COIN};
}

}  // namespace

void ShopItem::SetData(ShopItemData itemData) {
    m_itemData = std::move(itemData);
    Object().SetName(m_itemData.gameItemId);
    m_saleBanner->SetActive(m_itemData.isSale);
    m_payout->text = std::to_string(m_itemData.payout);
    m_costTextField->text = fmt::format("{} {}", m_itemData.priceCurrency == GEM ? "C" : "$$", m_itemData.price);
}

void ShopItem::Buy() {
    PlayerWallet& wallet = PlayerWallet::Get();
    wallet.Add(m_itemData.payoutCurrency, m_itemData.payout);
    // A price in real money takes nothing from the wallet; the payout is added either way.
    if (m_itemData.priceCurrency == COIN || m_itemData.priceCurrency == GEM) {
        wallet.Remove(m_itemData.priceCurrency, m_itemData.price);
    }
}

void ShopItem::Activate() {
    m_myAnimation->PlayDefault();
}

void ShopItem::Deactivate() {
    m_myAnimation->Stop();
}

void ShopScreen::OnEnable() {
    WhileEnabled().Keep(
        PlayerWallet::Get().OnCurrencyUpdated.Connect([this](PlayerWallet::ECurrency, int) { ShowAmounts(); }));
    // The connection reacts to later updates only, so the present balances are written here once.
    ShowAmounts();
}

void ShopScreen::ShowAmounts() {
    m_coinTextField->text = std::to_string(PlayerWallet::Get().GetCurrency(COIN));
    m_gemTextField->text = std::to_string(PlayerWallet::Get().GetCurrency(GEM));
}

AControlScreen::Items ShopScreen::CreateItems() {
    Items items;
    for (int index = 0; index < kOfferCount; ++index) {
        const ShopItemData offer = MakeOffer(index);
        // The template follows the payout, so offers 10 to 19 use the coin card and the others the
        // gem card.
        Create(offer.payoutCurrency == COIN ? m_coinTemplate : m_gemTemplate, items).SetData(offer);
    }
    return items;
}

AControlScreen::Items ShopScreen::CreateExtraItems(int count, bool inserted) {
    Items items;
    for (int index = 0; index < count; ++index) {
        // Extra offers pay out coins, hence the coin template.
        Create(m_coinTemplate, items).SetData(MakeExtraOffer(inserted));
    }
    return items;
}

}  // namespace Tandwick
