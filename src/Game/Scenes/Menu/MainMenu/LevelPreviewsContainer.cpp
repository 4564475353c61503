/*
 * Builds the row of day cards, chooses the card it opens on and keeps it in step with the clock.
 * The list of swinging parts and the scroll's panels hold every card in the same order, and the
 * list of previews holds the level cards among them, so one index serves all three. This works
 * because a special card can only stand last. In each late update, days too far ahead are dropped,
 * due ones are added, and today's card is looked for again.
 */
#include "Game/Scenes/Menu/MainMenu/LevelPreviewsContainer.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/CalendarDates.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Carousel/MenuNotepadAnimationHelper.h"
#include "Game/Scenes/Menu/Carousel/MenuNotepadSwinging.h"
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"
#include "Game/Scenes/Menu/Effects/NotepadUi.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreview.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuAnimationHelper.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreviewsContainer);

void LevelPreviewsContainer::Init(const std::optional<LevelDescription>& desiredLevel, PlayerProgress& player,
                                  const LevelPackRegistry& registry, const ProtectedTime& clock) {
    m_player = &player;
    m_registry = &registry;
    const bool hasPlayed = HasPlayedAtLeastOneLevel(player.GetProgress());
    // For someone who has not played yet, the row reaches back no further than the first level of
    // today's pack.
    const DateTime earliest = hasPlayed ? DateTime() : registry.GetTodayLevelPack(clock).GetFirstLevel().levelDate();
    const std::vector<LevelDescription> levels = registry.GetMainMenuLevels(clock, earliest, m_maxLevelsToShow);

    for (const LevelDescription& level : levels) {
        AddLevelCard(level, clock);
    }
    // Without a trusted time the row ends with the offline card. With one, a closing card is
    // needed only if the last level is unlocked already, as there is then no locked day to count
    // down to.
    if (!clock.isProtected()) {
        AddSpecialCard(m_offlineTemplate);
    } else if (!levels.empty() && levels.back().IsUnlocked(clock)) {
        AddSpecialCard(m_comingSoonTemplate);
    }
    // Laid out once for all the cards, and before SelectFirstCard, which jumps to one of them.
    m_scrollSnap->DoLayout();
    MenuNotepadSwinging::Link(m_swinging, *m_scrollSnap);
    SelectFirstCard(desiredLevel, hasPlayed, clock);
}

void LevelPreviewsContainer::AddLevelCard(const LevelDescription& level, const ProtectedTime& clock) {
    LevelPreview& card = m_levelPreviewTemplate.Instantiate(Object());
    card.Init(level, *m_player, clock);
    // The row passes on the signals of its cards, so listeners need not follow which cards are
    // added or dropped.
    card.onLevelPressed.Connect(*this, [this](LevelPreview& pressed) { onLevelPreviewPressed.Emit(pressed); });
    card.onFocused.Connect(*this,
                           [this](bool isFocused, bool isToday) { onLevelPreviewFocused.Emit(isFocused, isToday); });
    m_previews.emplace_back(card);
    AddCard(card.Object());
    // Raised after AddCard has used it, so the next card gets another seed, a special card
    // included.
    ++m_notepadSeed;
}

void LevelPreviewsContainer::AddSpecialCard(const Template<>& card) {
    SceneObject& special = card.Instantiate(Object());
    SeasonalDoodlesVisuals& doodles = *special.Get<SeasonalDoodlesVisuals>();
    // A special card has no day of its own and takes the doodles of the last level card, or those
    // of the current context if there is none.
    m_previews.empty() ? doodles.InitWithCurrentContext() : doodles.Init(m_previews.back()->description());
    AddCard(special);
    // From now on no day is appended or dropped, which keeps this card the last one.
    m_hasSpecialCard = true;
}

void LevelPreviewsContainer::AddCard(SceneObject& card) {
    m_scrollSnap->AddPanel(card, false);
    card.Get<NotepadUi>()->Init(m_notepadSeed);
    m_swinging.push_back(card.Get<MenuNotepadSwinging>());
}

