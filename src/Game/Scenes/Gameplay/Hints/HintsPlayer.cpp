/*
 * Feeds a recorded hint back into the running level, taking the current step from the simulation
 * controller instead of counting its own. Launch stores the record and enters Running, the state
 * that the replay and its checks require before they read the hint. SimulationStep then brings in
 * what is due, while the calls about the candy, the stars and the end compare the play with the
 * record. Lists that are read through a cursor must be sorted by step. After Launch, state changes
 * go through SetState, so whichever way the replay stops, the elements are handed back.
 */
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"

#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/SimpleCollisionSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"
#include "Game/Scenes/Gameplay/GameplayElements/SteamPipe/SteamPipe.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSource.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(HintsPlayer);

/// Keeps replayed pointers apart from real fingers.
constexpr int kTouchIdOffset = 500;

// How far the candy may be from a checkpoint.
constexpr float kDistanceWorthWarning = 0.01f;
constexpr float kDistanceWorthError = 1.0f;

// How many steps the play may end from the recorded end.
constexpr int kStepsWorthNoting = 5;
constexpr int kStepsWorthWarning = 10;
constexpr int kStepsWorthError = 30;
// Serves as two limits: how far the play may run on past the recorded end, and how far the actual
// end may lie from it in either direction.
constexpr int kStepsThatFail = 120;

/// The entries from the cursor on whose step has come. The cursor moves past them.
template <class Entry>
std::span<const Entry> TakeDue(const std::vector<Entry>& entries, std::size_t& cursor, int step) {
    const std::size_t first = cursor;
    // With entries at steps 5, 5 and 9 and the cursor at 0, step 6 yields the first two and leaves
    // the cursor at 2; step 8 then yields an empty span. Comparing with "at or before" lets an
    // entry whose step was passed over come out late, where a test for equality would leave the
    // cursor stuck on it.
    while (cursor < entries.size() && entries[cursor].simulationStep <= step) {
        ++cursor;
    }
    // The span points into the hint's own vector, so nothing is copied, and the vector must not
    // change while the span is in use.
    return std::span(entries).subspan(first, cursor - first);
}

}  // namespace

void HintsPlayer::OnCreate() {
    ObjectTracker::Track(*this);
}

bool HintsPlayer::Launch(HintLevelRecord hint) {
    if (m_state != State::NotLaunched) {
        return false;
    }
    // Set before the checks, so that a launch that finds nothing to replay also uses up the one
    // attempt. No elements have been taken over yet, so SetState is not needed here.
    m_state = State::NotAvailable;
    m_inputManager = ObjectTracker::GetAny<InputManager>();
    m_simulationController = ObjectTracker::GetAny<SimulationController>();
    if (!m_inputManager || !m_simulationController || hint.inputEvents.empty()) {
        return false;
    }
    // The hint has to be in place before the state turns to Running, because Hint() reads the
    // optional without checking it.
    m_hintsQuery.emplace(std::move(hint));
    SetState(State::Running);
    return true;
}

void HintsPlayer::SetState(State state) {
    const bool wasRunning = isRunning();
    m_state = state;
    // Elements change hands only when running starts or stops. Going from Finished to Failed, as a
    // bad ending does, leaves them alone.
    if (wasRunning != isRunning()) {
        HandOverElements(isRunning());
    }
}

void HintsPlayer::HandOverElements(bool isReplayed) {
    // The record holds the presses and the cuts; a finger's are refused, and the replayed touches only draw.
    for (GravitySwitcher& switcher : ObjectTracker::Get<GravitySwitcher>()) {
        switcher.SetReplayed(isReplayed);
    }
    for (ObjectsAttractor& attractor : ObjectTracker::Get<ObjectsAttractor>()) {
        attractor.SetReplayed(isReplayed);
    }
    for (RopeCutter& cutter : ObjectTracker::Get<RopeCutter>()) {
        cutter.SetCutting(isReplayed ? RopeCutter::Cutting::Never : RopeCutter::Cutting::Always);
    }
    // The record holds the side effects that depend on frame time, or that must not drift: water levels, lights and
    // the bounces off them. Steam blows steadily, as it did while the hint was recorded.
    for (WaterSource& source : ObjectTracker::Get<WaterSource>()) {
        source.SetReplayed(isReplayed);
    }
    for (SimpleCollisionSystem& system : ObjectTracker::Get<SimpleCollisionSystem>()) {
        system.SetReplayed(isReplayed);
    }
    for (CustomCollisionSystem& system : ObjectTracker::Get<CustomCollisionSystem>()) {
        system.SetReplayed(isReplayed);
    }
    for (SteamPipe& pipe : ObjectTracker::Get<SteamPipe>()) {
        pipe.SetSteady(isReplayed);
    }
    for (NightLight& light : ObjectTracker::Get<NightLight>()) {
        if (isReplayed) {
            light.ShowForReplay();
        } else {
            // An empty position ends the forcing that the replay's recorded positions brought
            // about.
            light.ForceUpdatePosition(std::nullopt);
        }
    }
}

