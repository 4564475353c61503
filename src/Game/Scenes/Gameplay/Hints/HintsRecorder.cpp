/*
 * Turns a play into a HintLevelRecord from two sources. Pointer events, cuts and side effects wait
 * in the simulation's journal until currentRecording() reads them in, while candy positions, stars
 * and the final step are added directly as they happen. StartRecording must come first, as it
 * finds the simulation, opens the journal and prepares the level's elements. SaveRecordedHint
 * draws in the remaining lines, removes the gravity button's touches, writes the level file and
 * restarts the level; AbortRecording undoes the preparation and discards everything.
 */
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/Files.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/SteamPipe/SteamPipe.h"
#include "Game/Scenes/Gameplay/Hints/HintFile.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(HintsRecorder);

// At this spacing checkpoints fall on steps 60, 120, 180 and so on.
constexpr int kStepsBetweenCheckpoints = 60;
/// A solution that is being recorded must come closer to Glumph than a player's, so that it never wins by a hair.
constexpr float kRecordingReachScale = 0.9f;
/// How far from a flip the touch-down that caused it may lie.
constexpr int kStepsBeforeFlip = 4;
// For a flip at step 100, a touch-down may lie anywhere from step 96 to step 102.
constexpr int kStepsAfterFlip = 2;

using InputEvent = HintLevelRecord::InputEvent;

/// The nearest touch-down at or before the flip, or else the first after it.
const InputEvent* FindTouchOfFlip(std::span<const InputEvent> events, int flipStep) {
    const InputEvent* found = nullptr;
    for (const InputEvent& event : events) {
        const int offset = event.simulationStep - flipStep;
        // Relies on events sorted by step. Until a touch is found the search may run 2 steps past
        // the flip; afterwards it stops at the flip itself. For a flip at 100 with touch-downs at
        // 97, 99 and 101, 97 is found, 99 replaces it, and 101 ends the loop. Had 101 been the
        // only one, it would be taken.
        if (offset > (found ? 0 : kStepsAfterFlip)) {
            break;
        }
        if (event.eventType == InputEventType::TouchDown && offset >= -kStepsBeforeFlip &&
            (!found || event.simulationStep > found->simulationStep)) {
            found = &event;
        }
    }
    return found;
}

/// The handlers of a visit, one for each alternative.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets the handler types be deduced from the braces, as the type of a lambda cannot be written
// out.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

template <class Entry, class... Values>
void HintsRecorder::Append(std::vector<Entry>& list, Values&&... values) {
    if (recording()) {
        // The step always comes first, so an entry type must begin with it. With no further values
        // this also works for a plain int, which is how star steps are stored.
        list.push_back(Entry{m_simulation->simulationStep(), std::forward<Values>(values)...});
    }
}

void HintsRecorder::OnCreate() {
    ObjectTracker::Track(*this);
}

void HintsRecorder::OnEnable() {
    EventBus::Listen(*this, &HintsRecorder::RecordStarCollected);
}

void HintsRecorder::StartRecording() {
    if (!Application::IsAuthoring()) {
        Log::Error("Can only record hints in editor mode!");
        return;
    }
    m_simulation = ObjectTracker::GetAny<SimulationController>();
    m_currentRecording.Clear();
    // Reading starts from the journal's first line again, matching the recording that was just
    // cleared.
    m_journalLinesRead = 0;
    m_simulation->journal().Open();
    m_isRecording = true;
    PrepareLevel(true);
}

void HintsRecorder::AbortRecording() {
    // The journal and the elements are only touched if a recording is under way; the stored data
    // is cleared either way, so a call with nothing to abort does no harm.
    if (recording()) {
        m_simulation->journal().Close();
        m_isRecording = false;
        PrepareLevel(false);
    }
    m_currentRecording.Clear();
    m_journalLinesRead = 0;
}

void HintsRecorder::PrepareLevel(bool isRecording) {
    // Called with true and later with false, this has to set the same three things both times, or
    // an aborted recording would leave the level harder or its elements altered. It reaches the
    // elements that are tracked at the moment of the call.
    for (Glumph& glumph : ObjectTracker::Get<Glumph>()) {
        glumph.SetReachScale(isRecording ? kRecordingReachScale : 1.0f);
    }
    // Steam must blow alike in the replay.
    for (SteamPipe& pipe : ObjectTracker::Get<SteamPipe>()) {
        pipe.SetSteady(isRecording);
    }
    // A hint holds the cuts of drags, and no others may happen.
    for (RopeCutter& cutter : ObjectTracker::Get<RopeCutter>()) {
        cutter.SetCutting(isRecording ? RopeCutter::Cutting::OnDragsOnly : RopeCutter::Cutting::Always);
    }
}

const HintLevelRecord& HintsRecorder::currentRecording() {
    // Reading happens on demand, so the result is complete up to this call. The reference goes on
    // to show whatever is recorded later.
    ReadJournal();
    return m_currentRecording;
}

void HintsRecorder::ReadJournal() {
    if (!recording()) {
        return;
    }
    const std::vector<PlayJournal::Line>& lines = m_simulation->journal().lines();
    // The count lives on between calls, so no line is taken twice: with 10 lines and 7 already
    // read, only the last 3 are added.
    for (; m_journalLinesRead < lines.size(); ++m_journalLinesRead) {
        // The line's own step is used, not the simulation's current one, since many steps may have
        // passed since it was noted.
        const int step = lines[m_journalLinesRead].step;
        // Each kind of journal entry needs a handler here; std::visit does not compile if one is
        // left without.
        const auto record = Overloaded{
            [&](const PlayJournal::PointerEvent& event) { TryRecord(step, event); },
            [&](const PlayJournal::RopeCut& cut) { RecordRopeCut(step, cut); },
            [&](PlayJournal::GravitySwitched) { RecordGravitySwitched(step); },
            [&](PlayJournal::AttractorToggled) { RecordAttractorEnabled(step); },
            [&](const PlayJournal::WaterLevelChanged& change) { RecordWaterLevel(step, change.level); },
            [&](const PlayJournal::CollisionImpulse& impulse) { RecordCustomCollisionImpulse(step, impulse.value); },
            [&](const PlayJournal::NightLightsStepped& lights) { RecordNightLightPositions(step, lights.lights); },
        };
        std::visit(record, lines[m_journalLinesRead].entry);
    }
}

