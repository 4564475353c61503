/*
 * Loads levels into a sandbox and plays them by touch, one frame for each touch event. Touches are
 * given in level space and converted through the level's root to screen points, so they follow the
 * root wherever it is moved or scaled. The outcome is read back through the game's own judgement,
 * or as a hash of the simulation's points for comparing runs.
 */
#include "Support/LevelTest.h"

#include <bit>

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/TryPiecesInLevel.h"
#include "Support/LevelSandbox.h"

namespace Tandwick {

LevelInfo& LevelTest::Load(std::string_view name) {
    return Play(Template<LevelInfo>(fmt::format("/levels/TwkdLevels/{}", name)));
}

LevelInfo& LevelTest::LoadObjects(std::string_view objects) {
    // Doubled braces are literal ones to fmt, and the single pair in the middle takes the objects.
    // The list may be empty, which gives a level without added children.
    const JsonDocument document(
        fmt::format(R"({{"template": "Gameplay/Level", "overrides": {{"Objects": {{"children": [{}]}}}}}})", objects),
        JsonStyle::Authored);
    return Play(Template<LevelInfo>(std::make_shared<ObjectTree>(document.Root(), "Level")));
}

LevelInfo& LevelTest::Play(const Template<LevelInfo>& level) {
    // One sandbox serves all loads of a test; it replaces its own level on each Play.
    if (!m_sandbox) {
        m_sandbox = Template<LevelSandbox>("LevelSandbox").Instantiate();
    }
    m_level = m_sandbox->Play(level);
    return *m_level;
}

void LevelTest::DisplaceRoot() {
    Level().Object().SetLocalPosition(Vec2(1.37f, -2.11f));
    Level().Object().SetLocalScale(0.63f);
}

void LevelTest::Press(Vec2 position, int finger) {
    // The screen point is kept so that Release can lift the finger where it last was, even if the
    // root has moved since.
    Input::PushPointerDown(finger, m_fingers[finger] = LocalToScreen(Level().Object(), position));
    Step();
}

void LevelTest::MoveFinger(Vec2 position, int finger) {
    Input::PushPointerMove(finger, m_fingers[finger] = LocalToScreen(Level().Object(), position));
    Step();
}

void LevelTest::Release(int finger) {
    // Throws for a finger that was never pressed or moved.
    Input::PushPointerUp(finger, m_fingers.at(finger));
    Step();
}

void LevelTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

void LevelTest::Swipe(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        MoveFinger(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Release();
}

SimulationController& LevelTest::Simulation() {
    return One<SimulationController>();
}

bool LevelTest::IsWon() {
    return JudgeTry(TryPiecesInLevel()) == TryOutcome::Won;
}

std::uint64_t LevelTest::StateHash() {
    // FNV-1a, a coordinate at a time.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto& point : One<ConstraintSystem>().points()) {
        // Taking oldPosition too tells apart states whose points coincide now but arrived from
        // different places.
        for (const float value : {point->position.x, point->position.y, point->oldPosition.x, point->oldPosition.y}) {
            // Hashing the bits makes the comparison exact: even 0.0 and -0.0 differ. The unsigned
            // product wraps, as the hash intends, and the order of the points counts.
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
        }
    }
    return hash;
}

}  // namespace Tandwick
