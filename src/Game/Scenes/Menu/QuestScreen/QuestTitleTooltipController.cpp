/*
 * Shows a tooltip with the items still missing for the current badge, and decides whether its
 * button is on show. Refresh runs at the start and on each QuestBalanceChanged, while ShowTooltip
 * reads the progress anew and makes its own checks.
 */
#include "Game/Scenes/Menu/QuestScreen/QuestTitleTooltipController.h"

#include "Engine/Text/CompositeFormat.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestTitleTooltipController);

namespace {

// Returns a pointer into the progress itself, or null without a quest or a stage. Callers use it
// at once and do not keep it.
const BadgeStageData* StageOf(const GameProgress& progress) {
    const auto& quest = progress.eventData.quest;
    return quest && quest->badgeStageData ? &*quest->badgeStageData : nullptr;
}

// A lower rank is never complete here, even with its goal reached, since another badge follows.
bool IsComplete(const BadgeStageData& stage) {
    return stage.rank == EventRankTypeId::Diamond && stage.elementsCollected >= stage.requiredElements;
}

}  // namespace

void QuestTitleTooltipController::OnCreate() {
    m_player = &Services::Get<PlayerProgress>();
    m_quest = &Services::Get<LiveEventsManager>().quest;
}

void QuestTitleTooltipController::OnEnable() {
    EventBus::Listen<QuestBalanceChanged>(*this, &QuestTitleTooltipController::Refresh);
}

void QuestTitleTooltipController::Refresh() {
    m_button->SetActive(isAvailable());
}

bool QuestTitleTooltipController::isAvailable() const {
    const BadgeStageData* stage = StageOf(m_player->GetProgress());
    return Services::Get<ProtectedTime>().isProtected() && !(stage && IsComplete(*stage));
}

void QuestTitleTooltipController::ShowTooltip() {
    const BadgeStageData* stage = StageOf(m_player->GetProgress());
    // Null is tested first because IsComplete needs a stage to look at.
    if (!stage || IsComplete(*stage)) {
        return;
    }
    const QuestBadgeConfig* badge = m_quest->GetBadgeConfig(stage->rank);
    if (!badge) {
        return;
    }
    // With a goal of 50 for the stage's player count and 26 collected, the tooltip says 24. The
    // count and the badge's name go through the same format.
    const int missing =
        m_quest->GetElementsToCollectBadge(stage->activePlayersCount, stage->rank) - stage->elementsCollected;
    const std::string count = CompositeFormat(badge->colorCodeFormat, missing);
    const std::string name =
        CompositeFormat(badge->colorCodeFormat, Localization::GetTranslation(badge->fullNameIdentifier));
    m_tooltipBoard->ShowTooltip(
        TooltipDynamicLocalizedMessage::FromTranslationIdentifier("QUEST_SCREEN_TOOLTIP", count, name),
        m_tooltipPositionProvider);
}

}  // namespace Tandwick
