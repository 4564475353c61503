#pragma once

#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Menu/Collection/CollectionPage.h"

namespace Tandwick {

class GameProgress;
class LocalizedDateComponent;
struct LevelPackRegistry;

/// Posted when a month's page comes to the centre; the classic page posts the invalid pack.
struct CollectionItemFocusedEvent {
    LevelPackDescription pack;
};

/// The page of one month or, for the invalid pack, of the classic looks.
class CollectionSingle final : public CollectionPage {
public:
    void Init(const LevelPackDescription& pack, const GameProgress& progress, const LevelPackRegistry& registry,
              DateTime now);
    void OnElementFocused(bool isFocused);
    void OnNotepadPressed() { onLevelPressed.Emit(*this); }

    const LevelPackDescription& levelPack() const { return m_levelPack; }

    Signal<CollectionSingle&> onLevelPressed;

private:
    Ref<LocalizedDateComponent> m_dateTitle;
    /// The first stands in for the second until the month begins.
    Ref<SceneObject> m_lockedSlotsContainer;
    Ref<SceneObject> m_unlockedSlotsContainer;

    LevelPackDescription m_levelPack;

    COMPONENT(CollectionSingle, CollectionPage, (m_dateTitle, m_lockedSlotsContainer, m_unlockedSlotsContainer),
              (OnElementFocused, OnNotepadPressed))
};

}  // namespace Tandwick