void HintsRecorder::TryRecord(int step, const PlayJournal::PointerEvent& event) {
    m_currentRecording.inputEvents.push_back(
        {step, event.pointerId, event.position, event.previousPosition, event.type});
}

void HintsRecorder::RecordRopeCut(int step, const PlayJournal::RopeCut& cut) {
    if (cut.ropeId < 0 || cut.link < 0) {
        // The cut is logged but still recorded.
        Log::Error("[Hints] Invalid rope cut info recorded (ropeId = {}, linkId = {})", cut.ropeId, cut.link);
    }
    m_currentRecording.ropeCuts.push_back({step, cut.ropeId, cut.link});
}

void HintsRecorder::RecordGravitySwitched(int step) {
    m_currentRecording.gravitySwitchSteps.push_back(step);
}

void HintsRecorder::RecordAttractorEnabled(int step) {
    m_currentRecording.attractorEnabledSteps.push_back(step);
}

void HintsRecorder::RecordWaterLevel(int step, float level) {
    m_currentRecording.waterLevelChangesSteps.push_back({step, level});
}

void HintsRecorder::RecordCustomCollisionImpulse(int step, Vec2 impulse) {
    m_currentRecording.customCollisionImpulses.push_back({step, impulse});
}

void HintsRecorder::RecordNightLightPositions(int step, const std::vector<HintLevelRecord::NightLightRecord>& lights) {
    m_currentRecording.nightLights.push_back({step, lights});
}

void HintsRecorder::RecordCandyPosition(Vec2 position) {
    if (!recording()) {
        return;
    }
    // Every position is kept here, while only those on a checkpoint step go into the list that the
    // replay validates against.
    m_currentRecording.allCandyPositions.push_back(position);
    if (m_simulation->simulationStep() % kStepsBetweenCheckpoints == 0) {
        Append(m_currentRecording.candyPositions, position);
    }
}

void HintsRecorder::RecordStarCollected(const OnStarCollected&) {
    Append(m_currentRecording.starCollectedSteps);
}

void HintsRecorder::RecordLevelFinished(bool victory) {
    // A lost try leaves the length as it was, and SaveRecordedHint writes only a recording whose
    // length is above zero.
    if (recording() && victory) {
        m_currentRecording.recordLength = m_simulation->simulationStep();
    }
}

void HintsRecorder::CleanupGravityButtonTouches(HintLevelRecord& hint) {
    std::vector<InputEvent>& events = hint.inputEvents;
    // Holds addresses of elements in `events`, so that vector must stay untouched until the loop
    // below is done. It is a multiset so that two flips traced to the same touch count twice,
    // which the check at the end then reports.
    std::multiset<const InputEvent*> presses;
    for (const int flipStep : hint.gravitySwitchSteps) {
        if (const InputEvent* press = FindTouchOfFlip(events, flipStep)) {
            presses.insert(press);
        } else {
            Log::Error("[Hints] Failed to find corresponding touch for gravity switch at frame {}", flipStep);
        }
    }

    std::vector<InputEvent> kept;
    std::optional<int> skippedPointer;
    std::size_t gesturesRemoved = 0;
    for (const InputEvent& event : events) {
        // Drops a gesture from its press to the same pointer's touch-up, while other fingers'
        // events in between are kept. If pointer 0 presses the button, moves and lifts as pointer
        // 1 drags, only pointer 1's events remain. With no pointer being skipped the optional is
        // empty and differs from every id, so the event is kept.
        if (presses.contains(&event)) {
            skippedPointer = event.pointerId;
        } else if (event.pointerId != skippedPointer) {
            kept.push_back(event);
        } else if (event.eventType == InputEventType::TouchUp) {
            skippedPointer.reset();
            ++gesturesRemoved;
        }
    }
    // The numbers also differ when a press has no touch-up in the record. This is only logged; the
    // filtered events are used all the same.
    if (gesturesRemoved != presses.size()) {
        Log::Error("[Hints] Something went wrong with deleting gravity button touches.");
    }
    events = std::move(kept);
}

void HintsRecorder::SaveRecordedHint() {
    GameSceneController& game = *ObjectTracker::GetAny<GameSceneController>();
    // The call to currentRecording() also reads the last journal lines, which must happen before
    // the touches are cleaned up below.
    if (recording() && currentRecording().recordLength > 0) {
        CleanupGravityButtonTouches(m_currentRecording);
        const Template<LevelInfo> level = game.settings().levelTemplate();
        const auto file = Resources::Require(Resources::JsonPath(ObjectTree::kAssetFolder, level.Name()));
        // The file is read in full before it is written, so the new hint is merged into its
        // present content.
        WriteFile(file, HintFile::WithHint(ReadFile(file), m_currentRecording));
        // The level stays cached for the rest of the run, so the file is not read again.
        const_cast<LevelInfo&>(*level).hint = m_currentRecording;
        Log::Info("[Hints] Saved the hint in {}", file.string());
    }
    // Restarts even if nothing was saved, so a recording that wasn't won just begins the level
    // anew.
    game.RestartLevel(LevelStartReason::ManualRestart);
}

}  // namespace Tandwick