void LevelPreviewsContainer::SelectFirstCard(const std::optional<LevelDescription>& desiredLevel, bool hasPlayed,
                                             const ProtectedTime& clock) {
    const bool isProtected = clock.isProtected();
    // Is -1 when there are no level cards; the jumps below raise such an index to 0.
    const int last = static_cast<int>(m_previews.size()) - 1;
    m_todayCard = FindToday(clock);
    int first = m_todayCard.value_or(last);

    // With today's card at place 5 the row jumps to place 4 without focusing it, and the menu's
    // animation later calls for the glide to 5.
    if (!desiredLevel && !m_hasSpecialCard) {
        // The day before is shown first, so that the new day slides in. With no day before it, today's card is
        // where the row starts and no glide will focus it, so the jump does.
        m_scrollSnap->JumpToElement(std::max(first - 1, 0), first <= 0);
        m_isScrollToTodayPending = true;
        m_animationHelper->onMainMenuScrollToTodayLevel.Connect(*this, &LevelPreviewsContainer::ScrollToToday);
        return;
    }
    if (hasPlayed) {
        first = !isProtected ? last : m_hasSpecialCard ? last - 1 : first;
        const auto desired = std::ranges::find_if(m_previews, [&](const Ref<LevelPreview>& card) {
            return desiredLevel && card->description().IsSame(*desiredLevel);
        });
        // A wanted level that has a card in the row wins over the default; one without a card
        // changes nothing.
        first = desired == m_previews.end() ? first : static_cast<int>(desired - m_previews.begin());
    }
    m_scrollSnap->JumpToElement(std::max(first, 0), true);
    for (const Ref<MenuNotepadSwinging>& card : m_swinging) {
        card->SetInitialState(-card->angleMax());
    }
}

void LevelPreviewsContainer::ScrollToToday() {
    // Lowered before the glide, so that SelectedLevel goes by the scroll's own answer from here
    // on.
    m_isScrollToTodayPending = false;
    // Looked for again and not taken from m_todayCard, as the day may have turned since the row
    // was built.
    const std::optional<int> today = FindToday(Services::Get<ProtectedTime>());
    if (today && *today != m_scrollSnap->GetSelectedPanelId()) {
        m_scrollSnap->GoToPanel(*today, m_initialSnapToNewLevelSpeed);
    }
}

