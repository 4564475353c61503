/*
 * Plays a solution on a level, as a finger would. Advance carries out one phase of the current
 * touch at each step, and Perform says when that touch is over, so that the next can have its
 * turn. Touches run one after another in the solution's order, and one that falls due during
 * another starts late. StepsOfRest tells how many steps may pass without a call; during a touch
 * that is 1, since the phases are counted from the steps. A touch that finds nothing to act on is
 * counted as a miss, and the play goes on.
 */
#include "Hand.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

constexpr int kFinger = 0;
/// The finger keeps to this grid, so that a hint holds short numbers.
constexpr float kPlacesPerUnit = 8.0f;
// The finger goes down in phase 0, rests in phase 1 and lifts in phase 2.
constexpr int kTapSteps = 2;

/// How far a swipe is past its rope in each of its steps.
constexpr std::array kSwipeOffsets{-2.0f, -1.4f, -0.7f, 0.8f, 1.7f};
constexpr int kStepsBeforeCut = 3;
/// A swipe that stays this far from all else disturbs nothing.
constexpr float kAmpleClearance = 2.5f;

int StartOf(const TimedTouch& touch) {
    return touch.step - (touch.kind == TimedTouch::Kind::Cut ? kStepsBeforeCut : 0);
}

Vec2 PointAlong(std::span<const Vec2> points, float share) {
    // The share, from 0 to 1, is spread evenly over the stretches between points, whatever their
    // length: with 5 points, 0.625 gives place 2.5, halfway from the third to the fourth. At a
    // share of 1 there is no next point, hence the min below. There must be at least one point.
    const float place = share * static_cast<float>(points.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    return Lerp(points[from], points[std::min(from + 1, points.size() - 1)], place - static_cast<float>(from));
}

Ref<Rope> FindRope(SceneObject& named) {
    if (const Ref<Rope> rope = named.Get<Rope>()) {
        return rope;
    }
    // Next comes a rope that holds the object, and last those of its children, depth first; the
    // first one found is kept.
    Ref<Rope> rope = Rope::FindHolding(named);
    for (const Ref<SceneObject>& child : named.Children()) {
        rope = rope ? rope : FindRope(*child);
    }
    return rope;
}

/// What a swipe through the rope should keep away from: other ropes, and whatever would take the touch.
std::vector<Vec2> ObstaclesAround(const Rope& rope, const LevelInfo& level) {
    std::vector<Vec2> obstacles;
    for (const Rope& other : ObjectTracker::Get<Rope>()) {
        if (&other != &rope && !other.IsCut()) {
            for (const auto& link : other.links()) {
                obstacles.push_back(link->position);
            }
        }
    }
    for (const Ref<IInputListener>& listener : level.Object().GetAllInChildren<IInputListener>()) {
        obstacles.push_back(LevelSpace::PositionOf(listener.As<Component>()->Object()));
    }
    return obstacles;
}

float Clearance(Vec2 point, std::span<const Vec2> obstacles) {
    // Starting from the ample clearance caps the result, so that all places with room enough count
    // as equal and their nearness to the middle decides.
    float clearance = kAmpleClearance;
    for (const Vec2& obstacle : obstacles) {
        clearance = std::min(clearance, Distance(point, obstacle));
    }
    return clearance;
}

Vec2 MiddleOfLink(const Rope& rope, std::size_t link) {
    return (rope.links()[link]->position + rope.links()[link + 1]->position) * 0.5f;
}

}  // namespace

Hand::Hand(Solution solution, LevelInfo& level) : m_solution(std::move(solution)), m_level(level) {}

int Hand::StepsOfRest(int step) const {
    // A cut at step 100 leaves 7 steps of rest at step 90. A touch that is under way or overdue
    // gives 1, never 0 or less, and after the last touch there is no end to the rest.
    return m_next < m_solution.size() ? std::max(StartOf(m_solution[m_next]) - step, 1)
                                      : std::numeric_limits<int>::max();
}

void Hand::Advance(int step) {
    if (m_next == m_solution.size() || step < StartOf(m_solution[m_next])) {
        return;
    }
    // The start is the step at which the touch really begins, not the one planned, so a touch that
    // had to wait still goes through all its phases from 0.
    m_startStep = m_startStep.value_or(step);
    if (Perform(m_solution[m_next], step - *m_startStep)) {
        m_startStep.reset();
        ++m_next;
    }
}

bool Hand::Perform(const TimedTouch& touch, int phase) {
    switch (touch.kind) {
        case TimedTouch::Kind::Cut:
            return Cut(touch, phase);
        case TimedTouch::Kind::Tap:
            return Tap(touch, phase);
        case TimedTouch::Kind::Drag:
            return Drag(touch, phase);
        case TimedTouch::Kind::Gravity:
            // These two kinds act on the elements directly, without the finger, and are over
            // within one step.
            std::ranges::for_each(ObjectTracker::Get<GravitySwitcher>(), &GravitySwitcher::FlipGravity);
            return ObjectTracker::Exists<GravitySwitcher>() || Miss();
        case TimedTouch::Kind::Attractor:
            std::ranges::for_each(ObjectTracker::Get<ObjectsAttractor>(), &ObjectsAttractor::ToggleAttraction);
            return ObjectTracker::Exists<ObjectsAttractor>() || Miss();
    }
    return Miss();
}

