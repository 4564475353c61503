/*
 * Keeps a wanted text apart from the one on screen, and a single endless task brings the two
 * together. Show, ShowText and Hide only change the wanted text, and an equipment event leaves its
 * news in a second string that goes first. Because only that task plays the clips, calls in quick
 * succession can't make two animations overlap.
 */
#include "Game/Scenes/Menu/Collection/CollectionBottomText.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Collection/CollectionTexts.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionBottomText);

void CollectionBottomText::Show(const LevelPackDescription& levelPack) {
    // The text is worked out now, so later progress shows only after another call.
    m_textToShow = CollectionTexts::ForMonth(levelPack, Services::Get<PlayerProgress>().GetProgress(),
                                             Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>());
}

void CollectionBottomText::OnEnable() {
    // The task takes an empty text to mean that nothing is on screen, so it has to start from
    // there.
    m_text->text.clear();
    EventBus::Listen(*this, &CollectionBottomText::OnSlotChanged);
    WhileEnabled().Run(FollowTexts());
}

void CollectionBottomText::OnSlotChanged(const OnSomeSkinSlotEquippedStatusChanged& event) {
    // News that is still waiting is replaced by the latest.
    m_textToShowForced = Localization::GetTranslation(event.isEquipped ? "COLLECTION_SCREEN_ITEM_EQUIPPED"
                                                                       : "COLLECTION_SCREEN_ITEM_UNEQUIPPED");
}

Task<> CollectionBottomText::FollowTexts() {
    co_await Seconds(m_initialAppearanceDelay);
    while (true) {
        if (!m_textToShowForced.empty()) {
            // The string is emptied before the waits, so that news arriving during them is kept
            // for a later pass.
            const std::string news = std::exchange(m_textToShowForced, {});
            co_await Disappear();
            co_await Appear(news);
            co_await Seconds(m_forcedTextDuration);
        } else if (m_text->text.empty() && !m_textToShow.empty()) {
            co_await Appear(m_textToShow);
        } else if (m_text->text != m_textToShow) {
            // This only clears the line; a later pass brings in the wanted text, if there is one.
            // It also removes news whose time is up.
            co_await Disappear();
        }
        // A pass with nothing to do waits nowhere else, and without this the loop would never give
        // the frame back.
        co_await NextFrame();
    }
}

Task<> CollectionBottomText::Appear(std::string text) {
    m_text->text = std::move(text);
    co_await m_animation->Play(m_appearanceClip);
}

Task<> CollectionBottomText::Disappear() {
    if (!m_text->text.empty()) {
        co_await m_animation->Play(m_disappearanceClip);
        // Cleared only after the clip, so that the words stay visible while they leave.
        m_text->text.clear();
    }
}

}  // namespace Tandwick
