/*
 * Fills the marker for today's level and then keeps it on top of another object. Init picks the
 * plain or the bonus look, while Follow names the object whose position OnLateUpdate copies every
 * frame.
 */
#include "Game/Scenes/Menu/Calendar/Days/CalendarTodayMarker.h"

#include <fmt/format.h>

#include "Engine/Text/Text.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarTodayMarker);

void CalendarTodayMarker::Init(const LevelDescription& level, const DailyBonusValue* bonusInfo,
                               const GameProgress& progress) {
    m_todayLevel = level;
    const auto* record = progress.TryGetLevelProgress(level.levelDate());
    m_crownIndicatorOnTop->SetActive(record && record->any.crownCollected());
    if (m_dayNumberText) {
        m_dayNumberText->text = std::to_string(level.levelDate().Day());
    }

    std::string bonus;
    // The first match wins: a multiplier hides a shield, and a shield hides a hint. A multiplier
    // of 3 reads "x3", while 1 changes nothing and falls through.
    if (bonusInfo && bonusInfo->value > 1) {
        bonus = fmt::format("x{}", bonusInfo->value);
    } else if (bonusInfo && bonusInfo->shieldsValue > 0) {
        bonus = "<sprite name=\"TextIconShieldWhite\">";
    } else if (bonusInfo && bonusInfo->hintsValue > 0) {
        bonus = "<sprite name=\"TextIconHintWhite\">";
    }
    m_bonusState->SetActive(!bonus.empty());
    m_normalState->SetActive(bonus.empty());
    m_bonusText->text = bonus;
}

void CalendarTodayMarker::Follow(const SceneObject& other) {
    m_elementToFollow = const_cast<SceneObject&>(other);
    m_visuals->SetActive(false);
    m_hideVisualsTimer = 1;
}

void CalendarTodayMarker::OnLateUpdate() {
    if (!m_elementToFollow) {
        return;
    }
    // From 1, the first pass gives 0 and stays hidden; the second gives -1 and shows the visuals.
    m_hideVisualsTimer -= 1;
    if (m_hideVisualsTimer < 0) {
        m_visuals->SetActive(true);
    }
    Object().SetPosition(m_elementToFollow->Position());
}

}  // namespace Tandwick
