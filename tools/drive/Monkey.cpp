#include "Driver.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "ScreenView.h"

namespace Tandwick {
namespace {

/// Plays at random, and fails when the game throws or it finds no way off a screen.
class Monkey {
public:
    Monkey(Driver& driver, int seed) : m_driver(driver), m_random(seed) {}

    void Play(double seconds) {
        while (m_played < seconds) {
            const double start = Time::UnscaledNow();
            Act();
            m_driver.RunSeconds(m_random.Range(0.05f, 0.7f));
            m_played += std::max(Time::UnscaledNow() - start, 0.05);
            WatchForDeadEnd();
            if (Application::IsQuitRequested()) {
                m_driver.Quit();
            }
        }
    }

private:
    static constexpr double kLongestStaySeconds = 300.0;

    void Act() {
        const int roll = m_random.Range(0, 200);
        if (roll < 110) {
            TapSomething();
        } else if (roll < 125) {
            m_driver.Tap(AnyPoint());
        } else if (roll < 180) {
            const Vec2 from = AnyPoint();
            const Vec2 to = AnyPoint();
            m_driver.Swipe(from, to, m_random.Range(0.05f, 0.5f));
        } else if (roll < 194) {
            Input::PushBack();
        } else {
            LeaveFor(roll < 198 ? std::chrono::hours(0) : std::chrono::hours(m_random.Range(12, 60)));
        }
    }

    void TapSomething() {
        const std::vector<Tappable> tappables = EventSystem::Get().Tappables();
        if (!tappables.empty()) {
            const Tappable& chosen = tappables[m_random.Range(0, static_cast<int>(tappables.size()))];
            Log::Info("[Monkey] tap {}", chosen.object->Path());
            m_driver.Tap(chosen.point);
        }
    }

    void LeaveFor(std::chrono::hours absence) {
        Log::Info("[Monkey] away for {} h", absence.count());
        Application::SetPaused(true);
        m_driver.SetDate(m_driver.Clocks().Wall() + absence);
        Application::SetPaused(false);
    }

    void WatchForDeadEnd() {
        const ObjectId scene = SceneManager::Get().OpenScenes().back()->Id();
        if (std::exchange(m_scene, scene) != scene) {
            m_arrival = m_played;
        } else if (m_played - m_arrival > kLongestStaySeconds) {
            throw CommandError(fmt::format("found no way off this screen: {}", ScreenView::Dump()));
        }
    }

    Vec2 AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Size(); }

    Driver& m_driver;
    RandomGenerator m_random;
    double m_played = 0.0;
    ObjectId m_scene;
    double m_arrival = 0.0;
};

void RunMonkey(Driver& driver, Arguments& arguments) {
    const int seed = arguments.Integer();
    driver.Launch();
    Monkey(driver, seed).Play(arguments.Number());
}

const Command kMonkey("monkey", RunMonkey);

}  // namespace
}  // namespace Tandwick
