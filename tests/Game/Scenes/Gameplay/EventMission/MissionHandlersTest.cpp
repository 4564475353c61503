/*
 * Drives the mission handlers with short scripts of moves and checks at which move the player
 * hears of a success or a failure. The fixture plays the part of the level: it supplies the stars
 * and seconds of the try, posts the gameplay events and receives the status changes. Each try gets
 * a new handler, while the results of passed levels live on in the event's run. A script serves as
 * input and expected output at once, its marks being stripped and then written again.
 */
#include <sstream>

#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using enum EventMissionTypeId;

/// Plays runs from scripts, in the order in which a level scene makes its calls.
class MissionHandlersTest : public LiveEventTest, IMissionLevel, IMissionNotificationHandler {
protected:
    /// Gives the script back with a "+" or "-" after each move at which the player hears of a success or a failure.
    std::string Play(EventMissionTypeId type, int goal, const std::string& script) {
        GiveMission(type, goal);
        // Clears what the previous script left in the mission and the run, before the first level
        // is asked for.
        Events().mission.EraseMissionSequenceData();
        Events().run.ClearCachedEventResult();
        m_heard.clear();
        StartTry(Events().run.GetNextLevel());
        std::istringstream moves(script);
        for (std::string move; moves >> move;) {
            std::erase_if(move, [](char letter) { return letter == '+' || letter == '-'; });
            // The move is written down before it is made, so that a mark heard during it lands
            // right behind it.
            m_heard += (m_heard.empty() ? "" : " ") + move;
            const std::size_t colon = move.find(':');
            // A move without a number has the amount 0, so a bare "win" passes the level without
            // adding stars.
            Make(move.substr(0, colon), colon == std::string::npos ? 0.0f : std::stof(move.substr(colon + 1)));
        }
        m_handler.reset();
        return m_heard;
    }

private:
    void Make(const std::string& move, float amount) {
        const int count = static_cast<int>(amount);
        // The same number gives the same element, which lets a script use one bubble or pump
        // twice.
        const ObjectId element{static_cast<std::uint32_t>(count), 1};
        if (move == "stars" || move == "win") {
            m_stars += count;
            m_handler->Process();
        } else if (move == "wait") {
            // At most one second of frames is run, but the clock gets the full amount: "wait:31.2"
            // runs 1 second of frames and adds 31.2.
            RunFrames(static_cast<int>(std::min(amount, 1.0f) / kFrameSeconds));
            m_seconds += amount;
            m_handler->Process();
        } else if (move == "restart" || move == "defeat") {
            // The old handler hears of the restart before a new one takes over the same level.
            m_handler->ProcessSequenceRestart(move == "defeat" ? LevelStartReason::Defeat
                                                               : LevelStartReason::ManualRestart);
            StartTry(m_level);
        } else if (move == "break") {
            EventBus::Post(OnCandyDestroyed{});
        } else if (move == "cut") {
            EventBus::Post(RopeCutEvent{count});
        } else if (move == "bubble") {
            EventBus::Post(OnBubbleActivatedEvent{element});
        } else {
            // A misspelt move ends up here and fails the test instead of passing for a pump.
            ASSERT_EQ(move, "pump");
            EventBus::Post(OnPumpActivatedEvent{element});
        }
        if (move == "win") {
            Win();
        }
    }

    void Win() {
        EventRun& run = Events().run;
        // The result goes into the run first, because the question whether the whole sequence is
        // passed depends on it.
        run.AddLevelPassResult(m_level, m_stars, m_seconds);
        run.isAllLevelSequencePassed() ? m_handler->ProcessSequenceEnd() : m_handler->ProcessNextLevelTransition();
        // The level is stepped through the celebration too.
        m_seconds += 2.0f;
        m_handler->Process();
        if (!run.isAllLevelSequencePassed()) {
            StartTry(run.GetNextLevel());
        }
    }

