/*
 * Builds the collection's carousel pages in a fixed order and picks the one to open on. Init
 * drives it: pages go through AddPage, which adds them to the scroll snap and to m_swinging
 * together, so lastPage() right after an add is the new page's index. ChooseFirstPage then turns
 * the indices noted on the way into a starting page. ShowCollections works on the same list, so it
 * does nothing until Init has filled it.
 */
#include "Game/Scenes/Menu/Collection/CollectionsContainer.h"

#include "Engine/Core/Log.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Carousel/MenuNotepadAnimationHelper.h"
#include "Game/Scenes/Menu/Carousel/MenuNotepadSwinging.h"
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"
#include "Game/Scenes/Menu/Collection/CollectionAnniversary.h"
#include "Game/Scenes/Menu/Collection/CollectionSingle.h"
#include "Game/Scenes/Menu/Effects/NotepadUi.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Skins/LockedSkinsAccessor.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// A player who has won something in a month that has left the calendar keeps such months in the collection.
std::vector<LevelPackDescription> ListMonths(const GameProgress& progress, const LevelPackRegistry& registry,
                                             const ProtectedTime& clock) {
    // One unlocked item in one hidden month is enough.
    const bool isOldPlayer = std::ranges::any_of(registry.LevelPacksHiddenInCalendar(clock), [&](const auto& pack) {
        return LockedSkinsAccessor(pack, progress, registry, clock.UtcNow()).UnlockedItemsAmount() > 0;
    });
    return registry.GetCollectionLevelPacks(clock, isOldPlayer);
}

}  // namespace

REGISTER_COMPONENT(CollectionsContainer);

void CollectionsContainer::Init(const std::optional<LevelPackDescription>& desiredLevelPack, bool focusOnAnniversary,
                                PlayerProgress& player) {
    const auto* registry = Services::TryGet<LevelPackRegistry>();
    // Without a registry no page is built: m_swinging stays empty and lastPage() is -1.
    if (!registry) {
        return;
    }
    const auto& clock = Services::Get<ProtectedTime>();
    const DateTime now = clock.UtcNow();
    const GameProgress& progress = player.GetProgress();
    std::optional<int> anniversary;
    std::optional<int> desired;
    std::optional<int> today;

    // The order of the adds is the order of the pages. With the anniversary, the classic page has
    // index 1 and the months start at 2; without it, they have 0 and 1.
    if (progress.anniversaryYearsUnlocked > 0) {
        CollectionAnniversary& page = m_collectionAnniversaryTemplate.Instantiate(Object());
        page.Init(clock, player);
        AddPage(page.Object());
        if (focusOnAnniversary) {
            page.ShowAnniversaryBackground();
            anniversary = lastPage();
        }
    }
    AddCollection(m_collectionClassicTemplate, LevelPackDescription::invalid(), progress, *registry, now);
    for (const LevelPackDescription& pack : ListMonths(progress, *registry, clock)) {
        AddCollection(m_collectionTemplate, pack, progress, *registry, now);
        // The index is kept from the month that matches, and later months that don't match leave
        // it alone.
        today = pack.IsToday(clock) ? lastPage() : today;
        desired = desiredLevelPack && pack.IsSame(*desiredLevelPack) ? lastPage() : desired;
    }
    // Chosen before "coming soon" is added, so that the fallback to the last page can't land on
    // it. With the anniversary, the classic page and three months the count is 5 and the fallback
    // is 4, while "coming soon" gets 5. An anniversary in focus wins over the desired month.
    const int first = ChooseFirstPage(anniversary ? anniversary : desired, today, lastPage() + 1);
    AddComingSoon();

    m_scrollSnap->DoLayout();
    // Takes the whole list, so it has to follow the last AddPage.
    MenuNotepadSwinging::Link(m_swinging, *m_scrollSnap);
    m_scrollSnap->JumpToElement(first, true);
    for (const Ref<MenuNotepadSwinging>& page : m_swinging) {
        page->SetInitialState(-page->angleMax());
    }
}

int CollectionsContainer::ChooseFirstPage(std::optional<int> desired, std::optional<int> today, int pageCount) {
    const auto isPage = [pageCount](int index) { return index >= 0 && index < pageCount; };
    // A desired index out of range is passed over quietly, and today's page gets its turn.
    if (desired && isPage(*desired)) {
        return *desired;
    }
    if (!today) {
        // Init has added at least the classic page by now, so the result is a real index there.
        return pageCount - 1;
    }
    if (!isPage(*today)) {
        Log::Error("Can't decide what collection to show.");
        return 0;
    }
    return *today;
}

void CollectionsContainer::AddCollection(const Template<CollectionSingle>& pageTemplate,
                                         const LevelPackDescription& pack, const GameProgress& progress,
                                         const LevelPackRegistry& registry, DateTime now) {
    CollectionSingle& page = pageTemplate.Instantiate(Object());
    page.Init(pack, progress, registry, now);
    page.onLevelPressed.Connect(*this, [this](CollectionSingle& pressed) { onCollectionPressed.Emit(pressed); });
    AddPage(page.Object());
}

void CollectionsContainer::AddComingSoon() {
    SceneObject& page = m_comingSoonTemplate.Instantiate(Object());
    page.Get<SeasonalDoodlesVisuals>()->InitWithCurrentContext();
    AddPage(page);
}

void CollectionsContainer::AddPage(SceneObject& page) {
    // Both lists grow together, because ShowCollections compares positions in m_swinging with the
    // scroll snap's panel id.
    m_scrollSnap->AddPanel(page, false);
    m_swinging.push_back(page.Get<MenuNotepadSwinging>());
    // After the push, lastPage() is this page's own index, which makes seeds consecutive from 0.
    page.Get<NotepadUi>()->Init(lastPage());
}

// The carousel has switched off all pages that are more than two from the centre.
void CollectionsContainer::ShowCollections(float singleItemDelay) {
    float delay = 0.0f;
    for (int i = 0; i <= lastPage(); ++i) {
        if (const SceneObject& page = m_swinging[i]->Object(); page.IsActive()) {
            page.Get<MenuNotepadAnimationHelper>()->PlayAppearance(delay);
            // The delay starts to grow after the selected page. With page 2 selected, pages 0 to 4
            // active and a delay of 0.1, they start at 0, 0, 0, 0.1 and 0.2.
            delay += i >= m_scrollSnap->GetSelectedPanelId() ? singleItemDelay : 0.0f;
        }
    }
}

void CollectionsContainer::HideCollections() {
    for (const auto& page : Object().GetAllInChildren<MenuNotepadAnimationHelper>()) {
        page->HideVisuals();
    }
}

}  // namespace Tandwick