int HintsPlayer::Step() const {
    return m_simulationController->simulationStep();
}

void HintsPlayer::SimulationStep(float) {
    if (!isRunning()) {
        return;
    }
    // Input goes first, then cuts and switches, then the recorded side effects. The time limit is
    // checked last, so the step that fails has still been replayed.
    ReplayInput();
    ReplayRopeCuts();
    ReplaySwitches();
    ReplayWaterLevels();
    ReplayCollisions();
    ReplayNightLights();
    // With a recorded length of 600 the last allowed step is 720, and the replay fails at step
    // 721.
    if (const int lastStep = Hint().recordLength + kStepsThatFail; Step() > lastStep) {
        Fail("Current step exceeds maximum", fmt::format(" ({}, {})", Step(), lastStep));
    }
}

void HintsPlayer::ReplayInput() {
    // The event is taken by value, so shifting its pointer leaves the stored hint as it was.
    // Recorded pointer 0 arrives as 500. Only events of exactly this step are returned; unlike the
    // cursor lists, this one does not catch up on skipped steps.
    for (HintLevelRecord::InputEvent event : m_hintsQuery->GetEventsForStep(Step())) {
        event.pointerId += kTouchIdOffset;
        m_inputManager->OnHintInput(event);
        onInputReplayed.Emit(event);
    }
}

void HintsPlayer::ReplayWaterLevels() {
    for (const HintLevelRecord::WaterLevel& change :
         TakeDue(Hint().waterLevelChangesSteps, m_waterLevelChanges, Step())) {
        for (Water& water : ObjectTracker::Get<Water>()) {
            water.SetTargetWaterLevel(change.level);
        }
    }
}

void HintsPlayer::ReplayCollisions() {
    const auto impulses = TakeDue(Hint().customCollisionImpulses, m_impulsesChanges, Step());
    // Without this return, a step with no recorded impulse would hand the systems a zero impulse.
    if (impulses.empty()) {
        return;
    }
    // A candy that touched two lights at once took the mean of their impulses.
    Vec2 mean{};
    // Dividing inside the loop gives the mean directly: (2, 0) and (0, 4) add up to (1, 2). The
    // list is known not to be empty here.
    for (const HintLevelRecord::CustomCollisionImpulse& impulse : impulses) {
        mean += impulse.value / static_cast<float>(impulses.size());
    }
    for (SimpleCollisionSystem& system : ObjectTracker::Get<SimpleCollisionSystem>()) {
        system.ApplyRecordedImpulse(mean);
    }
    for (CustomCollisionSystem& system : ObjectTracker::Get<CustomCollisionSystem>()) {
        system.SetImpulseFromHint(mean);
    }
}

void HintsPlayer::ReplayNightLights() {
    for (const HintLevelRecord::NightLights& entry : TakeDue(Hint().nightLights, m_nightLightPositionsCount, Step())) {
        for (NightLight& light : ObjectTracker::Get<NightLight>()) {
            // Lights are matched by id, not by order. One that the entry doesn't mention is not
            // moved by it.
            const auto record =
                std::ranges::find(entry.nightLightRecords, light.id(), &HintLevelRecord::NightLightRecord::id);
            if (record != entry.nightLightRecords.end()) {
                light.ForceUpdatePosition(record->position);
            }
        }
    }
}

void HintsPlayer::ReplayRopeCuts() {
    while (m_ropeCuts < Hint().ropeCuts.size() && Hint().ropeCuts[m_ropeCuts].simulationStep <= Step()) {
        // The cursor moves on before the cutter is called, and the loop makes every cut that is
        // due, so two cuts recorded on one step both happen in this one.
        ObjectTracker::GetAny<RopeCutter>()->OnHintRopeCut(Hint().ropeCuts[m_ropeCuts++]);
    }
}

