/*
 * Runs a badge's one load and shares its end among all callers of Sync, and lets an animator flag
 * stand for the badge's visibility.
 */
#include "Game/Scenes/Menu/Leaderboards/MenuStatElementBase.h"

#include "Engine/Animation/Animator.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

namespace {

constexpr std::string_view kIsVisible = "IsVisible";
constexpr std::string_view kIsInstant = "IsInstant";

}  // namespace

Task<> MenuStatElementBase::Sync() {
    // The completion is never cleared, so a failed load is not tried again and later calls return
    // with its Error status.
    if (!m_currentSync) {
        m_currentSync.emplace();
        RunUntilDestroyed(InnerSync(*m_currentSync));
    }
    const Completion<> done = *m_currentSync;
    co_await done;
}

Task<> MenuStatElementBase::InnerSync(Completion<> done) {
    status = ServiceStatus::Syncing;
    try {
        status = co_await PerformSync();
    } catch (const UnprotectedTimeException&) {
        // Unprotected time sets the error status without a log entry, unlike other failures.
        status = ServiceStatus::Error;
    } catch (const std::exception& problem) {
        status = ServiceStatus::Error;
        Log::Error("Sync failed:\n{}", problem.what());
    }
    // Comes after the status is set, so whoever waited in Sync reads the final one.
    done.SetResult();
}

bool AnimatorVisibilityMenuStatElement::isVisible() const {
    return m_animator->GetBool(kIsVisible);
}

void AnimatorVisibilityMenuStatElement::SetVisible(bool visible) {
    if (visible != isVisible()) {
        m_animator->SetBool(kIsVisible, visible);
    }
}

void AnimatorVisibilityMenuStatElement::OnStart() {
    m_animator->SetBool(kIsInstant, false);
}

}  // namespace Tandwick
