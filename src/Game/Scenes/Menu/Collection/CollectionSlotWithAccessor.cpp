/*
 * Shows one skin slot and lets the player toggle it. Init binds the slot to its accessor, and
 * Refresh turns the accessor's state into what is visible. A press changes and commits the state,
 * but the animated swap starts in OnSkinsChanged, which compares the new state with the one last
 * displayed.
 */
#include "Game/Scenes/Menu/Collection/CollectionSlotWithAccessor.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

constexpr float kSwapSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(CollectionSlotWithAccessor);

void CollectionSlotWithAccessor::Init(const LevelSeasonalVisuals* visuals, const LockedSkinsAccessor& skins) {
    m_skinAccessor = skins.Get(m_slotType);
    if (visuals) {
        for (const Ref<Graphic>& image : m_imagesToRecolor) {
            // The new colour keeps each image's own alpha.
            image->color = visuals->collectionMenuColor.WithAlpha(image->color.a);
        }
    }
    // With 20 stars required and 12 acquired this gives 8; with 25 acquired the difference is -5
    // and the counter stays at 0.
    const int missing = std::max(m_skinAccessor->starsRequired() - skins.starsAcquiredInMonth(), 0);
    m_starsCounter->text = fmt::format("<sprite name=\"TextIconStar\"> {}", missing);
    Refresh();
}

void CollectionSlotWithAccessor::OnButtonPressed() {
    if (!m_skinAccessor->isUnlocked()) {
        return;
    }
    m_skinAccessor->Toggle();
    const bool isEquipped = m_skinAccessor->isEquipped();
    if (const Ref<FeedbackPlayer> feedback = isEquipped ? m_onEquippedFeedback : m_onUnequippedFeedback) {
        feedback->Play();
    }
    Services::Get<PlayerProgress>().CommitProgress();
    EventBus::Post(OnSomeSkinSlotEquippedStatusChanged{m_skinAccessor->skinId(), isEquipped, m_slotType});
}

void CollectionSlotWithAccessor::OnEnable() {
    EventBus::Listen<OnSomeSkinsChanged>(*this, &CollectionSlotWithAccessor::OnSkinsChanged);
    // The slot can be enabled before Init, with no accessor yet. Later enablings drop an
    // unfinished swap and show the current state directly.
    if (m_skinAccessor) {
        StopSwap();
        Refresh();
    }
}

void CollectionSlotWithAccessor::Refresh() {
    const bool isUnlocked = m_skinAccessor->isUnlocked();
    // Remembers what is on display, which lags behind the accessor while the outgoing part
    // shrinks.
    m_wasEquipped = m_skinAccessor->isEquipped();
    m_buttonParent->SetActive(isUnlocked && !m_wasEquipped);
    m_descriptionParent->SetActive(!isUnlocked || m_wasEquipped);
    m_starsCounterParent->SetActive(!isUnlocked);
    // The mark is active for an unlocked item that is off as well, but its parent is hidden then.
    m_equippedMarkParent->SetActive(isUnlocked);
    m_buttonParent->SetLocalScale(1.0f);
    m_descriptionParent->SetLocalScale(1.0f);
}

void CollectionSlotWithAccessor::OnSkinsChanged() {
    if (!m_skinAccessor) {
        return;
    }
    StopSwap();
    // Equal states can still need a refresh: the item may have been unlocked, or toggled back
    // before the swap reached its middle, leaving a part half shrunk.
    if (m_skinAccessor->isEquipped() == m_wasEquipped) {
        Refresh();
    } else {
        Run(m_wasEquipped ? Swap(m_descriptionParent, m_buttonParent) : Swap(m_buttonParent, m_descriptionParent));
    }
}

// Stopping the task is not enough, since Swap does not wait for its last tween, which can outlive
// it.
void CollectionSlotWithAccessor::StopSwap() {
    StopTasks();
    Tweens::Kill(m_buttonParent);
    Tweens::Kill(m_descriptionParent);
}

Task<> CollectionSlotWithAccessor::Swap(Ref<SceneObject> outgoing, Ref<SceneObject> incoming) {
    co_await Tweens::Scale(outgoing, 0.0f, kSwapSeconds).SetEase(Ease::InQuad);
    Refresh();
    // Has to follow Refresh, which sets both scales back to 1.
    incoming->SetLocalScale(0.0f);
    Tweens::Scale(incoming, 1.0f, kSwapSeconds).SetEase(Ease::OutBack);
}

}  // namespace Tandwick
