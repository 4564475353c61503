#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/GameplayElements/Spikes/Spikes.h"

namespace Tandwick {

// The pictures that show one of several prepared looks, each a child of its own.

/// A bouncer, big or small, or a piece of a one-way wall.
class BouncerPreview final : public Component {
public:
    void SetType(float surfaceWidth, bool oneWay);

private:
    Ref<SceneObject> m_visualBig;
    Ref<SceneObject> m_visualSmall;
    Ref<SceneObject> m_visualBigOneWay;
    Ref<SceneObject> m_visualSmallOneWay;

    COMPONENT(BouncerPreview, Component, (m_visualBig, m_visualSmall, m_visualBigOneWay, m_visualSmallOneWay))
};

/// One half of a candy.
class CandyPartPreview final : public Component {
public:
    void Init(bool isLeft);

private:
    Ref<SceneObject> m_left;
    Ref<SceneObject> m_right;

    COMPONENT(CandyPartPreview, Component, (m_left, m_right))
};

/// A hook, with a rope wound round it or still bare.
class HookPreview final : public Component {
public:
    void SetRopeAttached(bool value);

private:
    Ref<SceneObject> m_visualWithRope;
    Ref<SceneObject> m_visualWithoutRope;

    COMPONENT(HookPreview, Component, (m_visualWithRope, m_visualWithoutRope))
};

/// A strip of spikes. A length that has no look gets the longest there is.
class SpikesPreview final : public Component {
public:
    void SetSpikesType(SpikesType type);

private:
    std::vector<Ref<SceneObject>> m_visuals;

    COMPONENT(SpikesPreview, Component, (m_visuals))
};

/// A teleport. Group 1 has a look of its own, and all others share one.
class TeleportPreview final : public Component {
public:
    void SetGroupId(int id);

private:
    Ref<SceneObject> m_visualRed;
    Ref<SceneObject> m_visualGreen;

    COMPONENT(TeleportPreview, Component, (m_visualRed, m_visualGreen))
};

}  // namespace Tandwick
