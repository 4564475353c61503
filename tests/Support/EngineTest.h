#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

/// A fresh runtime on virtual clocks, with its own data folder and with tests/data among its resources.
/// The test fails if an exception is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit EngineTest(RuntimeSettings settings = {});
    ~EngineTest() override;

    void RunFrame(float seconds = kFrameSeconds);
    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Says whether the condition came true within the time.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60.0f);

    /// Runs frames until the task ends, and gives its result.
    template <class T>
    T Finish(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Wakes objects written as in a template file.
    static SceneObject& Spawn(std::string_view json, Ref<SceneObject> parent = {});

    /// Ends the runtime and starts another on the same data folder and clock, as a new launch would.
    void Relaunch();

    VirtualClock& Clocks() { return *m_clock; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder.Path(); }

    /// How many lines of the log contain the text.
    int CountLogged(std::string_view text) const;
    bool Logged(std::string_view text) const { return CountLogged(text) > 0; }
    std::vector<std::string> TakeExceptions() { return std::exchange(m_exceptions, {}); }

private:
    TemporaryFolder m_dataFolder;
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    RuntimeSettings m_settings;
    std::vector<std::string> m_log;
    std::vector<std::string> m_exceptions;
    Subscription m_logging;
    std::optional<Runtime> m_runtime;
};

}  // namespace Tandwick
