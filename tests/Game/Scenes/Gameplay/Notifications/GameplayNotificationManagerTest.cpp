/*
 * Checks how gameplay notifications queue up, replace or refresh one another, and go away with
 * their level. The first tests use a stub that the manager creates from a template and that
 * reports through static members, which the fixture's constructor resets before each test. Later
 * ones load the real notification config and read colours and texts from the children of the
 * manager's object, which serves as the container. In both, a request goes to the manager, time is
 * run, and what was or is on show is compared.
 */
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Image.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Notifications/IGameNotification.h"
#include "Game/Scenes/Gameplay/Notifications/MissionNotificationPanel.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

namespace {

/// Shows for its display time and writes down what it showed.
class StubNotification final : public Component, public IGameNotification {
public:
    // The manager creates the stubs itself and they are gone after their turn, so their record is
    // kept in statics that outlive them.
    static inline std::vector<std::string> shown;
    static inline bool acceptsUpdates = true;

    GameplayNotificationType Type() const override { return m_type; }
    // The time comes from the request, where the manager has already chosen between the normal and
    // the short one. It is stored here because PlayAsync and GetDisplayTime get no request of
    // their own.
    void Initialize(const GameplayNotificationManager&, const GameplayNotificationRequest& request) override {
        m_type = request.Type;
        m_label = Label(request);
        m_seconds = request.DisplayTime;
    }
    // An accepted update is appended to the label, so the record tells a refresh from a second
    // notification: "QuestProgress1+QuestProgress2" was one on show, while two entries were shown
    // in turn. The display time stays as it was.
    bool TryUpdateRequest(const GameplayNotificationRequest& request) override {
        if (acceptsUpdates) {
            m_label += "+" + Label(request);
        }
        return acceptsUpdates;
    }
    float GetDisplayTime() const override { return m_seconds; }
    Task<> PlayAsync() override {
        // The label is written down after the wait, so it includes updates taken while on show,
        // and a stub destroyed before its time is up leaves no entry.
        co_await Seconds(m_seconds);
        shown.push_back(m_label);
    }

private:
    // Only a quest payload adds a number, as in "QuestProgress2"; other kinds give just the name
    // of their type.
    static std::string Label(const GameplayNotificationRequest& request) {
        const auto* item = request.GetPayload<QuestItemCollectedPayload>();
        return fmt::format("{}{}", EnumName(request.Type), item ? std::to_string(item->totalSequenceCollected) : "");
    }

    GameplayNotificationType m_type = GameplayNotificationType::Mission;
    std::string m_label;
    float m_seconds = 0.0f;

    COMPONENT(StubNotification, Component, ())
};

REGISTER_COMPONENT(StubNotification);

class GameplayNotificationManagerTest : public LiveEventTest {
protected:
    GameplayNotificationManagerTest() {
        StubNotification::shown.clear();
        StubNotification::acceptsUpdates = true;
    }

    // The container "." is the manager's own object, so notifications on show are its children.
    // The entries differ on purpose: Mission has a short time of its own, QuestProgress can be
    // updated but has none, and EventLevelIndicator has neither a short time nor updates.
    static GameplayNotificationManager& Manager() {
        return *Spawn(R"({"GameplayNotificationManager": {"notificationContainer": ".", "config": {"entries": [
                     {"type": "Mission", "notificationDisplayTime": 2, "shortNotificationDisplayTime": 1,
                      "isUpdatable": true, "template": "Tests/StubNotification"},
                     {"type": "QuestProgress", "notificationDisplayTime": 3, "isUpdatable": true,
                      "template": "Tests/StubNotification"},
                     {"type": "EventLevelIndicator", "notificationDisplayTime": 1,
                      "template": "Tests/StubNotification"}]}}})")
                    .Get<GameplayNotificationManager>();
    }

    // The item count is used only for QuestProgress; other kinds are created with an empty
    // payload.
    static GameplayNotificationRequest Request(GameplayNotificationType type, int items = 0) {
        if (type != GameplayNotificationType::QuestProgress) {
            return GameplayNotificationFactory::Create(type, {});
        }
        return GameplayNotificationFactory::Create(type, QuestItemCollectedPayload{.totalSequenceCollected = items});
    }
};

}  // namespace

TEST_F(GameplayNotificationManagerTest, WaitingNotificationsAreShortAndEachIsShownInTurn) {
    GameplayNotificationManager& manager = Manager();
    manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, 1));
    manager.ShowNotification(Request(GameplayNotificationType::EventLevelIndicator));
    // The quest's own short time is not given, so it is two thirds of its normal one.
    EXPECT_THAT(manager.GetQueuedNotificationsDisplayTimes(), ElementsAre(FloatEq(0.67f)));
    // The quest notification came first and is already on show, so it keeps its full 3 s although
    // another waits. The one in the queue is the level indicator, whose 1 s is shortened to 0.67
    // s.
    EXPECT_THAT(manager.GetActiveNotificationDisplayTime(), FloatEq(3.0f));
    EXPECT_TRUE(manager.hasPendingNotifications());

    RunSeconds(3.1f);
    EXPECT_THAT(StubNotification::shown, ElementsAre("QuestProgress1"));
    // One second is enough only because the waiting one runs for its short time.
    RunSeconds(1);
    EXPECT_THAT(StubNotification::shown, ElementsAre("QuestProgress1", "EventLevelIndicator"));
    EXPECT_FALSE(manager.hasPendingNotifications());
}

