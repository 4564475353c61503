#pragma once

#include <string>

#include "Game/Debug/ScrollListSamples/PlayerWallet.h"
#include "Game/Debug/ScrollListSamples/SampleScreens.h"

namespace Tandwick {

class ClipPlayer;
class Text;

/// An offer of the sample shop.
struct ShopItemData {
    std::string gameItemId;
    bool isSale = false;
    int price = 0;
    PlayerWallet::ECurrency priceCurrency{};
    int payout = 0;
    PlayerWallet::ECurrency payoutCurrency{};
};

/// The card of one offer.
class ShopItem final : public Component {
public:
    void SetData(ShopItemData itemData);
    void Buy();
    void SetFocus(bool isFocus) { m_highlight->SetActive(isFocus); }
    /// These start and stop its animation, which is wasted out of sight.
    void Activate();
    void Deactivate();

private:
    Ref<SceneObject> m_saleBanner;
    Ref<Text> m_payout;
    Ref<Text> m_costTextField;
    Ref<SceneObject> m_highlight;
    Ref<ClipPlayer> m_myAnimation;
    ShopItemData m_itemData;

    COMPONENT(ShopItem, Component, (m_saleBanner, m_payout, m_costTextField, m_highlight, m_myAnimation),
              (Buy, SetFocus, Activate, Deactivate))
};

/// A horizontal list of offers in two sizes, packed into columns.
class ShopScreen final : public AControlScreen {
private:
    void OnEnable() override;
    Items CreateItems() override;
    Items CreateExtraItems(int count, bool inserted) override;

    void ShowAmounts();

    Ref<Text> m_coinTextField;
    Ref<Text> m_gemTextField;
    Template<ShopItem> m_coinTemplate;
    Template<ShopItem> m_gemTemplate;

    COMPONENT(ShopScreen, AControlScreen, (m_coinTextField, m_gemTextField, m_coinTemplate, m_gemTemplate))
};

}  // namespace Tandwick
