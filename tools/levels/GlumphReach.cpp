#include "GlumphReach.h"

#include <cstring>
#include <numeric>

#include "DailyRules.h"
#include "Engine/Geometry/Collider.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderTarget.h"
#include "ForkedCopy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"

namespace Tandwick {
namespace {

/// Of the picture that he is measured in: half its side in units, and its pixels to a unit.
constexpr float kHalfView = 6.0f;
constexpr int kPixelsPerUnit = 40;
/// A pixel this opaque is part of him; his soft shadow is fainter.
constexpr float kOpaque = 0.5f;
/// The side of the cells that his points are sorted into, and how far beyond a toffee's square its cells reach, which
/// keeps any rounding of the cells' edges on the side of comparing too many points.
constexpr float kCellSide = 0.125f;
constexpr float kCellSlack = 0.01f;
/// What his picture has besides him.
constexpr std::array kNotHim{"Seat", "AccessoryBack", "AccessoryMiddle", "AccessoryFront"};

/// So tall, from his feelers to his feet, he stands out among the elements of the page.
constexpr float kStarsHeight = 5.5f;

constexpr std::array kShifts{-4, -2, 2, 4};
/// How soon after it meets him a toffee is to be eaten: the time in which it could still slide into his mouth.
constexpr int kStepsToEat = 20;
constexpr int kPatience = 2 * 60;

/// The points of his picture that are drawn opaque, in level units from his position, as the bytes of their floats.
std::string DrawnPoints(Stage& stage) {
    // The level that was played last stays in sight until the next one opens.
    const Ref<LevelInfo> lastLevel = ObjectTracker::GetAny<LevelInfo>();
    if (lastLevel) {
        lastLevel->Object().SetActive(false);
    }
    SceneObject& holder = SceneObject::Create("Outline");
    SceneObject& glumph = Template<>("Glumph/World").Instantiate(holder);
    for (const char* part : kNotHim) {
        if (const Ref<SceneObject> found = glumph.Find(part)) {
            found->SetActive(false);
        }
    }
    SceneObject& eye = SceneObject::Create("Eye", holder);
    eye.SetLocalPosition(Vec3(0.0f, 0.0f, -10.0f));
    Camera& camera = eye.Add<Camera>();
    camera.SetEnabled(false);
    camera.orthographicSize = kHalfView;
    camera.background = Color::Clear();
    const int side = static_cast<int>(2.0f * kHalfView) * kPixelsPerUnit;
    camera.target = std::make_shared<RenderTarget>(side, side);
    stage.RunFrame(0.0f);
    camera.Render();
    const Bitmap picture = camera.target->ReadPixels();
    holder.Destroy();
    if (lastLevel) {
        lastLevel->Object().SetActive(true);
    }
    std::vector<float> coordinates;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (picture.GetPixel(x, y).a >= kOpaque) {
                const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(kPixelsPerUnit) - kHalfView;
                coordinates.insert(coordinates.end(), {point.x, point.y});
            }
        }
    }
    return {reinterpret_cast<const char*>(coordinates.data()), coordinates.size() * sizeof(float)};
}

}  // namespace

GlumphOutline GlumphOutline::Measure(Stage& stage) {
    // A picture wakes the renderer, with its threads and its memory, which nothing else that the stage does needs.
    const std::string drawn = InForkedCopy([&] { return DrawnPoints(stage); });
    std::vector<float> coordinates(drawn.size() / sizeof(float));
    std::memcpy(coordinates.data(), drawn.data(), coordinates.size() * sizeof(float));

    GlumphOutline outline;
    for (std::size_t each = 0; each + 1 < coordinates.size(); each += 2) {
        const Vec2 point(coordinates[each], coordinates[each + 1]);
        outline.m_bounds = outline.m_points.empty() ? Rect{point, point} : outline.m_bounds.Including(point);
        outline.m_points.push_back(point);
        outline.m_reach = std::max(outline.m_reach, glm::length(point));
    }
    if (outline.m_points.empty()) {
        throw DataError("Glumph/World draws nothing");
    }
    outline.Index();
    return outline;
}

void CheckGlumphLook(const GlumphOutline& outline) {
    const float reach = Template<Glumph>("Elements/Glumph")->collectRadius();
    const float toffeeRadius = Template<>("Elements/Candy")->Get<CircleCollider>()->radius;
    if (outline.Reach() > reach + toffeeRadius) {
        const Rect drawn = outline.Bounds();
        throw DataError(
            fmt::format("Glumph is drawn {:.2f} from his mouth, from {:.2f} {:.2f} to {:.2f} {:.2f}, but a "
                        "toffee that touches him there is eaten only within {:.2f}",
                        outline.Reach(), drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y, reach + toffeeRadius));
    }
    if (outline.Bounds().Height() < kStarsHeight) {
        throw DataError(
            fmt::format("Glumph is drawn {:.1f} units tall: at less than {} he is lost among the "
                        "elements of the page",
                        outline.Bounds().Height(), kStarsHeight));
    }
}

