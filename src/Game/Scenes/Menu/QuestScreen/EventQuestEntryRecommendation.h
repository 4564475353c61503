#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

/// A player of the event's board who could be asked to become a friend, with the best run they have made.
class EventQuestEntryRecommendation final : public Component {
public:
    using Callback = std::function<void(EventQuestEntryRecommendation&)>;

    /// `pointsForStar` is the event's, which its raw scores are packed with.
    void Init(const LeaderboardEntry& entry, int pointsForStar, Callback onRequestClicked);
    /// Opens the platform's sheet of the player, where the request is made, and tells the owner of the row.
    void OnRequestClicked();

    const LeaderboardEntry& entry() const { return m_entry; }

private:
    Ref<Text> m_name;
    Ref<Text> m_time;
    Ref<Text> m_starsCount;
    Ref<Button> m_button;

    LeaderboardEntry m_entry;
    Callback m_onRequestClicked;

    COMPONENT(EventQuestEntryRecommendation, Component, (m_name, m_time, m_starsCount, m_button), (OnRequestClicked))
};

}  // namespace Tandwick
