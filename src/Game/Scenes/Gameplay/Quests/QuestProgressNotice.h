#pragma once

#include "Game/GameProgress/Events/QuestData.h"

namespace Tandwick {

/// Posted when a collectible was picked up, with what the run has gathered so far, for the level to show.
struct OnQuestProgress {
    QuestElementTypeId itemId = QuestElementTypeId::Apple;
    int collectedCount = 1;
    /// With this one.
    int totalSequenceCollected = 0;
};

/// Tells the level's notifications of a pickup.
void ShowQuestProgress(QuestElementTypeId itemId, int totalSequenceCollected);

}  // namespace Tandwick
