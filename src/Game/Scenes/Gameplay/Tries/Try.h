#pragma once

#include <memory>
#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Template.h"
#include "Game/Levels/LevelStartReason.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Play/StarTally.h"

namespace Tandwick {

class EventLevelIndicator;
class FullscreenTransition;
class IMonthlyContext;
class ITutorialLevels;
class LevelExits;
class LevelInfo;
class LevelPackRegistry;
class LevelReports;
class PlayerProgress;
class ShareableProducer;
class Text;
class TutorialCounterIndicator;
class WinCelebration;
struct GameSceneSettings;
enum class CounterIndicatorType;
enum class InGamePopupType;

/// The parts of the game scene on which a kind of try shows itself.
struct TryScene {
    /// The day of a calendar level.
    Ref<SceneObject> levelNumber;
    Ref<Text> levelNumberText;
    Ref<TutorialCounterIndicator> tutorialCounter;
    Ref<EventLevelIndicator> eventIndicator;
    Ref<WinCelebration> celebration;
    Ref<ShareableProducer> shareableProducer;
    Template<FullscreenTransition> resultTransition;
};

/// A try that has just been won.
struct WonTry {
    StarTally stars;
    /// Of the level's game time.
    float seconds = 0.0f;
    bool isProMode = false;
    /// The trusted time of the win, which its records and reports go by.
    DateTime now;
};

/// How the run through a live event's levels stands.
struct EventStanding {
    /// The seconds spent in its earlier levels.
    float previousLevelTime = 0.0f;
    /// Of the best run so far; zero without one.
    float bestTime = 0.0f;
    int bestStars = 0;
    /// Of the run's levels that are over.
    int collectedStars = 0;
};

/// How the intro of a try plays.
struct TryIntro {
    /// A lesson's intro, to the music of the pause page.
    bool isLesson = false;
    /// The level's clock waits for the mascot's greeting.
    bool waitsForGreeting = false;
};

/// What a kind of try does in its own way: a day of the calendar, a level or lesson of a live event's run, a lesson
/// of the tutorial, or a practice level. The game scene holds the one it plays and asks it how to label the level,
/// how the intro plays, how a win is recorded and left, what a restart tells, and what a try that is left keeps.
/// The rules that a kind calls are those of the game's progress and of the events; what they record goes into the
/// player's progress that the try is made with, and what they report goes to the reports that it is made with.
class Try {
public:
    /// The kind of try that the settings start, made with what it reads.
    static std::unique_ptr<Try> Of(const GameSceneSettings& play, PlayerProgress& player,
                                   const LevelPackRegistry& registry, const IMonthlyContext& month,
                                   const LevelReports& reports, TryScene scene);

    virtual ~Try() = default;

    /// Before the level wakes: the helpers of the kind.
    virtual void Prepare(SceneObject&) {}
    /// Where the level stands among its kind: its day, or its place among the lessons or the run's levels.
    virtual void ShowLabels(const GameSceneSettings& play, const LevelInfo& level) = 0;
    virtual TryIntro Intro(const GameSceneSettings&) const { return {}; }
    /// Nothing but for a level of an event's run.
    virtual std::optional<EventStanding> Standing() const { return std::nullopt; }
    /// Records a won try in the player's progress, commits and reports it, and celebrates it.
    virtual void RecordWin(const GameSceneSettings& play, const WonTry& win) = 0;
    /// Leaves a won try for what follows it, once its celebration is over.
    virtual void LeaveWon(const GameSceneSettings& play, const LevelExits& exits) = 0;
    /// Before the level is loaded again.
    virtual void OnRestart(const GameSceneSettings&, LevelStartReason, float /*seconds*/) {}
    /// The stars of earlier tries are forgotten only for a day of the calendar.
    virtual void ForgetCollectedStars(const GameSceneSettings& play);
    /// Asked before a lesson is left by its exit button.
    virtual std::optional<InGamePopupType> ExitConfirmation() const { return std::nullopt; }
    /// For a try that is restarted or left without a win.
    virtual void KeepStarsOfUnwonTry(const GameSceneSettings&) {}

protected:
    Try(TryScene scene, PlayerProgress& player, const LevelReports& reports)
        : m_scene(std::move(scene)), m_player(player), m_reports(reports) {}

    /// The counter of a lesson of the tutorial or of practice.
    void ShowLessonCounter(const ITutorialLevels& lessons, int lesson, CounterIndicatorType type,
                           const LevelInfo& level) const;
    /// The banner and the sound of a win; a lesson's is never an improved result.
    void Celebrate(const GameSceneSettings& play, const WonTry& win,
                   const LevelCompletion::Outcome& outcome = {}) const;

    TryScene m_scene;
    PlayerProgress& m_player;
    const LevelReports& m_reports;
};

}  // namespace Tandwick
