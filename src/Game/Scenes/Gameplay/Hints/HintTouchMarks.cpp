/*
 * Each replayed event moves its pointer's mark, which is made at the first event and let go when
 * the finger lifts.
 */
#include "Game/Scenes/Gameplay/Hints/HintTouchMarks.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(HintTouchMarks);

void HintTouchMarks::OnCreate() {
    m_player->onInputReplayed.Connect(*this, &HintTouchMarks::Show);
}

void HintTouchMarks::Show(const HintLevelRecord::InputEvent& event) {
    Ref<FeedbackPlayer>& mark = m_marks[event.pointerId];
    if (!mark) {
        mark = m_markTemplate.Instantiate(ObjectTracker::GetAny<LevelInfo>()->effectsContainer());
    }
    mark->Object().SetLocalPosition(event.position);
    if (event.eventType == InputEventType::TouchUp) {
        mark->Play();
        // Emptying the entry now gives the pointer's next touch a new mark while the old one
        // lingers.
        std::exchange(mark, nullptr)->Object().Destroy(m_lingerSeconds);
    }
}

}  // namespace Tandwick
