#pragma once

#include "Game/GameProgress/Events/QuestData.h"

namespace Tandwick {

/// Hands a pickup, with what the run has gathered so far, to the level's notifications. A level without them, such as
/// a test's bare page, only logs it.
void ShowQuestProgress(QuestElementTypeId itemId, int totalSequenceCollected);

}  // namespace Tandwick
