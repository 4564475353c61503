#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Tasks/Scope.h"

namespace Tandwick {

/// What a sync writes to the log when it ends early. Each line follows the service's tag.
struct SyncLog {
    std::string_view cancelled;
    std::string_view unprotectedTime;
    /// The exception's text follows it.
    std::string_view failed;
};

inline constexpr SyncLog kSyncLog{"Sync was cancelled", "Sync cancelled due to unprotected time", "Sync failed:\n"};
inline constexpr SyncLog kPreviousSyncLog{"Previous sync was cancelled",
                                          "Previous sync cancelled due to unprotected time", "Previous sync failed:\n"};
inline constexpr SyncLog kFetchLog{"Fetch was cancelled", "Fetch cancelled due to unprotected time", "Fetch failed:\n"};
inline constexpr SyncLog kPreviousFetchLog{
    "Previous fetch was cancelled", "Previous fetch cancelled due to unprotected time", "Previous fetch failed:\n"};

/// Runs one sync at a time for all who ask. It goes on when they stop waiting, and never fails to them.
class SharedSync {
public:
    /// `tag` begins its lines in the log, as "[Friends]" does. `onFailure` follows an unexpected exception.
    SharedSync(std::string tag, SyncLog log, std::function<void()> onFailure)
        : m_tag(std::move(tag)), m_log(log), m_onFailure(std::move(onFailure)) {}

    bool IsRunning() const { return m_running.IsRunning(); }
    /// Starts the work unless it is running, and gives the wait for its end.
    Task<> Join(std::function<Task<>()> work);
    /// Those who wait go on with the next frame.
    void Cancel();

private:
    Task<> Supervise(std::function<Task<>()> work);

    std::string m_tag;
    SyncLog m_log;
    std::function<void()> m_onFailure;
    TaskHandle m_running;
    Scope m_scope;
};

}  // namespace Tandwick
