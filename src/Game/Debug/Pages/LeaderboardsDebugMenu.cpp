/*
 * Gives each leaderboard a block with buttons that start a load, reset the board or submit a
 * result, above which the loaded numbers appear. A button stores a task in the board's Entry and
 * returns at once. The labels made by Show then poll that task through Entry::Loaded, which moves
 * a finished result into `info`. Buttons that change a board also drop the Entry's data, so old
 * numbers don't pass for new ones. Below the blocks are settings shared by the boards and the
 * editors for simulated requests.
 */
#include "Engine/Data/EnumNames.h"
#include "Game/Debug/PageParts.h"
#include "Game/Debug/Scenes/OrvaneLeaderboardDebugSceneController.h"
#include "Game/Debug/Screens/LeaderboardDebugContextDebugMenu.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/LevelDifficulty.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/AllLeaderboardsStorageData.h"
#include "Game/Orvane/Leaderboards/EventLeaderboardFiltering.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/LevelPreviewDifficultyIndicator.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

/// Far beyond any honest score of any kind.
constexpr int kCheatingResult = std::numeric_limits<int>::max();
constexpr std::string_view kNothing = "---";

/// Loads, resets and disturbs the game's boards one at a time, and shows them as a table.
class LeaderboardsDebugMenu final : public ADebugMenu {
    /// One board as the page sees it.
    struct Entry {
        ILeaderboard* leaderboard = nullptr;
        std::string name;
        /// The last load asked for; empty until one is, and after a reset.
        Task<ILeaderboard::Info> task;
        /// What the load gave, once it has ended well.
        std::optional<ILeaderboard::Info> info;
        // Tells which load the numbers belong to, "Current" or "Previous". Empty until a first
        // load is asked for.
        std::string loadedDataLabel;

        // Compares identity, not contents: two entries with equal data are still different boards
        // on the page.
        bool operator==(const Entry& other) const { return this == &other; }

        // Replaces a load that may still be running, whose result then never reaches this entry.
        // The old info is dropped at once, so the labels show the placeholder until the new task
        // ends.
        void Load(Task<ILeaderboard::Info> load, std::string label) {
            task = std::move(load);
            info.reset();
            loadedDataLabel = std::move(label);
        }

        // The task has to go together with the info, or a load still under way would fill the
        // table again after the reset.
        void Forget() {
            task = {};
            info.reset();
        }

        /// Takes the result of a load that has ended. A failed one leaves nothing to show.
        const ILeaderboard::Info* Loaded() {
            // An unfinished task is left alone, and `info` is empty then because Load cleared it.
            // With no task the last stored result is returned again.
            if (task.IsValid() && task.IsDone()) {
                try {
                    // Result() throws if the load failed, and the handler turns that into an empty
                    // `info`, so the error doesn't reach the label that asked.
                    info = task.Result();
                } catch (const std::exception&) {
                    info.reset();
                }
                // Emptied after success and failure alike, so a result is taken once and later
                // calls go straight to `info`.
                task = {};
            }
            // The pointer leads into this entry and holds until `info` is next replaced or
            // cleared, so callers use it at once and don't keep it.
            return info ? &*info : nullptr;
        }
    };

    std::string Name() const override { return "Leaderboards"; }

