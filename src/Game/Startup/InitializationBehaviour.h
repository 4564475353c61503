#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Runs the two routines of the start-up sequence, from the frame in which it is enabled. It is a registered service
/// until both have ended. A routine that throws is logged and counts as ended.
class InitializationBehaviour final : public Component {
public:
    using Routine = std::function<Task<>()>;

    /// Makes and registers a runner that is not yet enabled.
    static InitializationBehaviour& Init(Routine early, Routine late);

    bool isEarlyInitialized() const { return !m_early; }

    Signal<> onInitComplete;

private:
    void OnStart() override;
    Task<> Initialize();

    Routine m_early;
    Routine m_late;
};

}  // namespace Tandwick
