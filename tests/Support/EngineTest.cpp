/*
 * Runs a test's own runtime by hand. Time passes only through RunFrame, on which the other run
 * methods build, so a test of many seconds need not wait for them. The log is gathered from before
 * the runtime starts until after it ends.
 */
#include "Support/EngineTest.h"

namespace Tandwick {

EngineTest::EngineTest(RuntimeSettings settings) : m_settings(std::move(settings)) {
    m_settings.clock = m_clock;
    m_settings.dataFolder = DataFolder();
    m_settings.extraResourceFolders.push_back(Resources::Home() / "test-data");
    m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        m_log.emplace_back(line);
        if (level == LogLevel::Exception) {
            m_exceptions.emplace_back(line);
        }
    });
    m_runtime.emplace(m_settings);
}

EngineTest::~EngineTest() {
    // The runtime ends before the check, so that exceptions logged while it shuts down fail the
    // test too.
    m_runtime.reset();
    EXPECT_THAT(m_exceptions, testing::IsEmpty());
}

void EngineTest::RunFrame(float seconds) {
    m_clock->Advance(seconds);
    m_runtime->Frame(seconds);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and after each one. A limit of 1 second
    // allows 60 frames.
    for (int frames = RoundToInt(limitSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

SceneObject& EngineTest::Spawn(std::string_view json, Ref<SceneObject> parent) {
    const ObjectTree tree(JsonDocument(json, JsonStyle::Authored, "test").Root(), {});
    return Instantiate(tree.Root(), parent);
}

void EngineTest::Relaunch() {
    // The old runtime is destroyed before the new one is built, so the two never share the data
    // folder.
    m_runtime.emplace(m_settings);
}

int EngineTest::CountLogged(std::string_view text) const {
    return std::ranges::count_if(m_log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace Tandwick