    void Construct(IContainer& page) override {
        auto& boards = Services::Get<OrvaneLeaderboards>();
        PlayerProgress& player = Services::Get<PlayerProgress>();
        auto& storage = Services::Get<IStorage>();
        const std::pair<std::string_view, ILeaderboard*> kBoards[] = {
            {"Today: Completed", &boards.leaderboardTodayLevelCompleted()},
            {"Today: All Stars", &boards.leaderboardTodayLevelCompletedAllStars()},
            {"Today: Launched", &boards.leaderboardTodayLevelLaunched()},
            {"Today: Streak", &boards.leaderboardTodayStreak()},
            {"Weekly: Completed", &boards.leaderboardCurrentWeek()},
            {"Event", &boards.leaderboardEvent()},
            {"FriendsEvents", &boards.friendsEventLeaderboard()},
            {"FriendsQuest", &boards.friendsQuestLeaderboard()},
        };
        for (const auto& [name, board] : kBoards) {
            m_leaderboards.push_back(std::make_unique<Entry>(Entry{.leaderboard = board, .name = std::string(name)}));
        }
        std::vector<Entry*> entries;
        for (const auto& entry : m_leaderboards) {
            entries.push_back(entry.get());
        }
        page.ShowForEach(
                entries, [&player](IContainer& block, Entry* entry) { ShowLeaderboard(block, *entry, player); }, true)
            .CustomNaming([](Entry* entry) { return entry->name; });
        page.Separator();
        // Clears three places: the stored data, each board's own state and what the page has
        // loaded. Without Forget the table would go on showing numbers from before the reset.
        page.Button("Reset ALL").OnClick([this, &storage] {
            storage.Erase<AllLeaderboardsStorageData>();
            for (const auto& entry : m_leaderboards) {
                entry->leaderboard->Reset();
                entry->Forget();
            }
        });
        page.Separator();
        page.CheckBox("Daily Median Filtering enabled",
                      [] { return EventLeaderboardFiltering::Get().mediaFilteringEnabled; })
            .OnValueChanged([](bool enabled) { EventLeaderboardFiltering::Get().mediaFilteringEnabled = enabled; });
        page.Separator();
        // Goes through the enumerators, so a new difficulty gets its button without a change here.
        for (const auto& [name, difficulty] : Enumerators<LevelDifficulty>()) {
            page.Button(fmt::format("Set Difficulty to {}", name)).OnClick([difficulty] {
                LevelPreviewDifficultyIndicator::SetCheatedDifficulty(difficulty);
            });
        }
        page.Separator();
        ConstructDebugContexts(page, boards);
    }

    /// The settings of simulated requests, one for each kind of board that has an editor.
    void ConstructDebugContexts(IContainer& page, OrvaneLeaderboards& boards) {
        page.Label("Simulated requests:");
        // The contexts belong to the page object, so what is set in an editor isn't tied to one
        // opening of its section.
        page.Section("Level score request", [this, &boards](IContainer& block) {
            LeaderboardDebugContextDebugMenu::Construct(block, m_levelContext, boards);
        });
        page.Section("Streak request", [this, &boards](IContainer& block) {
            LeaderboardDebugContextDebugMenu::Construct(block, m_streakContext, boards);
        });
        page.Section("Weekly request", [this, &boards](IContainer& block) {
            LeaderboardDebugContextDebugMenu::Construct(block, m_weeklyContext, boards);
        });
    }

    static void ShowLeaderboard(IContainer& block, Entry& entry, PlayerProgress& playerProgress) {
        // Stays first in the block, since the button titles below speak of the "data above".
        LeaderboardMetadataList(block, entry);
        ILeaderboard& board = *entry.leaderboard;
        // Just starts the load. The numbers appear once a label finds the task done.
        block.Button("Update data above").OnClick([&entry, &board] {
            entry.Load(board.GetLeaderboardInfoTaskCached(), "Current");
        });
        block.Button("Update previous data above").OnClick([&entry, &board] {
            entry.Load(board.GetLeaderboardInfoTaskCachedPrevious(), "Previous");
        });
        block.Button("Reset cached LB").OnClick([&entry, &board] {
            board.Reset();
            entry.Forget();
            // Forget leaves the label in place, so it is cleared here to bring "Loaded data" back
            // to the placeholder as well.
            entry.loadedDataLabel.clear();
        });
        block.Button("Send cheating result").OnClick([&entry, &board] {
            board.Reset();
            board.SubmitMetricRaw(kCheatingResult);
            // What was loaded predates the submitted result, so it is dropped. Press an update
            // button to load the board again.
            entry.Forget();
        });
        // The player's own flags, on whoever plays now.
        block.CheckBox("Is Cheater", [&playerProgress] { return !playerProgress.GetProgress().amIAwesome; })
            .OnValueChanged([&playerProgress](bool cheater) {
                // The stored flag has the opposite sense of the box: ticking it writes false. The
                // flag belongs to the player, so the box reads the same under each board.
                playerProgress.GetProgress().amIAwesome = !cheater;
                playerProgress.CommitProgress();
            });
        block.CheckBox("Is Anomalous", [&playerProgress] { return playerProgress.GetProgress().isAnomalous; })
            .OnValueChanged([&playerProgress](bool anomalous) {
                playerProgress.GetProgress().isAnomalous = anomalous;
                playerProgress.CommitProgress();
            });
        block.Button("Show Content").OnClick([&board] { ShowDebugLeaderboard(board, false); }).HideMenuOnClick();
        block.Button("Show Previous Content")
            .OnClick([&board] { ShowDebugLeaderboard(board, true); })
            .HideMenuOnClick();
    }

