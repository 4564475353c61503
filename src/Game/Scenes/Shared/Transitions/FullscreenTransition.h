#pragma once

#include <functional>
#include <string>

#include "Engine/Data/Asset.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class Skeleton;

/// Covers the screen, lets a scene switch happen underneath, and uncovers it again. It plays a skeleton, clips or both;
/// clips call the two On...Finished methods on their last frame.
class FullscreenTransition final : public Component {
public:
    /// Runs one covered switch with a copy of the template, which outlives the old scene and destroys itself.
    template <class Controller>
    static FullscreenTransition& SwitchTo(const Template<FullscreenTransition>& transitionTemplate,
                                          typename Controller::Settings settings = {},
                                          std::string customSceneName = {}) {
        return Cover(transitionTemplate,
                     [&] { Scenes::SwitchTo<Controller>(std::move(settings), std::move(customSceneName)); });
    }

    /// The same for whatever switch `queueSwitch` asks for.
    static FullscreenTransition& Cover(const Template<FullscreenTransition>& transitionTemplate,
                                       const std::function<void()>& queueSwitch);

    void StartTransition();
    void OnStartAnimationFinished();
    void OnEndAnimationFinished();
    void SetLoadingIsFinished(bool isFinished);

    void Validate() const override;

    /// The screen is covered.
    BoundEvent<> onTransitionAnimationWaiting;

private:
    void OnCreate() override;

    Task<> WaitForSceneLoad();
    void OnSkeletalAnimationComplete(int track, std::string_view name);
    void TryToFinish();
    void Play(const std::string& animationName, const Asset<Clip>& clip);

    Ref<Skeleton> m_skeletalAnimation;
    std::string m_animationStartName;
    std::string m_animationEndName;
    Ref<ClipPlayer> m_engineAnimation;
    Asset<Clip> m_engineAnimationStart;
    Asset<Clip> m_engineAnimationEnd;
    float m_extraPauseAfterSceneLoad = 0.5f;
    bool m_autoDestroyWhenFinished = true;

    bool m_loadingIsFinished = false;
    bool m_startAnimationIsFinished = false;

    COMPONENT(FullscreenTransition, Component,
              (m_skeletalAnimation, m_animationStartName, m_animationEndName, m_engineAnimation, m_engineAnimationStart,
               m_engineAnimationEnd, m_extraPauseAfterSceneLoad, m_autoDestroyWhenFinished,
               onTransitionAnimationWaiting),
              (StartTransition, OnStartAnimationFinished, OnEndAnimationFinished, SetLoadingIsFinished))
};

}  // namespace Tandwick
