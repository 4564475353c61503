/*
 * Turns one cell of the month grid into the state of its day: unavailable, with a bonus, invalid,
 * or as the player's progress has it. The Init methods build on InitAsUnavailable, which clears
 * what an earlier state left behind, and then switch on what differs. Streak links are worked out
 * from the records of the day and its two neighbours, and can be redrawn later without setting up
 * the whole cell. The bonus elements are hidden and then brought in by a separate pair of calls.
 */
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"

#include <fmt/format.h>

#include "Engine/Animation/Tweens.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarBigBonusHighlight.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarFilledSprite.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarDay);

namespace {

constexpr int kLastColumn = 6;

// This and CountsForMedal are handed to ShowStreak as its test, so one routine draws both kinds of
// streak.
bool CountsForDaily(const LevelRecord& record) {
    return record.consideredAsDailyStreak();
}

bool CountsForMedal(const LevelRecord& record) {
    return record.consideredAsMedalStreak();
}

void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}

// Accepts a missing object, so a set of streak visuals may lack some of its parts.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void CalendarDay::StarVisuals::Hide() const {
    m_levelCompletedFullStars->Object().SetActive(false);
    m_levelCompletedNotFullStars->Object().SetActive(false);
    m_starsProgressRing->Object().SetActive(false);
}

// Gold needs both a daily result and all stars. All stars without the daily result show the plain
// star with its ring, some stars do the same, and no stars leave the plain star without a ring.
void CalendarDay::StarVisuals::ShowVisuals(const LevelRecord::Progress& progress, bool isDaily) const {
    const bool golden = isDaily && progress.allStarsCollected();
    const bool ring = progress.starsCollected > 0 && !golden;
    m_starsProgressRing->Object().SetActive(ring);
    m_levelCompletedNotFullStars->Object().SetActive(!golden);
    m_levelCompletedFullStars->Object().SetActive(golden);
    if (ring) {
        m_starsProgressRing->SetProgress(progress.starsCollectedPercentage());
    }
}

void CalendarDay::StreakVisuals::Hide() const {
    for (const auto& part : {left, right, leftTorn, rightTorn, circle}) {
        SetActive(part, false);
    }
}

void CalendarDay::OnCreate() {
    ObjectTracker::Track(*this);
}

void CalendarDay::SetDayNumber(int number) {
    m_dayNumberText->text = std::to_string(number);
}

void CalendarDay::InitAsInvisible() {
    m_startLevelButton->Object().SetActive(false);
    for (const auto& visual : m_visualsToHide) {
        visual->SetActive(false);
    }
}

// Activates all the listed visuals rather than restoring the state each had before
// InitAsInvisible.
void CalendarDay::ResetToDefault() {
    m_startLevelButton->Object().SetActive(true);
    for (const auto& visual : m_visualsToHide) {
        visual->SetActive(true);
    }
}

// The common base of the other states. Whatever one of them switches on has to be switched off
// here, or a cell that is set up again would keep it.
void CalendarDay::InitAsUnavailable(const LevelDescription& levelDescription) {
    m_level = levelDescription;
    m_levelInvalid->SetActive(false);
    m_startLevelButton->Object().SetActive(true);
    m_crownIndicator->SetActive(false);
    m_bonusText->Object().SetActive(false);
    m_bonusShield->SetActive(false);
    m_bonusHint->SetActive(false);
    m_levelNotCompletedDouble->Object().SetActive(false);
    m_levelNotCompleted->Object().SetActive(true);
    SetAlpha(*m_levelNotCompleted, m_unavailableAlpha);
    m_starsGold.Hide();
    m_streakDaily.Hide();
    m_streakDailyMedals.Hide();
    m_bigBonusHighlight->Object().SetActive(false);
    for (const auto& element : m_specialDayBounceElements) {
        // A bounce still running would overwrite the scale, so it ends first. The scale itself may
        // have been left at 0 by HideBigBonusElements.
        Tweens::Kill(element);
        element->SetLocalScale(1.0f);
    }
}

void CalendarDay::InitAsInvalid() {
    InitAsUnavailable(LevelDescription::invalid());
    // Must follow InitAsUnavailable, which has just set these two the other way round.
    m_levelNotCompleted->Object().SetActive(false);
    m_levelInvalid->SetActive(true);
}

void CalendarDay::InitAsUnavailableWithBonus(const LevelDescription& levelDescription, bool isHoliday) {
    InitAsUnavailable(levelDescription);
    m_bigBonusHighlight->Object().SetActive(isHoliday);
    if (isHoliday) {
        // Activating the object is not enough, since HideBigBonusElements hides the container
        // inside it and leaves the object as it is.
        m_bigBonusHighlight->SetVisible(true);
    }
    m_levelNotCompleted->Object().SetActive(false);
    m_levelNotCompletedDouble->Object().SetActive(true);
}

void CalendarDay::InitAsUnavailableWithBonusStars(const LevelDescription& levelDescription, int bonusStars,
                                                  bool isHoliday) {
    InitAsUnavailableWithBonus(levelDescription, isHoliday);
    m_bonusText->Object().SetActive(true);
    // Three bonus stars read as "x3".
    m_bonusText->text = fmt::format("x{}", bonusStars);
}

// The number of shields is ignored and only the icon shows, as with hints below; stars alone have
// their count written out.
void CalendarDay::InitAsUnavailableWithBonusShields(const LevelDescription& levelDescription, int, bool isHoliday) {
    InitAsUnavailableWithBonus(levelDescription, isHoliday);
    m_bonusShield->SetActive(true);
}