TEST_F(GameplayNotificationManagerTest, AnUpdatableKindIsRefreshedOnShowOrInTheQueueAndTheRowComesLast) {
    GameplayNotificationManager& manager = Manager();
    manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, 1));
    manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, 2));
    manager.ShowNotification(Request(GameplayNotificationType::EventLevelIndicator));
    manager.ShowNotification(Request(GameplayNotificationType::Mission));
    manager.ShowNotification(Request(GameplayNotificationType::Mission));
    // The second quest request went into the one on show, so it is not in the queue. The two
    // Mission requests have become one entry of 1 s, which stands before the indicator of 0.67 s
    // although that was asked for first.
    EXPECT_THAT(manager.GetQueuedNotificationsDisplayTimes(), ElementsAre(FloatEq(1.0f), FloatEq(0.67f)));

    RunUntil([&] { return !manager.hasPendingNotifications(); });
    // "Mission" has no "+" because its second request reached it in the queue, before there was a
    // stub to update.
    EXPECT_THAT(StubNotification::shown,
                ElementsAre("QuestProgress1+QuestProgress2", "Mission", "EventLevelIndicator"));
}

TEST_F(GameplayNotificationManagerTest, ARefusedUpdateIsQueued) {
    GameplayNotificationManager& manager = Manager();
    // The config still calls the kind updatable, but the notification on show has the last word,
    // and a request it turns down must wait its turn instead of being lost.
    StubNotification::acceptsUpdates = false;
    manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, 1));
    manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, 2));

    RunUntil([&] { return !manager.hasPendingNotifications(); });
    EXPECT_THAT(StubNotification::shown, ElementsAre("QuestProgress1", "QuestProgress2"));
}

// Mission has no entry in this config. It must end with a log message and not hold up the
// indicator behind it.
TEST_F(GameplayNotificationManagerTest, AKindWithoutTemplateIsDroppedAndTheQueueGoesOn) {
    GameplayNotificationManager& manager = *Spawn(R"({"GameplayNotificationManager": {"config": {"entries": [
        {"type": "EventLevelIndicator", "notificationDisplayTime": 1, "template": "Tests/StubNotification"}]}}})")
                                                .Get<GameplayNotificationManager>();
    manager.ShowNotification(Request(GameplayNotificationType::Mission));
    manager.ShowNotification(Request(GameplayNotificationType::EventLevelIndicator));

    RunUntil([&] { return !manager.hasPendingNotifications(); });
    EXPECT_TRUE(Logged("No template for Mission notifications"));
    EXPECT_THAT(StubNotification::shown, ElementsAre("EventLevelIndicator"));
}

TEST_F(GameplayNotificationManagerTest, TheLevelsEndTakesTheNotificationsWithIt) {
    GameplayNotificationManager& manager = Manager();
    manager.ShowNotification(Request(GameplayNotificationType::Mission));
    manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, 1));
    RunSeconds(0.5f);
    // Only the notification on show has an object; the queued one is not created until its turn.
    ASSERT_EQ(manager.Object().Children().size(), 1u);

    manager.Object().Destroy();
    // Five seconds are more than both display times together, so anything still running after the
    // object's end would have been written down.
    RunSeconds(5);
    EXPECT_THAT(StubNotification::shown, IsEmpty());
}

TEST_F(GameplayNotificationManagerTest, TheMissionIsToldWithItsGoalInTheColourOfItsState) {
    GameplayNotificationManager& manager = *Spawn(R"({"Canvas": {}, "GameplayNotificationManager": {
        "notificationContainer": ".", "config": "GameplayNotificationConfig"}})")
                                                .Get<GameplayNotificationManager>();
    // Tells one mission and returns the visible texts, followed by the colour of the strip. The
    // half second lets the panel appear before it is read. Waiting at the end until nothing is
    // pending matters: a call made while the last panel is up could change that panel instead of
    // opening a new one.
    const auto tell = [&](EventMissionTypeId type, int goal, MissionSequenceState state) {
        const MissionNotificationPayload payload{.Mission = {.goalValue = goal, .missionId = type}, .State = state};
        manager.ShowNotification(GameplayNotificationFactory::Create(GameplayNotificationType::Mission, payload));
        RunSeconds(0.5f);
        std::vector<std::string> texts;
        for (const TextElement::Visible& visible : TextElement::FindVisible()) {
            texts.push_back(visible.text);
        }
        texts.push_back(manager.Object().Children().front()->Find("Strip")->Get<Image>()->color.ToHex());
        RunUntil([&] { return !manager.hasPendingNotifications(); });
        return texts;
    };
    EXPECT_THAT(tell(EventMissionTypeId::EVENT_MISSION_BUBBLES, 3, MissionSequenceState::Active),
                ElementsAre("Use 3 bubbles in one run", "#fbf5e6ff"));
    EXPECT_THAT(tell(EventMissionTypeId::EVENT_MISSION_NO_CANDY_LOST, 0, MissionSequenceState::Failed),
                ElementsAre("Finish a run without losing a candy", "#f9ddd6ff"));
    EXPECT_TRUE(manager.Object().Children().empty());
}