std::optional<int> LevelPreviewsContainer::FindToday(const ProtectedTime& clock) const {
    // Searched from the end, where the newest days are.
    for (int i = static_cast<int>(m_previews.size()) - 1; i >= 0; --i) {
        if (m_previews[i]->description().IsToday(clock)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<LevelDescription> LevelPreviewsContainer::SelectedLevel() const {
    const int selected = m_scrollSnap->GetSelectedPanelId();
    // A press before the glide to today's card has begun is meant for today, not for the day it starts from.
    const int target = m_isScrollToTodayPending && selected >= 0 && m_todayCard ? *m_todayCard : selected;
    // A negative index becomes a huge one in the cast, so a single comparison turns away both a
    // row without a selection and the special card. With 14 level cards the special one has index
    // 14, which is not below 14.
    const auto index = static_cast<std::size_t>(target);
    return index < m_previews.size() ? std::optional(m_previews[index]->description()) : std::nullopt;
}

void LevelPreviewsContainer::OnLateUpdate() {
    // Not kept from Init: the debug tools may replace the trusted clock while the row is shown.
    FollowDayChange(Services::Get<ProtectedTime>());
}

void LevelPreviewsContainer::FollowDayChange(const ProtectedTime& clock) {
    // Dropping and appending come before the search, so that the index found fits the row as it is
    // now.
    DropDaysNotYetDue(clock);
    AppendUnlockedDays(clock);
    const std::optional<int> today = FindToday(clock);
    if (today == m_todayCard) {
        return;
    }
    // Has to be read before m_todayCard changes, since it asks about the card that was today's
    // until now.
    const bool wasOnToday = m_todayCard && m_scrollSnap->GetSelectedPanelId() == *m_todayCard;
    m_todayCard = today;
    // Whoever was looking at today's card has yesterday's now, and would take it for the day to play.
    if (wasOnToday && today && !m_isScrollToTodayPending) {
        m_scrollSnap->GoToPanel(*today, m_initialSnapToNewLevelSpeed);
    }
}

void LevelPreviewsContainer::AppendUnlockedDays(const ProtectedTime& clock) {
    const auto needsAnotherCard = [&] {
        return !m_hasSpecialCard && !m_previews.empty() && clock.isProtected() &&
               m_previews.back()->description().IsUnlocked(clock);
    };
    // Leaves before the layout, which would otherwise be done in every frame.
    if (!needsAnotherCard()) {
        return;
    }
    // Several days may have begun since the last look. If the row ends with the 6th and it is now
    // the 8th, the 7th, the 8th and the locked 9th are added, and the locked one ends the loop.
    // Where no next level exists, the special card ends it.
    while (needsAnotherCard()) {
        const auto next = m_previews.back()->description().TryGetNextLevel();
        next ? AddLevelCard(*next, clock) : AddSpecialCard(m_comingSoonTemplate);
    }
    m_scrollSnap->DoLayout();
}

void LevelPreviewsContainer::DropDaysNotYetDue(const ProtectedTime& clock) {
    // The row ends with tomorrow. Only a trusted time that steps back leaves a later day in it, whose countdown would
    // run past tomorrow's.
    const DateTime due = m_registry->NextDayStart(clock.UtcNow()) + CalendarDates::kTolerance;
    // The last panel belongs to the last preview only while there is no special card. One level
    // card is kept in any case, and the two lists and the scroll shrink together so that their
    // indices still match.
    while (!m_hasSpecialCard && m_previews.size() > 1 && m_previews.back()->description().levelDate() > due) {
        m_previews.pop_back();
        m_swinging.pop_back();
        m_scrollSnap->RemoveLastPanel();
    }
}

std::vector<std::pair<int, Ref<MenuNotepadAnimationHelper>>> LevelPreviewsContainer::CardsInView(
    int placesBefore) const {
    std::vector<std::pair<int, Ref<MenuNotepadAnimationHelper>>> cards;
    // With place 5 selected and 2 places before, the cards from place 3 to the end of the row are
    // looked at. The lower bound of 0 also covers a row with no selection.
    for (int i = std::max(m_scrollSnap->GetSelectedPanelId() - placesBefore, 0); i < std::ssize(m_swinging); ++i) {
        if (const SceneObject& card = m_swinging[i]->Object(); card.IsActive()) {
            cards.emplace_back(i, card.Get<MenuNotepadAnimationHelper>());
        }
    }
    return cards;
}

void LevelPreviewsContainer::ShowLevelPreviews(float singleItemDelay) {
    float delay = 0.0f;
    for (const auto& [place, card] : CardsInView(2)) {
        card->PlayAppearance(delay);
        // Cards before the selected one add no delay. With place 5 selected and a delay of 0.2,
        // places 3, 4 and 5 start at once, 6 after 0.2 and 7 after 0.4 seconds.
        delay += place >= m_scrollSnap->GetSelectedPanelId() ? singleItemDelay : 0.0f;
    }
}

void LevelPreviewsContainer::HideLevelPreviews(float singleItemDelay) {
    float delay = 0.0f;
    for (const auto& [place, card] : CardsInView(1)) {
        // The exchange hands over the present delay and stores the next one, so the cards leave
        // one after another from the left: 0, 0.2, 0.4.
        card->PlayDisappearance(std::exchange(delay, delay + singleItemDelay));
    }
}

void LevelPreviewsContainer::HideLevelPreviews() {
    for (const auto& [place, card] : CardsInView(2)) {
        card->HideVisuals();
    }
}

}  // namespace Tandwick
