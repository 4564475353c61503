#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

class CollectionAnniversary;
class CollectionSingle;
class GameProgress;
class MenuNotepadSwinging;
class PlayerProgress;
class SnapScroll;
struct LevelPackRegistry;

/// Fills the collection's carousel: the anniversary once it is won, the classic looks, the months, and "coming soon".
class CollectionsContainer final : public Component {
public:
    void Init(const std::optional<LevelPackDescription>& desiredLevelPack, bool focusOnAnniversary,
              PlayerProgress& player);
    /// Flies the pages in view in, one after another.
    void ShowCollections(float singleItemDelay);
    void HideCollections();

    Signal<CollectionSingle&> onCollectionPressed;

    /// The page to open on, of so many before "coming soon": the desired one, else today's, else the last.
    static int ChooseFirstPage(std::optional<int> desired, std::optional<int> today, int pageCount);

private:
    void AddCollection(const Template<CollectionSingle>& pageTemplate, const LevelPackDescription& pack,
                       const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
    void AddComingSoon();
    void AddPage(SceneObject& page);
    int lastPage() const { return static_cast<int>(m_swinging.size()) - 1; }

    Template<CollectionSingle> m_collectionTemplate;
    Template<CollectionSingle> m_collectionClassicTemplate;
    Template<CollectionAnniversary> m_collectionAnniversaryTemplate;
    Template<> m_comingSoonTemplate;
    Ref<SnapScroll> m_scrollSnap;

    /// One for each page, in their order.
    std::vector<Ref<MenuNotepadSwinging>> m_swinging;

    COMPONENT(CollectionsContainer, Component,
              (m_collectionTemplate, m_collectionClassicTemplate, m_collectionAnniversaryTemplate, m_comingSoonTemplate,
               m_scrollSnap))
};

}  // namespace Tandwick
