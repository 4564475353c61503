#pragma once

#include <map>
#include <optional>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

struct Touch;

/// Makes a card in a scrolling list clickable. It watches the fingers itself, so the list still gets every press and
/// drag, and a tap may wander a little. The graphic that fingers hit must be on its own object.
class ButtonInsideScrollableContainer : public Component, public ITapTarget {
public:
    BoundEvent<>& onClicked() { return m_onClickedEvent; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// What finger movements are measured in: by default, the nearest scroll view above it.
    virtual Ref<RectTransform> GetScrollableContainer() const;

private:
    void Process(const Touch& touch);
    bool IsOnCard(Vec2 screenPoint) const;
    void TryClick();

    BoundEvent<> m_onClickedEvent;
    Ref<FeedbackPlayer> m_onPressedFeedback;
    Ref<FeedbackPlayer> m_onReleasedFeedback;
    /// Its own rectangle when empty.
    Ref<RectTransform> m_selfTransform;
    /// How far a finger may move and still click, in the container's units.
    float m_maxDistance = 40;

    Ref<RectTransform> m_scrollableContainer;
    /// Where each finger that may still click came down.
    std::map<int, Vec2> m_touches;
    std::optional<double> m_lastClickTime;

    COMPONENT(ButtonInsideScrollableContainer, Component,
              (m_onClickedEvent, m_onPressedFeedback, m_onReleasedFeedback, m_selfTransform, m_maxDistance))
};

}  // namespace Tandwick
