#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/GameOptions.h"
#include "Game/Orvane/GameProgressEncoding.h"
#include "Game/Startup/Preloading.h"
#include "Modules/Storage/IStorage.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

/// One launch of the game, as far as its storage and the cloud slot of its player. Each save adds a level, so their
/// number tells which save was read. A save has finished once the worker thread has written the local record and the
/// slot, in that order.
class Launch {
public:
    explicit Launch(const std::filesystem::path& folder) : m_runtime({.dataFolder = folder}) {
        Preloading::RegisterFoundation();
        Finish(Orvane::EmbeddedPlatform::Get().RequestPlayerAccess());
        // A device may change only a revision of the slot that it has read.
        m_cloudCount = ReadCloudCount();
    }

    int SaveCount() const { return static_cast<int>(Progress().levels.size()); }

    /// The levels of the slot's copy as the launch found it or the last save wrote it, or -1 when it could not be read.
    int CloudSaveCount() const { return m_cloudCount; }

    /// Says whether the slot took the copy.
    bool SaveOnceMore() {
        Progress().GetPracticeLevelProgress(SaveCount());
        Services::Get<IStorage>().Commit<AllPlayersProgress>();
        // As the cloud save makes it, from the pieces of the record's stored text.
        auto& everyone = Services::Get<IStorage>().GetRef<AllPlayersProgress>();
        Bytes blob = GameProgressEncoding::Encode(*everyone.StoredTextOf("1"), m_compressor, "1");
        const auto reply = Finish(Orvane::EmbeddedPlatform::Get().WritePlayerBlob("main_save", std::move(blob)));
        Services::Get<IStorage>().WaitForCommits();
        const bool isWritten = !reply.error && reply.data && !reply.data->conflict;
        if (isWritten) {
            m_cloudCount = SaveCount();
        }
        return isWritten;
    }

    std::vector<std::string> errors;

private:
    static GameProgress& Progress() {
        return Services::Get<IStorage>().GetRef<AllPlayersProgress>().AllProgress()["1"];
    }

    int ReadCloudCount() {
        const auto reply = Finish(Orvane::EmbeddedPlatform::Get().ReadPlayerBlob("main_save"));
        if (!reply.data || !reply.data->blob) {
            return reply.data ? 0 : -1;
        }
        const std::optional<GameProgress> copy = GameProgressEncoding::Decode(*reply.data->blob);
        return copy ? static_cast<int>(copy->levels.size()) : -1;
    }

    template <class T>
    T Finish(Task<T> task) {
        while (!task.IsDone()) {
            m_runtime.Frame(1.0f / 60.0f);
        }
        return task.Result();
    }

    Subscription m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Runtime m_runtime;
    PieceGzip m_compressor;
    int m_cloudCount = -1;
};

/// Has another process save without end, kills it, and gives the last save that it saw finish.
int SaveUntilKilled(const std::filesystem::path& folder, int microseconds) {
    int reports[2];
    EXPECT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
        for (Launch game(folder);; game.SaveOnceMore()) {
            const int saved = std::min(game.SaveCount(), game.CloudSaveCount());
            if (write(reports[1], &saved, sizeof saved) < 0) {
                _exit(EXIT_FAILURE);
            }
        }
    }
    close(reports[1]);
    int saved = -1;
    for (bool isFirst = true; read(reports[0], &saved, sizeof saved) > 0; isFirst = false) {
        if (isFirst) {
            usleep(microseconds);
            kill(child, SIGKILL);
        }
    }
    close(reports[0]);
    waitpid(child, nullptr, 0);
    return saved;
}

TEST(InterruptedSaveTest, AKilledGameComesBackWithItsLastCommitOrALaterOne) {
    const TemporaryFolder folder;
    RandomGenerator random(7);
    int saved = 0;
    for (int kills = 0; kills < 200; ++kills) {
        saved = SaveUntilKilled(folder.Path(), random.Range(0, 15'000));
        Launch game(folder.Path());
        ASSERT_GE(game.SaveCount(), saved);
        ASSERT_GE(game.CloudSaveCount(), saved);
        ASSERT_THAT(game.errors, testing::IsEmpty());
    }
    EXPECT_GT(saved, 0);
}

/// While it lives, no file of the process may grow, which writes meet as they would a full disk.
class NoRoom {
public:
    NoRoom() {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit none{0, m_usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }
    NoRoom(const NoRoom&) = delete;
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &m_usual); }

private:
    rlimit m_usual{};
};

TEST(InterruptedSaveTest, AFullDiskIsLoggedAndKeepsTheOldSave) {
    const TemporaryFolder folder;
    {
        Launch game(folder.Path());
        EXPECT_TRUE(game.SaveOnceMore());
        {
            const NoRoom full;
            EXPECT_FALSE(game.SaveOnceMore());
        }
        EXPECT_THAT(game.errors, testing::SizeIs(1));

        // What is on the disk now, since a later save may yet succeed.
        std::filesystem::create_directory(folder.Path() / "then");
        std::filesystem::copy(folder.Path(), folder.Path() / "then");
    }
    Launch game(folder.Path() / "then");
    EXPECT_EQ(game.SaveCount(), 1);
    EXPECT_EQ(game.CloudSaveCount(), 1);
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

// A win that meets a full disk stays in memory, the player is told, and the first save once there is room, a commit
// of any record or the pause, stores it.
TEST(InterruptedSaveTest, AWinOnAFullDiskIsStoredByTheFirstSaveOnceThereIsRoom) {
    for (const bool byPause : {false, true}) {
        SCOPED_TRACE(byPause ? "the pause" : "a commit of another record");
        const TemporaryFolder folder;
        {
            Launch game(folder.Path());
            game.SaveOnceMore();
            std::vector<bool> told;
            const Subscription telling =
                Preferences::OnSavesFailChanged().Connect([&](bool fail) { told.push_back(fail); });
            {
                const NoRoom full;
                game.SaveOnceMore();
                Services::Get<IStorage>().Commit(Services::Get<IStorage>().GetRef<AllGameOptions>());
                Services::Get<IStorage>().WaitForCommits();
            }
            EXPECT_TRUE(Preferences::SavesFail());
            if (byPause) {
                Application::SetPaused(true);
            } else {
                Services::Get<IStorage>().GetRef<AllGameOptions>().GetGameOptions("1").hapticsDisabled = true;
                Services::Get<IStorage>().Commit<AllGameOptions>();
            }
            Services::Get<IStorage>().WaitForCommits();
            EXPECT_FALSE(Preferences::SavesFail());
            EXPECT_EQ(told, (std::vector{true, false}));
            std::filesystem::create_directory(folder.Path() / "then");
            std::filesystem::copy(folder.Path(), folder.Path() / "then");
        }
        const Launch game(folder.Path() / "then");
        EXPECT_EQ(game.SaveCount(), 2);
    }
}

}  // namespace
}  // namespace Tandwick
