#include "Engine/Core/Runtime.h"

#include <malloc.h>

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {
namespace {

/// Left to itself, the allocator hands buffers of a megabyte or so back to the system and faults them in again on
/// their next use, which more than doubles the time of saving a long history. Blocks of several megabytes, such as a
/// software renderer's textures, still get pages of their own, which go back to the system as soon as they are freed
/// rather than leaving holes in the heap that the next screen's textures are too large to fill.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
}

}  // namespace

Runtime::Runtime(RuntimeSettings settings) : m_settings(std::move(settings)) {
    if (s_current) {
        throw std::logic_error("Only one runtime can exist at a time");
    }
    s_current = this;
    KeepFreedMemory();
    Random::Seed(m_settings.randomSeed);
    // Made first, so that scenes shut down while all else is there, and tasks run before scenes in a shared phase.
    Get<Scheduler>();
    Get<SceneManager>();
}

Runtime::~Runtime() {
    // By index, here and below: a system may bring another into being.
    for (std::size_t i = 0; i < m_systems.size(); ++i) {
        LogExceptions("shutdown", [&] { m_systems[i].system->OnShutdown(); });
    }
    while (!m_systems.empty()) {
        const Entry last = std::move(m_systems.back());
        m_systems.pop_back();
        *last.instance = nullptr;
    }
    s_current = nullptr;
}

void Runtime::Frame(float seconds) {
    Time::BeginFrame(seconds);
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        // Coroutines that were abandoned while they ran are freed between phases, before any system is called.
        TaskState::FreeAbandoned();
        std::vector<System*>& systems = m_phaseSystems[phase];
        bool anyPassed = false;
        // By index: a system that comes into being now takes part from this phase on.
        for (std::size_t i = 0; i < systems.size(); ++i) {
            System& system = *systems[i];
            system.m_passedPhase = false;
            LogExceptions("the frame", [&] { system.OnPhase(static_cast<FramePhase>(phase)); });
            if (system.m_passedPhase) {
                systems[i] = nullptr;
                anyPassed = true;
            }
        }
        if (anyPassed) {
            std::erase(systems, nullptr);
        }
    }
}

Runtime& Runtime::Current() {
    if (!s_current) {
        throw std::logic_error("The engine is used without a runtime");
    }
    return *s_current;
}

void Runtime::Adopt(std::unique_ptr<System> system, System*& instance) {
    instance = system.get();
    for (std::vector<System*>& systems : m_phaseSystems) {
        systems.push_back(system.get());
    }
    m_systems.push_back({std::move(system), &instance});
}

}  // namespace Tandwick
