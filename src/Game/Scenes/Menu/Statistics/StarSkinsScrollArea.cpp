/*
 * Builds a horizontal strip with one item per star skin and can glide to the last unlocked one.
 * Init has to run before PlayIntroScrollAnimation, because it creates the items and records the
 * position that the glide aims for.
 */
#include "Game/Scenes/Menu/Statistics/StarSkinsScrollArea.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Scenes/Menu/Statistics/StarSkinItem.h"
#include "Game/Scenes/Menu/Widgets/ScrollContainerExtensions.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(StarSkinsScrollArea);

void StarSkinsScrollArea::Init(int longestMedalStreak, PlayerProgress& player, Analytics& analytics) {
    const auto& rewards = Services::Get<WinStreakRewards>();
    RectTransform& container = *m_scrollRect->content;
    float width = 0.0f;
    // Id 0 is the plain star, so the end is inclusive: 8 skins make 9 items.
    for (int id = 0; id <= rewards.starSkinsCount(); ++id) {
        const WinStreakRewards::StarEntry* entry = rewards.GetStarSkin(id);
        // A cost of -1 is below any streak, which keeps an item without an entry unlocked, and
        // StarSkinItem shows no price for it.
        const int cost = entry ? entry->streakValue : -1;
        const bool isUnlocked = longestMedalStreak >= cost;

        StarSkinItem& item = m_starSkinItemTemplate.Instantiate(container.Object());
        item.Object().RequireRect().SetAnchoredPosition({width, 0.0f});
        item.Init(id, cost, isUnlocked, rewards, player, analytics);
        if (id == 0) {
            item.MarkAsLeftmost();
        }
        if (id == rewards.starSkinsCount()) {
            item.MarkAsRightmost();
        }
        if (isUnlocked) {
            // Later items overwrite it: costs of -1, 3 and 7 with a streak of 5 leave the second
            // item's 250.
            m_rightmostUnlockedPosition = width;
        }
        width += m_horizontalDistance;
    }
    container.SetWidth(width);
    ScrollToX(*m_scrollRect, 0.0f);
}

void StarSkinsScrollArea::PlayIntroScrollAnimation() {
    m_introScroll = ScrollToXTween(*m_scrollRect, m_rightmostUnlockedPosition, m_introScrollDuration, Ease::InOutQuad);
}

void StarSkinsScrollArea::OnUpdate() {
    // Checked on every update, so a drag or leftover momentum ends the glide instead of competing
    // with it.
    if (m_scrollRect->IsDragging() || m_scrollRect->velocity.x != 0.0f) {
        m_introScroll.Kill();
    }
}

}  // namespace Tandwick
