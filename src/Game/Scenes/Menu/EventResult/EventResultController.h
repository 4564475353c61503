#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class EventResultView;
class FlowScaleAnimation;
struct EventData;
struct EventResultData;
struct LiveEventData;
class LiveEventsManager;

/// The event's result screen needs nothing to be told.
struct EventResultSettings : SceneSettings {};

/// Tells the player, once, how the event that has ended went, and awards its badge.
class EventResultController final : public SceneController<EventResultController, EventResultSettings> {
public:
    static constexpr std::string_view kSceneName = "EventResultScene";

    void OnContinueButtonPressed() { ReturnToMainScreen(); }

private:
    void OnStart() override { Run(Open()); }

    Task<> Open();
    /// Collects the badge into the record; the caller commits.
    void ShowAndAward(const LiveEventsManager& events, LiveEventData& record, const EventResultData& result,
                      int eventId);
    void ReturnToMainScreen();

    Ref<EventResultView> m_resultView;
    Ref<FlowScaleAnimation> m_mainScreenAnimationHelper;

    COMPONENT(EventResultController, SceneController, (m_resultView, m_mainScreenAnimationHelper),
              (OnContinueButtonPressed))
};

}  // namespace Tandwick
