#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Runs the two routines of the start-up sequence, from the frame in which it is enabled. It is a registered service
/// until both have ended. A routine that throws ends the sequence there: what failed is logged and `onInitFailed` is
/// emitted instead of `onInitComplete`, and the runner stays registered, for the game cannot run on half its services.
class InitializationBehaviour final : public Component {
public:
    using Routine = std::function<Task<>()>;

    /// Makes and registers a runner that is not yet enabled.
    static InitializationBehaviour& Init(Routine early, Routine late);

    bool isEarlyInitialized() const { return !m_early; }
    bool hasFailed() const { return !m_failure.empty(); }
    /// What the failed step threw; it names the file when a file was at fault.
    const std::string& failure() const { return m_failure; }

    Signal<> onInitComplete;
    Signal<> onInitFailed;

private:
    void OnStart() override;
    Task<> Initialize();
    Task<bool> RunToEnd(Routine& routine);

    Routine m_early;
    Routine m_late;
    std::string m_failure;
};

}  // namespace Tandwick
