#pragma once

#include "Game/Scenes/Menu/QuestResult/QuestResultView.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class Analytics;
class PlayerProgress;
struct CachedQuestResult;

/// The quest's result screen needs nothing to be told.
struct QuestResultSettings : SceneSettings {};

/// Shows, once, the badge that the last event's quest came to, and awards it.
class QuestResultController final : public SceneController<QuestResultController, QuestResultSettings> {
public:
    static constexpr std::string_view kSceneName = "QuestResultScene";

    void OnContinueButtonPressed() { ReturnToMainScreen(); }

private:
    void OnStart() override { Run(Open()); }

    Task<> Open();
    void ShowAndCollect(const EventData& event, const CachedQuestResult& result, PlayerProgress& player,
                        Analytics& analytics);
    void ReturnToMainScreen();

    Ref<FlowScaleAnimation> m_animationHelper;
    Ref<SceneObject> m_mainScreenContainer;
    Ref<QuestResultView> m_resultView;

    COMPONENT(QuestResultController, SceneController, (m_animationHelper, m_mainScreenContainer, m_resultView),
              (OnContinueButtonPressed))
};

}  // namespace Tandwick