    static void LeaderboardMetadataList(IContainer& block, Entry& entry) {
        block.WithBackground([&entry](IContainer& metadata) {
            metadata.Label("LB Metadata:");
            metadata.Separator();
            metadata.LabelValue("Loaded data", [&entry] {
                return entry.loadedDataLabel.empty() ? std::string(kNothing) : entry.loadedDataLabel;
            });
            metadata.LabelValue("Total players",
                                Show(entry, [](const ILeaderboard::Info& info) { return info.totalPlayersCount; }));
            metadata.LabelValue("My place", Show(entry, [](const ILeaderboard::Info& info) { return info.self.rank; }));
            metadata.LabelValue("Error?", Show(entry, [](const ILeaderboard::Info& info) { return info.error; }));
        });
        block.WithBackground([](IContainer& cached) {
            cached.Label("Best score cached:");
            cached.Separator();
        });
    }

    /// "---" until a load has ended well.
    template <class Getter>
    static std::function<std::string()> Show(Entry& entry, Getter getter) {
        // The getter is copied into the function, but the entry is held by reference and must
        // outlive the label. Calling Loaded here is what drives the polling, as no other code on
        // the page collects a finished task.
        return [&entry, getter] {
            const ILeaderboard::Info* info = entry.Loaded();
            if (!info) {
                return std::string(kNothing);
            }
            const auto value = getter(*info);
            // `value` is declared const, so its type is `const bool`; comparing with plain `bool`
            // would never match, and fmt would print "true" instead of "True". Other values go
            // through fmt, so a rank of 12 becomes "12".
            if constexpr (std::is_same_v<decltype(value), const bool>) {
                return std::string(value ? "True" : "False");
            } else {
                return fmt::format("{}", value);
            }
        };
    }

    static void ShowDebugLeaderboard(ILeaderboard& board, bool loadPrevious) {
        // Hands over the board's address, not a copy, so the board must live as long as the scene
        // uses it.
        Scenes::SwitchTo<OrvaneLeaderboardDebugSceneController>({.leaderboard = &board, .loadPrevious = loadPrevious});
    }

    /// Each entry stays where it is, because the widgets point to it.
    std::vector<std::unique_ptr<Entry>> m_leaderboards;
    std::shared_ptr<LeaderboardDebugContextLevelScore> m_levelContext =
        std::make_shared<LeaderboardDebugContextLevelScore>();
    std::shared_ptr<LeaderboardDebugContextStreak> m_streakContext = std::make_shared<LeaderboardDebugContextStreak>();
    std::shared_ptr<LeaderboardDebugContextWeekly> m_weeklyContext = std::make_shared<LeaderboardDebugContextWeekly>();
};

REGISTER_DEBUG_MENU(LeaderboardsDebugMenu);

}  // namespace
}  // namespace Tandwick
