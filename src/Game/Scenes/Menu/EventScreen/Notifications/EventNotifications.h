#pragma once

#include "Game/Scenes/Menu/EventScreen/Notifications/AttentionBadge.h"

namespace Tandwick {

struct BadgeStageData;

/// On the main menu, until the screen of the running event has been opened.
class NewEventStartedBadgeLogic final : public AttentionBadge {
    void OnEnable() override;
    void OnStart() override { TryShowBadge(); }
    bool ShouldShowBadge(const LiveEventData& record) const override;

    COMPONENT(NewEventStartedBadgeLogic, AttentionBadge, ())
};

/// While the player has a badge that they have not looked at.
class EventBadgeNotificationLogic final : public AttentionBadge {
    void OnEnable() override;
    bool ShouldShowBadge(const LiveEventData& record) const override;

    COMPONENT(EventBadgeNotificationLogic, AttentionBadge, ())
};

/// From the first run of an event until its leaderboard is opened.
class EventLeaderboardNotificationLogic final : public AttentionBadge {
    void OnEnable() override;
    bool ShouldShowBadge(const LiveEventData& record) const override;

    COMPONENT(EventLeaderboardNotificationLogic, AttentionBadge, ())
};

/// While the quest has earned a badge since its screen was last open.
class EventQuestNotificationLogic final : public AttentionBadge {
public:
    static bool ShouldShowQuestRankUpBadge(const BadgeStageData& stage, const std::optional<BadgeStageData>& seen);

private:
    void OnEnable() override;
    void OnQuestFriendsInfoUpdated();
    bool ShouldShowBadge(const LiveEventData& record) const override;

    COMPONENT(EventQuestNotificationLogic, AttentionBadge, ())
};

}  // namespace Tandwick
