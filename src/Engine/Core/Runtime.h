#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"

namespace Tandwick {

/// The parts of a frame, in order.
enum class FramePhase {
    SceneLoad,
    Input,
    Update,
    Tasks,
    Tweens,
    Animation,
    LateUpdate,
    /// Whatever follows the final transforms: cameras, particles, trails, contacts, audio.
    Effects,
    Layout,
    /// Off-screen drawing that the game asked for. The host draws the screen after the whole frame.
    Draw,
    EndOfFrame,
    Destruction,
};

/// State that exists once for each runtime, and may take part in its frames.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Called in each phase of each frame. This one does nothing, and a system that passes a phase on to it is not
    /// called in that phase again.
    virtual void OnPhase(FramePhase) { m_passedPhase = true; }
    /// Called on every system before the first of them is destroyed.
    virtual void OnShutdown() {}

private:
    friend class Runtime;

    bool m_passedPhase = false;
};

/// What the host decides before the game starts.
struct RuntimeSettings {
    std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
    /// Where the player's files go.
    std::filesystem::path dataFolder;
    /// Searched for resources before the packaged folders.
    std::vector<std::filesystem::path> extraResourceFolders;
    /// The time service to ask. Without one the platform tells the time.
    std::string timeUrl;
    std::uint64_t randomSeed = 1;
    bool isDebugBuild = false;
    /// Tools for making content are on, and may write into the sources.
    bool isAuthoring = false;
    /// Online services may be replaced by local ones.
    bool allowsLocalApi = false;
    /// A person sits at a desktop: web addresses open, and notifications may be shown.
    bool isInteractive = false;
    /// Each frame is drawn once it is made. Where none is, as in a tool that only plays levels, what only shows
    /// stays idle and catches up when a picture is asked for.
    bool drawsEveryFrame = true;
};

/// One run of the engine. It owns all the state there is, so a new runtime starts clean. One exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame of the given length. The host moves its own clocks.
    void Frame(float seconds);

    static bool Exists() { return s_current != nullptr; }
    static const RuntimeSettings& Settings() { return Current().m_settings; }

    /// The system of a type, made on first use. Systems run in the order they were made and die in reverse.
    template <std::derived_from<System> S>
    static S& Get() {
        if (!s_instance<S>) [[unlikely]] {
            Current().Adopt(std::make_unique<S>(), s_instance<S>);
        }
        return static_cast<S&>(*s_instance<S>);
    }

    /// The system of a type if it exists, as it may not in a destructor.
    template <std::derived_from<System> S>
    static S* Find() {
        return static_cast<S*>(s_instance<S>);
    }

private:
    struct Entry {
        std::unique_ptr<System> system;
        System** instance;
    };

    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Destruction) + 1;

    static Runtime& Current();
    void Adopt(std::unique_ptr<System> system, System*& instance);

    static inline Runtime* s_current = nullptr;
    template <class S>
    static inline System* s_instance = nullptr;

    RuntimeSettings m_settings;
    std::vector<Entry> m_systems;
    /// For each phase, the systems that act in it, in the order they were made.
    std::array<std::vector<System*>, kPhaseCount> m_phaseSystems;
};

}  // namespace Tandwick
