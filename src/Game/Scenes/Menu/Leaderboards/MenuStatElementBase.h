#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Completion.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Services/ServiceStatus.h"

namespace Tandwick {

class Animator;

/// A stat badge of the main menu. It loads what it shows once in its life, in the background, the first time it is
/// asked to; later calls wait for that same load.
class MenuStatElementBase : public Component {
public:
    ServiceStatus status = ServiceStatus::None;

    virtual bool isVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;

    /// Never fails: see the status.
    Task<> Sync();

private:
    virtual Task<ServiceStatus> PerformSync() = 0;
    Task<> InnerSync(Completion<> done);

    std::optional<Completion<>> m_currentSync;

    COMPONENT(MenuStatElementBase, Component, ())
};

/// A badge that a state machine shows and hides, with the parameters "IsVisible" and "IsInstant".
class AnimatorVisibilityMenuStatElement : public MenuStatElementBase {
public:
    bool isVisible() const override;
    void SetVisible(bool visible) override;

protected:
    void OnStart() override;

private:
    Ref<Animator> m_animator;

    COMPONENT(AnimatorVisibilityMenuStatElement, MenuStatElementBase, (m_animator))
};

}  // namespace Tandwick
