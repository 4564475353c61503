#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LevelPackDescription;
class Skeleton;
class SnapScroll;

/// Something under the carousel that speaks of the page in the centre.
class CollectionSpecificPopupBase : public Component {
public:
    /// The pack is invalid for a page that is no month's.
    virtual void Show(const LevelPackDescription& levelPack) = 0;
    virtual void ShowText(const std::string& localizedText) = 0;
    virtual void Hide() = 0;
};

/// On each page of the collection: tells the popups when it has the focus, and has its mascot say hello.
class CollectionNotepadEffects final : public Component {
public:
    void OnElementFocused(bool isFocused);

private:
    Ref<Skeleton> m_mascot;

    COMPONENT(CollectionNotepadEffects, Component, (m_mascot), (OnElementFocused))
};

/// Shows the popups while a page rests in the centre, and hides them while the carousel moves.
class CollectionSpecificPopupController final : public Component {
public:
    void OnElementFocused(CollectionNotepadEffects& notepad, bool isFocused);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetVisible(bool visible);
    void Show(CollectionSpecificPopupBase& popup) const;

    Ref<SnapScroll> m_snapScroll;
    std::vector<Ref<CollectionSpecificPopupBase>> m_popups;
    float m_snapScrollAllowedDistance = 50.0f;
    /// Counts down.
    float m_initialDelay = 0.5f;

    Ref<CollectionNotepadEffects> m_focusedNotepad;
    bool m_movedAwayFromCurrentPanel = false;
    bool m_isVisibleRightNow = false;

    COMPONENT(CollectionSpecificPopupController, Component,
              (m_snapScroll, m_popups, m_snapScrollAllowedDistance, m_initialDelay))
};

}  // namespace Tandwick
