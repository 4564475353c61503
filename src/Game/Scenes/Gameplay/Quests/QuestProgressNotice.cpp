/*
 * Logs a pickup and, when the object tracker finds a notification manager, wraps it in a payload
 * and shows it as a quest progress notification.
 */
#include "Game/Scenes/Gameplay/Quests/QuestProgressNotice.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/EnumNames.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

void ShowQuestProgress(QuestElementTypeId itemId, int totalSequenceCollected) {
    Log::Info("[QuestElementsManager] Collected {}, {} in the run", EnumName(itemId), totalSequenceCollected);
    const Ref<GameplayNotificationManager> notifications = ObjectTracker::GetAny<GameplayNotificationManager>();
    if (!notifications) {
        return;
    }
    // The count is fixed at one, so a caller that gathers several elements calls once for each.
    const QuestItemCollectedPayload payload{
        .collectedCount = 1, .itemId = itemId, .totalSequenceCollected = totalSequenceCollected};
    notifications->ShowNotification(
        GameplayNotificationFactory::Create(GameplayNotificationType::QuestProgress, payload));
}

}  // namespace Tandwick