void CalendarDay::InitAsUnavailableWithBonusHints(const LevelDescription& levelDescription, int, bool isHoliday) {
    InitAsUnavailableWithBonus(levelDescription, isHoliday);
    m_bonusHint->SetActive(true);
}

void CalendarDay::InitFromProgress(const LevelDescription& levelDescription, int indexInRow,
                                   const GameProgress& progress) {
    InitAsUnavailable(levelDescription);
    m_startLevelButton->Object().SetActive(true);
    // Remembered for UpdateWinStreakVisuals, which is not told the column.
    m_lastIndexInRow = indexInRow;
    const LevelRecord* record = progress.TryGetLevelProgress(levelDescription.levelDate());
    // Drawn before completion is checked, so a record that counts for a streak shows its links
    // even if the level is not completed.
    if (record) {
        ShowWinStreak(levelDescription.levelDate(), indexInRow, progress);
    }
    if (!record || !record->any.completed) {
        m_levelNotCompleted->Object().SetActive(true);
        // Full opacity sets a day that can be played apart from an unavailable one, which uses the
        // same image with m_unavailableAlpha.
        SetAlpha(*m_levelNotCompleted, 1.0f);
        return;
    }
    m_crownIndicator->SetActive(record->any.crownCollected());
    m_levelNotCompleted->Object().SetActive(false);
    m_starsGold.ShowVisuals(record->any, record->dailyIsBest());
}

void CalendarDay::ShowWinStreak(DateTime currentLevelDate, int indexInRow, const GameProgress& progress) {
    ShowStreak(m_streakDaily, progress, currentLevelDate, indexInRow, &CountsForDaily, false, false, false);
    ShowStreak(m_streakDailyMedals, progress, currentLevelDate, indexInRow, &CountsForMedal, false, false, false);
}

// Redraws both streaks from the current progress, using the column from the last InitFromProgress,
// which therefore has to come first. An ignored neighbour is treated as if it did not count, and
// ignoring the day itself hides its streaks altogether.
void CalendarDay::UpdateWinStreakVisuals(DateTime currentLevelDate, bool ignoreLeftStreak, bool ignoreSelfStreak,
                                         bool ignoreRightStreak) {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    ShowStreak(m_streakDaily, progress, currentLevelDate, m_lastIndexInRow, &CountsForDaily, ignoreLeftStreak,
               ignoreSelfStreak, ignoreRightStreak);
    ShowStreak(m_streakDailyMedals, progress, currentLevelDate, m_lastIndexInRow, &CountsForMedal, ignoreLeftStreak,
               ignoreSelfStreak, ignoreRightStreak);
}

// Links the day to its neighbours. A day that does not count shows nothing, and neither does one
// that counts alone, because a streak needs at least two days in a row.
void CalendarDay::ShowStreak(const StreakVisuals& visuals, const GameProgress& progress, DateTime day, int column,
                             bool (*counts)(const LevelRecord&), bool ignoreLeft, bool ignoreSelf,
                             bool ignoreRight) const {
    visuals.Hide();
    const LevelRecord* self = progress.TryGetLevelProgress(day);
    if (!self || !counts(*self) || ignoreSelf) {
        return;
    }
    const DateTime next = day.AddDays(1);
    const DateTime previous = day.AddDays(-1);
    const LevelRecord* nextRecord = progress.TryGetLevelProgress(next);
    const LevelRecord* previousRecord = progress.TryGetLevelProgress(previous);
    const bool right = nextRecord && counts(*nextRecord) && !ignoreRight;
    const bool left = previousRecord && counts(*previousRecord) && !ignoreLeft;
    if (!right && !left) {
        return;
    }
    SetActive(visuals.circle, true);
    SetActive(visuals.right, right);
    SetActive(visuals.left, left);
    // A link is torn where the neighbour is not beside it on the page, at the end of a row or of
    // the month. For the 31st of March in column 2, with both neighbours counting, the link to the
    // 1st of April is torn and the one to the 30th of March is whole.
    SetActive(visuals.rightTorn, right && (next.Month() != day.Month() || column == kLastColumn));
    SetActive(visuals.leftTorn, left && (previous.Month() != day.Month() || column == 0));
}

// Leaves the elements at scale 0, from where ShowBigBonusElementsAnimated lets them grow.
void CalendarDay::HideBigBonusElements() {
    m_bigBonusHighlight->SetVisible(false);
    for (const auto& element : m_specialDayBounceElements) {
        Tweens::Kill(element);
        element->SetLocalScale(0.0f);
    }
}

void CalendarDay::ShowBigBonusElementsAnimated() {
    // The highlight's own object is active only on holidays, so other days skip this. It stays
    // active through HideBigBonusElements, which is why the check still holds after that call.
    if (m_bigBonusHighlight->Object().IsActiveInHierarchy()) {
        m_bigBonusHighlight->AnimateAppearance(m_bigBonusHighlightDelay);
    }
    for (const auto& element : m_specialDayBounceElements) {
        Tweens::Kill(element);
        element->SetLocalScale(0.0f);
        // OutBack carries the scale a little past 1 before it settles, which makes the bounce. It
        // starts at once, while the highlight waits for its own delay.
        Tweens::Scale(element, 1.0f, m_specialDayBounceDuration).SetEase(Ease::OutBack);
    }
}

// Reports the level stored by the last Init call, which after InitAsInvalid is
// LevelDescription::invalid(). Without a handler nothing happens.
void CalendarDay::LaunchLevel() {
    if (onLevelPressed) {
        onLevelPressed(m_level);
    }
}

}  // namespace Tandwick