bool Hand::Cut(const TimedTouch& touch, int phase) {
    if (phase == 0) {
        m_crossing = ChooseCrossing(touch.target);
    }
    // Without a crossing the touch ends in phase 0, before the finger is down, so there is nothing
    // to lift.
    if (!m_crossing) {
        return Miss();
    }
    auto& [rope, link, point, direction] = *m_crossing;
    // The rope may swing during the swipe, so the crossing follows its link until the rope is cut.
    // After that the last point stays, and the swipe runs on from there. The direction is kept
    // from phase 0.
    if (rope && !rope->IsCut() && link + 1 < rope->links().size()) {
        point = MiddleOfLink(*rope, link);
    }
    MoveTo(point + direction * kSwipeOffsets[phase], phase == 0);
    const bool isOver = phase + 1 == std::ssize(kSwipeOffsets);
    if (isOver) {
        Lift();
    }
    return isOver;
}

bool Hand::Tap(const TimedTouch& touch, int phase) {
    if (phase == kTapSteps) {
        Lift();
        return true;
    }
    if (phase == 0) {
        // A named object comes before the touch's own points, which serve if there is no name or
        // nothing bears it. It is looked up as the finger goes down, and the finger does not
        // follow it afterwards.
        const Ref<SceneObject> named = touch.target.empty() ? nullptr : m_level->Object().FindInChildren(touch.target);
        if (!named && touch.points.empty()) {
            return Miss();
        }
        MoveTo(named ? LevelSpace::PositionOf(*named) : touch.points.front(), true);
    }
    return false;
}

bool Hand::Drag(const TimedTouch& touch, int phase) {
    // A drag of 20 steps moves in phases 0 to 20, so that it reaches its last point, and lifts in
    // phase 21.
    if (phase > touch.duration) {
        Lift();
        return true;
    }
    MoveTo(PointAlong(touch.points, static_cast<float>(phase) / static_cast<float>(touch.duration)), phase == 0);
    return false;
}

bool Hand::Miss() {
    ++m_misses;
    return true;
}

std::optional<Hand::Crossing> Hand::ChooseCrossing(const std::string& target) const {
    const Ref<SceneObject> named = m_level->Object().FindInChildren(target);
    const Ref<Rope> rope = named ? FindRope(*named) : nullptr;
    if (!rope || rope->IsCut()) {
        return std::nullopt;
    }
    // The clearest place, and of equally clear ones the nearest to the middle, where a player would swipe.
    const std::vector<Vec2> obstacles = ObstaclesAround(*rope, *m_level);
    const auto links = rope->links();
    std::optional<Crossing> best;
    std::pair<float, int> bestMerit;
    for (std::size_t link = 0; link + 1 < links.size(); ++link) {
        const Vec2 point = MiddleOfLink(*rope, link);
        const Vec2 across = Perpendicular(Normalized(links[link + 1]->position - links[link]->position));
        for (const Vec2& direction : {across, -across}) {
            // A swipe is as clear as the worse of its two ends. The second number is twice the
            // distance from the rope's middle, negated so that nearer is greater, and doubled to
            // stay whole: of 4 points, link 1 gives 0 and links 0 and 2 give -2.
            const std::pair merit(std::min(Clearance(point + direction * kSwipeOffsets.front(), obstacles),
                                           Clearance(point + direction * kSwipeOffsets.back(), obstacles)),
                                  -std::abs(static_cast<int>(2 * link + 2) - static_cast<int>(links.size())));
            // Pairs compare by clearance first. On a full tie the earlier link and direction stay,
            // so the same rope gives the same swipe each time.
            if (direction != Vec2(0) && (!best || merit > bestMerit)) {
                best = {rope, link, point, direction};
                bestMerit = merit;
            }
        }
    }
    return best;
}

void Hand::MoveTo(Vec2 point, bool isFirst) {
    // The grid is applied in level units, before the conversion: 1.3 becomes 10 eighths, or 1.25.
    // The screen position is kept because Lift must let go where the finger last was.
    m_screenPosition = LocalToScreen(m_level->Object(), glm::round(point * kPlacesPerUnit) / kPlacesPerUnit);
    (isFirst ? Input::PushPointerDown : Input::PushPointerMove)(kFinger, m_screenPosition);
}

void Hand::Lift() const {
    Input::PushPointerUp(kFinger, m_screenPosition);
}

}  // namespace Tandwick