    void StartTry(std::string level) {
        m_level = std::move(level);
        m_stars = 0;
        m_seconds = 0.0f;
        // The new handler is built before the old one is destroyed by the assignment.
        m_handler = BaseMissionHandler::Create(*Stored().mission->current, *this, *this, Events(),
                                               Services::Get<PlayerProgress>());
        m_handler->ShowStatus(true);
        m_handler->ProcessSequenceStart();
    }

    std::string LevelName() const override { return m_level; }
    int StarsThisTry() const override { return m_stars; }
    float SecondsThisTry() const override { return m_seconds; }

    void OnStatusChanged(const OnMissionStatusChanged& status) override {
        // Silent changes leave no mark. Of the others, anything but Completed is written as a
        // failure.
        if (!status.ignoreSound) {
            m_heard += status.state == MissionSequenceState::Completed ? '+' : '-';
        }
    }

    std::unique_ptr<BaseMissionHandler> m_handler;
    std::string m_level;
    int m_stars = 0;
    float m_seconds = 0.0f;
    std::string m_heard;
};

TEST_F(MissionHandlersTest, EachRuleSucceedsAndFailsAtTheRightMove) {
    // Stars to avoid, goal 5: 3 and 2 are still allowed and one more fails; the restart drops the
    // try's 3, and a win with 2 makes 5 again. Time, goal 32: 31.2 seconds plus 1 is too long, yet
    // the 2 seconds of celebration after the first win do not count. Ropes, goal 3: cuts 1, 1 and
    // 2 are two ropes, a wait of 0.5 starts the count over, and a wait of 0.3 keeps rope 3
    // together with 4 and 5.
    const std::tuple<EventMissionTypeId, int, std::string> runs[] = {
        {EVENT_MISSION_ALL_STARS, 40, "win:10 win:10 win:10 win:10+"},
        {EVENT_MISSION_ALL_STARS, 40, "win:9- restart win:10 win:10 win:10"},
        {EVENT_MISSION_STARS, 20, "win:10 win:10 win win+"},
        {EVENT_MISSION_STARS, 20, "win:10 win:9 win win-"},
        {EVENT_MISSION_AVOID_STARS, 5, "win:3 stars:2 stars:1- restart win:2 win win+"},
        {EVENT_MISSION_AVOID_STARS, 5, "win:6- restart win win win-"},
        {EVENT_MISSION_STARS_PRECISE, 12, "win:4 win:4 stars:5- restart win:4 win+"},
        {EVENT_MISSION_STARS_PRECISE, 12, "win:4 win:4 win:3 win-"},
        {EVENT_MISSION_TIME, 32, "wait:31.2 win wait:1- restart win win win+"},
        {EVENT_MISSION_TIME, 31, "wait:31.2- win restart win win win-"},
        {EVENT_MISSION_NO_CANDY_LOST, 0, "restart win win win win+"},
        {EVENT_MISSION_NO_CANDY_LOST, 0, "break- defeat win win win win-"},
        {EVENT_MISSION_NO_RESTART_BUTTON, 0, "break defeat win win win win+"},
        {EVENT_MISSION_NO_RESTART_BUTTON, 0, "win restart- restart win win win-"},
        {EVENT_MISSION_CUT_ROPES, 3, "cut:1 cut:1 cut:2 wait:0.5 cut:3 wait:0.3 cut:4 cut:5+ win win win win"},
        {EVENT_MISSION_CUT_ROPES, 2, "cut:1 win cut:2 win win win-"},
        {EVENT_MISSION_BUBBLES, 3, "bubble:1 bubble:1 win bubble:1 restart bubble:1 pump:2 bubble:2+ restart"},
        {EVENT_MISSION_PUMPS, 2, "pump:1 win pump:1+"},
        {EVENT_MISSION_PUMPS, 2, "pump:1 bubble:2 win win win win-"},
    };
    for (const auto& [type, goal, script] : runs) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(Play(type, goal, script), script);
        // The stored mission must agree with what was heard: it is completed exactly when the
        // script holds a "+".
        EXPECT_EQ(Stored().mission->current->IsMissionCompleted(), script.find('+') != std::string::npos) << script;
    }
}

}  // namespace Tandwick
