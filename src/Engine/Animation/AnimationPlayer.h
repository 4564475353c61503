#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The end of something that was set playing, to be awaited or ignored. Being stopped, replaced or destroyed ends it.
class Ending {
public:
    /// One that has come already.
    Ending() = default;
    explicit Ending(std::function<bool()> hasCome) : m_hasCome(std::move(hasCome)) {}

    bool HasCome() const { return !m_hasCome || m_hasCome(); }
    Wait operator co_await() const;

private:
    std::function<bool()> m_hasCome;
};

/// The base of the components that play clips. They advance in the animation phase, and rest while disabled.
class AnimationPlayer : public Component {
public:
    /// Keeps going when the global time scale is 0.
    bool unscaledTime = false;

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;

    COMPONENT(AnimationPlayer, Component, (unscaledTime))
};

}  // namespace Tandwick
