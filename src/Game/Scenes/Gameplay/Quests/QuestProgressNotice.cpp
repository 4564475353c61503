#include "Game/Scenes/Gameplay/Quests/QuestProgressNotice.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/EnumNames.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

void ShowQuestProgress(QuestElementTypeId itemId, int totalSequenceCollected) {
    Log::Info("[QuestElementsManager] Collected {}, {} in the run", EnumName(itemId), totalSequenceCollected);
    EventBus::Post(OnQuestProgress{.itemId = itemId, .totalSequenceCollected = totalSequenceCollected});
}

}  // namespace Tandwick
