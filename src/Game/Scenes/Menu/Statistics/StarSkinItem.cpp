/*
 * Shows one star skin as locked or unlocked and as equipped or not, and equips it on request. Init
 * must come before the other calls that read progress, since it supplies the pointers they use.
 * OnEquip stores the choice and posts OnSomeSkinsChanged, and each enabled item answers by running
 * ShowEquippedState, so the skin worn before loses its mark too.
 */
#include "Game/Scenes/Menu/Statistics/StarSkinItem.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Skins/Appliers/StarSkinApplier.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(StarSkinItem);

namespace {

void ShowEither(bool first, const std::vector<Ref<SceneObject>>& ifTrue, const std::vector<Ref<SceneObject>>& ifFalse) {
    for (const Ref<SceneObject>& object : ifTrue) {
        object->SetActive(first);
    }
    for (const Ref<SceneObject>& object : ifFalse) {
        object->SetActive(!first);
    }
}

}  // namespace

// Only the addresses of rewards, player and analytics are kept, so all three must outlive the
// item.
void StarSkinItem::Init(int starSkinId, int streakCost, bool isUnlocked, const WinStreakRewards& rewards,
                        PlayerProgress& player, Analytics& analytics) {
    m_starSkinId = starSkinId;
    m_rewards = &rewards;
    m_player = &player;
    m_analytics = &analytics;
    ShowEither(isUnlocked, m_unlockedVisuals, m_lockedVisuals);
    m_streakValueText->text =
        streakCost > 0 ? fmt::format(R"(<sprite name="TextIconStreakMedal"> {})", streakCost) : "";
    const WinStreakRewards::StarEntry* entry = rewards.GetStarSkin(starSkinId);
    const bool hasShape = entry && entry->starLockedShapeSprite;
    m_starShapeImage->sprite = hasShape ? entry->starLockedShapeSprite : m_starShapeSpriteDefault;
    m_starSkinApplier->ApplySkinById(starSkinId);
    ShowEquippedState();
}

void StarSkinItem::OnEnable() {
    EventBus::Listen<OnSomeSkinsChanged>(*this, &StarSkinItem::ShowEquippedState);
}

void StarSkinItem::ShowEquippedState() {
    // Every id that names no skin stands for the plain star.
    const int equippedId = m_player->GetProgress().starSkinId;
    // Entries are compared rather than ids: a saved id that names no skin gives null, which equals
    // the null of the plain star's item.
    const bool isEquipped = m_rewards->GetStarSkin(equippedId) == m_rewards->GetStarSkin(m_starSkinId);
    ShowEither(isEquipped, m_equippedVisuals, m_unequippedVisuals);
}

void StarSkinItem::OnEquip() {
    // The exchange stores the new id and returns the old one, so equipping the same skin again
    // saves, posts and reports nothing.
    if (std::exchange(m_player->GetProgress().starSkinId, m_starSkinId) == m_starSkinId) {
        return;
    }
    m_player->CommitProgress();
    EventBus::Post(OnSomeSkinsChanged{});
    m_analytics->PostStarSkinEquipped(m_starSkinId);
}

}  // namespace Tandwick
