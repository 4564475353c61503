/*
 * Remembers which milestones this run has reached, in a set that the runtime holds, and logs each
 * one the first time.
 */
#include "Engine/Core/Launch.h"

#include <set>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Tandwick::Launch {
namespace {

struct Milestones final : System {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> reached;
};

}  // namespace

void Reached(std::string_view milestone) {
    std::set<std::string, std::less<>>& reached = Runtime::Get<Milestones>().reached;
    if (reached.contains(milestone)) {
        return;
    }
    // Recorded before the settings are asked, so HasReached works in silent runs too.
    reached.emplace(milestone);
    if (Runtime::Settings().isInteractive) {
        Log::Info("[Launch] {} after {:.3f} s of the runtime", milestone, Time::RealtimeSinceStartup());
    }
}

bool HasReached(std::string_view milestone) {
    return Runtime::Get<Milestones>().reached.contains(milestone);
}

}  // namespace Tandwick::Launch
