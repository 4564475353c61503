#pragma once

#include <map>

#include "Engine/Scene/Template.h"
#include "Game/Levels/HintLevelRecord.h"

namespace Tandwick {

class FeedbackPlayer;
class HintsPlayer;

/// Shows the fingers of a replay. A tap leaves no trace and a swipe's is gone in a blink, so each gets a mark that
/// follows it and lingers.
class HintTouchMarks final : public Component {
private:
    void OnCreate() override;
    void Show(const HintLevelRecord::InputEvent& event);

    Ref<HintsPlayer> m_player;
    /// Played when its finger lifts.
    Template<FeedbackPlayer> m_markTemplate;
    float m_lingerSeconds = 1.0f;

    /// By pointer.
    std::map<int, Ref<FeedbackPlayer>> m_marks;

    COMPONENT(HintTouchMarks, Component, (m_player, m_markTemplate, m_lingerSeconds))
};

}  // namespace Tandwick