TEST_F(GameplayNotificationManagerTest, AMissionLostWhileItsStartIsToldIsToldAtOnce) {
    GameplayNotificationManager& manager = *Spawn(R"({"Canvas": {}, "GameplayNotificationManager": {
        "notificationContainer": ".", "config": "GameplayNotificationConfig"}})")
                                                .Get<GameplayNotificationManager>();
    const auto tell = [&](MissionSequenceState state) {
        const MissionNotificationPayload payload{
            .Mission = {.goalValue = 5, .missionId = EventMissionTypeId::EVENT_MISSION_AVOID_STARS}, .State = state};
        manager.ShowNotification(GameplayNotificationFactory::Create(GameplayNotificationType::Mission, payload));
    };
    // Reads the front child only, and gives an empty string when nothing is on show, so that the
    // end of a notification appears as a change too.
    const auto strip = [&] {
        const auto& shown = manager.Object().Children();
        return shown.empty() ? std::string() : shown.front()->Find("Strip")->Get<Image>()->color.ToHex();
    };
    // Samples every 0.1 s and keeps a colour only when it differs from the last one kept. A list
    // of one therefore means that the strip looked the same at every sample, and a replacement in
    // place shows no gap between colours.
    const auto shownFor = [&](float seconds) {
        std::vector<std::string> colours;
        for (float waited = 0.0f; waited < seconds; waited += 0.1f) {
            RunSeconds(0.1f);
            if (colours.empty() || colours.back() != strip()) {
                colours.push_back(strip());
            }
        }
        return colours;
    };
    const std::string running = "#fbf5e6ff";
    const std::string lost = "#f9ddd6ff";

    tell(MissionSequenceState::Active);
    EXPECT_THAT(shownFor(0.6f), ElementsAre(running));
    tell(MissionSequenceState::Failed);
    // In place, and for the short time from then on.
    EXPECT_THAT(shownFor(1.5f), ElementsAre(lost));
    // The same state again keeps what is on show.
    tell(MissionSequenceState::FailedAndNotified);
    EXPECT_THAT(shownFor(0.3f), ElementsAre(lost));
    RunUntil([&] { return !manager.hasPendingNotifications(); });
    EXPECT_TRUE(manager.Object().Children().empty());

    // Once it fades, the newer state waits for a turn of its own.
    tell(MissionSequenceState::Active);
    RunSeconds(3.1f);
    tell(MissionSequenceState::Completed);
    EXPECT_THAT(shownFor(3.0f), ElementsAre(running, "#d8efe6ff", ""));
}

}  // namespace Tandwick

namespace Tandwick {

class QuestItemNotificationTest : public GameplayNotificationManagerTest {
protected:
    // Created as a member, so each test starts with a manager that uses the real config. The base
    // constructor has run by then.
    GameplayNotificationManager& m_manager = *Spawn(R"({"Canvas": {}, "GameplayNotificationManager": {
        "notificationContainer": ".", "config": "GameplayNotificationConfig"}})")
                                                  .Get<GameplayNotificationManager>();

    void Collect(int total) { m_manager.ShowNotification(Request(GameplayNotificationType::QuestProgress, total)); }

    // One entry for each chip on show, so the result checks both the number of chips and their
    // text: a single "2" means the first chip was updated and no second one opened.
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const Ref<SceneObject>& shown : m_manager.Object().Children()) {
            counts.push_back(shown->FindInChildren("Count")->Get<TextElement>()->text);
        }
        return counts;
    }
};

TEST_F(QuestItemNotificationTest, APickUpWhileOnShowCountsOnAndKeepsItUpButNotOnceItFades) {
    Collect(1);
    RunSeconds(1);
    Collect(2);
    EXPECT_THAT(Counts(), ElementsAre("2"));
    // The update was asked for while one was on show, so it keeps it up for the short time from then on.
    RunSeconds(1.3f);
    EXPECT_THAT(Counts(), ElementsAre("2"));
    RunSeconds(0.3f);
    // This is 1.6 s after the update, when the chip is fading. The new count must not change it,
    // so "2" stays and "3" comes with a chip of its own half a second later.
    Collect(3);
    EXPECT_THAT(Counts(), ElementsAre("2"));
    RunSeconds(0.5f);
    EXPECT_THAT(Counts(), ElementsAre("3"));
    RunUntil([&] { return !m_manager.hasPendingNotifications(); });
    EXPECT_THAT(Counts(), IsEmpty());
}

}  // namespace Tandwick