void HintsPlayer::ReplaySwitches() {
    // Presses are counted, not just looked for, because two on one step must flip twice. There is
    // no cursor here: this has to run once for each step, since a second run on the same step
    // would repeat the presses.
    for (auto presses = std::ranges::count(Hint().gravitySwitchSteps, Step()); presses > 0; --presses) {
        std::ranges::for_each(ObjectTracker::Get<GravitySwitcher>(), &GravitySwitcher::FlipGravityHint);
    }
    for (auto presses = std::ranges::count(Hint().attractorEnabledSteps, Step()); presses > 0; --presses) {
        std::ranges::for_each(ObjectTracker::Get<ObjectsAttractor>(), &ObjectsAttractor::ToggleAttractionHint);
    }
}

void HintsPlayer::ValidateCandyPosition(Vec2 position) {
    if (!isRunning() || m_candyPositionsChecked >= Hint().candyPositions.size()) {
        return;
    }
    const HintLevelRecord::CandyPosition& checkpoint = Hint().candyPositions[m_candyPositionsChecked];
    if (Step() < checkpoint.simulationStep) {
        return;
    }
    // The checkpoint is used up whether or not it matches, so one that was missed is reported once
    // and the next is still checked. A call uses up one checkpoint at most.
    ++m_candyPositionsChecked;
    if (Step() > checkpoint.simulationStep) {
        Log::Error("[Hints] Couldn't validate candy position");
    } else if (const float distance = Distance(position, checkpoint.position); distance > kDistanceWorthWarning) {
        Log::Write(distance > kDistanceWorthError ? LogLevel::Error : LogLevel::Warning,
                   fmt::format("[Hints] ValidateCandyPosition: distance = {}", distance));
    }
}

void HintsPlayer::OnStarCollected() {
    if (!isRunning()) {
        return;
    }
    const std::vector<int>& steps = Hint().starCollectedSteps;
    const std::size_t star = m_starsCollected++;
    if (star >= steps.size()) {
        // An extra star is only logged here; the total is judged when the level finishes.
        Log::Error("[Hints] Hints player collected too many stars: {} from {}", star, steps.size());
    } else if (std::abs(steps[star] - Step()) > 1) {
        // One step either way is tolerated: a star recorded at step 100 may be taken at 99 or 101,
        // but 102 is logged.
        Log::Error("[Hints] Star {} collected at wrong frame {} -> {}", star, steps[star], Step());
    }
}

void HintsPlayer::OnLevelFinished(bool victory, int starsCollected) {
    if (!isRunning()) {
        return;
    }
    // Running ends before the verdict, so the elements are handed back even when the ending is
    // right. Fail may still turn Finished into Failed below.
    SetState(State::Finished);
    // The stars are compared first, so a lost try with the wrong number of stars is reported for
    // its stars.
    if (const auto recorded = std::ssize(Hint().starCollectedSteps); starsCollected != recorded) {
        Fail("Wrong stars amount collected", fmt::format(" {} -> {}", recorded, starsCollected));
    } else if (!victory) {
        Fail("Player failed to pass the level");
    } else {
        ValidateEndTime();
    }
}

void HintsPlayer::ValidateEndTime() {
    // Early and late count alike. A difference of up to 5 steps is silent, 6 to 10 is noted as
    // information, 11 to 30 as a warning, 31 to 120 as an error, and anything above fails. With a
    // recorded length of 600, ending at step 470 is 130 off and fails.
    const int difference = std::abs(Step() - Hint().recordLength);
    const std::string details = fmt::format(", {} -> {}", Step(), Hint().recordLength);
    if (difference > kStepsThatFail) {
        Fail("Player finished the level at wrong time", details);
    } else if (difference > kStepsWorthNoting) {
        const LogLevel level = difference > kStepsWorthError     ? LogLevel::Error
                               : difference > kStepsWorthWarning ? LogLevel::Warning
                                                                 : LogLevel::Info;
        Log::Write(level, "[Hints] Hints player finished the level at wrong time" + details);
    }
}

void HintsPlayer::OnHintsClosed() {
    // Closing before a launch changes nothing, so Launch can still be called. After one, even a
    // failed replay becomes Finished, and isFailed() no longer holds.
    if (m_state != State::NotLaunched) {
        SetState(State::Finished);
    }
}

void HintsPlayer::DebugFail() {
    // Works in any state. Used before Launch, it leaves the player Failed, so that a later Launch
    // is refused.
    Fail("Debug fail");
}

void HintsPlayer::Fail(std::string_view reason, std::string_view details) {
    Log::Error("[Hints] {}{}", reason, details);
    // The state changes before the signal goes out, so listeners already see isFailed() and the
    // elements are back in the player's hands.
    SetState(State::Failed);
    onFailed.Emit(reason);
}

}  // namespace Tandwick
