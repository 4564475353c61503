/*
 * Plays the game with random taps, swipes, absences, outages and changes of player, to find
 * exceptions and screens without a way out. Each turn acts, lets a random stretch of time pass,
 * and then ends an outage that is due, looks for a dead end and follows a quit the game asked for.
 * The turns share one count of seconds played, against which the outage's end and the arrival on a
 * screen are measured. Failures leave as exceptions, either from the driver's frames or from the
 * check for a dead end.
 */
#include <array>
#include <optional>

#include "Driver.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/EnumNames.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Platform/Orvane/Reply.h"
#include "Platform/ServiceConditions.h"
#include "ScreenView.h"

namespace Tandwick {
namespace {

/// Plays at random, and fails when the game throws or it finds no way off a screen. Now and then the connection drops
/// for a while, and another of the machine's players takes over.
class Monkey {
public:
    // The choices here all come from this one generator, so adding, dropping or reordering a draw
    // changes what a known seed plays.
    Monkey(Driver& driver, int seed) : m_driver(driver), m_random(seed) {}

    void Play(double seconds) {
        while (m_played < seconds) {
            const double start = Time::UnscaledNow();
            Act();
            m_driver.RunSeconds(m_random.Range(0.05f, 0.7f));
            // At least 0.05 s counts for each turn, so the loop ends even if the unscaled clock
            // stands still. The start is taken before Act, so the frames of a tap or a swipe count
            // as well.
            m_played += std::max(Time::UnscaledNow() - start, 0.05);
            EndOutageInTime();
            WatchForDeadEnd();
            if (Application::IsQuitRequested()) {
                m_driver.Quit();
            }
        }
    }

private:
    static constexpr double kLongestStaySeconds = 300.0;
    static constexpr float kShortestOutageSeconds = 5.0f;
    static constexpr float kLongestOutageSeconds = 120.0f;

    void Act() {
        // The upper bound is exclusive, so of 200 rolls 110 tap an object, 15 tap any point, 55
        // swipe, 10 go back, 4 leave, 4 start an outage and 2 switch the player.
        const int roll = m_random.Range(0, 200);
        if (roll < 110) {
            TapSomething();
        } else if (roll < 125) {
            m_driver.Tap(AnyPoint());
        } else if (roll < 180) {
            const Vec2 from = AnyPoint();
            const Vec2 to = AnyPoint();
            m_driver.Swipe(from, to, m_random.Range(0.05f, 0.5f));
        } else if (roll < 190) {
            Input::PushBack();
        } else if (roll < 194) {
            // Rolls 190 to 192 only pause and resume; 193 stays away for 12 to 59 hours.
            LeaveFor(roll < 193 ? std::chrono::hours(0) : std::chrono::hours(m_random.Range(12, 60)));
        } else if (roll < 198) {
            StartOutage();
        } else {
            SwitchPlayer();
        }
    }

    /// Takes every service away, or one of them, for a while.
    void StartOutage() {
        static constexpr auto kServices = Enumerators<PlatformService>();
        // 0 stands for all services and 1 to the size for a single one, hence the + 1. With four
        // services a choice of 4 picks index 3, and the test for 0 comes first, so the index never
        // becomes -1.
        const int choice = m_random.Range(0, static_cast<int>(kServices.size()) + 1);
        for (const auto& [name, service] : kServices) {
            if (choice == 0 || service == kServices[choice - 1].second) {
                ServiceConditions::Get().Fail(service, Orvane::ErrorCode::kNetwork);
            }
        }
        const float seconds = m_random.Range(kShortestOutageSeconds, kLongestOutageSeconds);
        // Outages may overlap, and the later end wins: with one lasting until 100 s, another at 60
        // s for 20 s still ends at 100 s.
        m_outageEnd = std::max(m_outageEnd.value_or(0.0), m_played + static_cast<double>(seconds));
        Log::Info("[Monkey] {} for {:.0f} s", choice == 0 ? "offline" : "one service down", seconds);
    }

    void EndOutageInTime() {
        if (m_outageEnd && m_played >= *m_outageEnd) {
            // Which services failed is not recorded, so all are restored together.
            for (const auto& [name, service] : Enumerators<PlatformService>()) {
                ServiceConditions::Get().Restore(service);
            }
            m_outageEnd.reset();
            Log::Info("[Monkey] back online");
        }
    }

    /// Hands the game to one of a few players of this machine, or to nobody.
    void SwitchPlayer() {
        static constexpr std::array kHandles{"", "Pipkin", "Marlow", "Quenby"};
        const std::string_view handle = kHandles[m_random.Range(0, static_cast<int>(kHandles.size()))];
        auto& platform = Orvane::EmbeddedPlatform::Get();
        std::string playerId;
        if (!handle.empty()) {
            // A player made in an earlier turn is found again, so switching back returns to the
            // same profile.
            const std::optional<Orvane::Profile> known = platform.profiles().FindByHandle(handle);
            playerId = (known ? *known : platform.profiles().Add(handle, Orvane::ProfileStore::Kind::Local)).playerId;
        }
        Log::Info("[Monkey] switch to {}", handle.empty() ? "nobody" : handle);
        platform.SwitchPlayer(std::move(playerId));
    }

    void TapSomething() {
        const std::vector<Tappable> tappables = EventSystem::Get().Tappables();
        // With nothing to tap the turn is only a wait.
        if (!tappables.empty()) {
            const Tappable& chosen = tappables[m_random.Range(0, static_cast<int>(tappables.size()))];
            // Logged before the tap, which may destroy the object whose path is read, and so that
            // the log names the tap that led to a failure.
            Log::Info("[Monkey] tap {}", chosen.object->Path());
            m_driver.Tap(chosen.point);
        }
    }

    void LeaveFor(std::chrono::hours absence) {
        Log::Info("[Monkey] away for {} h", absence.count());
        // The date changes while the game is paused, so it meets the new time on resuming. With
        // zero hours the date is not later than now, and SetDate advances nothing.
        Application::SetPaused(true);
        m_driver.SetDate(m_driver.Clocks().Wall() + absence);
        Application::SetPaused(false);
    }

    /// A screen may well wait for the connection, so the time on it counts from the end of an outage.
    void WatchForDeadEnd() {
        const ObjectId scene = SceneManager::Get().OpenScenes().back()->Id();
        // The exchange comes first so that m_scene is kept up to date during an outage too. On a
        // screen reached at 40 s with no outage, the throw comes once more than 340 s are played.
        if (std::exchange(m_scene, scene) != scene || m_outageEnd) {
            m_arrival = m_played;
        } else if (m_played - m_arrival > kLongestStaySeconds) {
            throw CommandError(fmt::format("found no way off this screen: {}", ScreenView::Dump()));
        }
    }

    // Braces evaluate from left to right, so x is always drawn before y and a seed gives the same
    // points.
    Vec2 AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Size(); }

    Driver& m_driver;
    RandomGenerator m_random;
    double m_played = 0.0;
    ObjectId m_scene;
    double m_arrival = 0.0;
    std::optional<double> m_outageEnd;
};

void RunMonkey(Driver& driver, Arguments& arguments) {
    const int seed = arguments.Integer();
    // The first act may look for scenes and objects before any frame has run, so the game must be
    // started here.
    driver.Launch();
    Monkey(driver, seed).Play(arguments.Number());
}

const Command kMonkey("monkey", RunMonkey);

}  // namespace
}  // namespace Tandwick