Vec2i GlumphOutline::CellOf(Vec2 point) const {
    return glm::clamp(Vec2i(glm::floor((point - m_bounds.min) / kCellSide)), Vec2i(-1), m_cells);
}

void GlumphOutline::Index() {
    m_cells = Vec2i(glm::floor(m_bounds.Size() / kCellSide)) + 1;
    // Each point's cell is found once, and not again at every comparison of the sort.
    struct InCell {
        std::size_t cell;
        Vec2 point;
    };
    std::vector<InCell> sorted;
    sorted.reserve(m_points.size());
    for (const Vec2& point : m_points) {
        const Vec2i cell = CellOf(point);
        sorted.push_back({static_cast<std::size_t>(cell.y * m_cells.x + cell.x), point});
    }
    std::ranges::stable_sort(sorted, {}, &InCell::cell);
    m_cellStarts.assign(static_cast<std::size_t>(m_cells.x * m_cells.y) + 1, 0);
    for (std::size_t each = 0; each < sorted.size(); ++each) {
        m_points[each] = sorted[each].point;
        ++m_cellStarts[sorted[each].cell + 1];
    }
    std::partial_sum(m_cellStarts.begin(), m_cellStarts.end(), m_cellStarts.begin());
}

bool GlumphOutline::Meets(Vec2 offset, float toffeeRadius) const {
    if (glm::length(offset) > m_reach + toffeeRadius) {
        return false;
    }
    // A point outside the toffee's square is further from its middle than its radius. A row's cells lie together.
    const Vec2i from = glm::max(CellOf(offset - toffeeRadius - kCellSlack), Vec2i(0));
    const Vec2i to = glm::min(CellOf(offset + toffeeRadius + kCellSlack), m_cells - 1);
    const auto pointsFrom = [&](int row, int column) {
        return m_points.begin() +
               static_cast<std::ptrdiff_t>(m_cellStarts[static_cast<std::size_t>(row * m_cells.x + column)]);
    };
    for (int row = from.y; row <= to.y && from.x <= to.x; ++row) {
        const auto first = pointsFrom(row, from.x);
        const auto last = pointsFrom(row, to.x + 1);
        if (std::any_of(first, last, [&](Vec2 point) { return Distance(point, offset) <= toffeeRadius; })) {
            return true;
        }
    }
    return false;
}

bool GlumphWatch::Follows(int shift) {
    return shift == 0 || std::ranges::count(kShifts, shift) > 0;
}

Stage::Watcher GlumphWatch::Follow() {
    m_firstMeeting.reset();
    return [this](const Play& sofar) {
        if (sofar.IsWon() || m_firstMeeting) {
            return true;
        }
        for (const Glumph& glumph : ObjectTracker::Get<Glumph>()) {
            for (const Candy& candy : ObjectTracker::Get<Candy>()) {
                const Ref<CircleCollider> body = candy.Object().Get<CircleCollider>();
                const Vec2 offset = candy.materialPoint().position - glumph.Object().LocalPosition2D();
                if (body && m_outline->Meets(offset, body->radius)) {
                    m_firstMeeting = sofar.steps;
                    m_where = candy.materialPoint().position;
                }
            }
        }
        return true;
    };
}

void GlumphWatch::Judge(const Play& play, const Solution& played) const {
    if (m_firstMeeting && (!play.IsWon() || play.steps - *m_firstMeeting > kStepsToEat)) {
        throw DataError(
            fmt::format("playing \"{}\", the toffee meets Glumph at step {} at {:.2f} {:.2f} and is not eaten",
                        ToString(played), *m_firstMeeting, m_where.x, m_where.y));
    }
}

void CheckGlumphReach(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                      const GlumphOutline& outline) {
    std::vector<Solution> plays{solution};
    for (std::size_t touch = 0; touch < solution.size(); ++touch) {
        for (const int shift : kShifts) {
            plays.push_back(Shifted(solution, touch, shift, false));
        }
    }
    GlumphWatch watch(outline);
    for (const Solution& played : plays) {
        const Play play = stage.Try(level, played, level->hint.recordLength + kPatience, watch.Follow());
        watch.Judge(play, played);
    }
}

}  // namespace Tandwick
