#include "Sheet.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Text/WorldText.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeOperations.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"
#include "Game/Scenes/Gameplay/Utils/BezierPath.h"
#include "LevelFile.h"
#include "Modules/EditorGoodies/Comment.h"
#include "Stage.h"

namespace Tandwick {
namespace {

/// The view of the template's camera, around a level of the usual size.
constexpr Vec2 kView{22.0f, 40.0f};
constexpr Vec2 kUsualSize{20.0f, 36.0f};
/// No candy flies this far in a step: it was carried, and its line breaks.
constexpr float kJump = 3.0f;
/// For ropes to be built, and whatever fades in to show.
constexpr int kSettlingSteps = 3;
/// Samples of a rope's laid-out curve for each of its links.
constexpr int kRopeSamples = 5;
/// A rope that starts this much stretched, or more, is drawn wholly red.
constexpr float kReddestStretch = 2.0f;
constexpr Color kCuttableRope = Color::Rgb(0x00ff00);
constexpr Color kUncuttableRope = Color::Rgb(0xff00ff);
constexpr Color kTautRope = Color::Rgb(0xff0000);

void DrawPath(SceneObject& card, std::span<const Vec2> path) {
    const LineRenderer& model = *card.Find("Path")->Get<LineRenderer>();
    Ref<LineRenderer> line;
    for (std::size_t step = 0; step < path.size(); ++step) {
        if (step == 0 || Distance(path[step], path[step - 1]) > kJump) {
            line = Instantiate(model, card);
        }
        line->points.emplace_back(path[step], 0.0f);
    }
}

void DrawTouches(SceneObject& card, const HintLevelRecord& hint) {
    const LineRenderer& model = *card.Find("Touch")->Get<LineRenderer>();
    std::map<int, Ref<LineRenderer>> lines;
    for (const HintLevelRecord::InputEvent& event : hint.inputEvents) {
        Ref<LineRenderer>& line = lines[event.pointerId];
        if (!line || event.eventType == InputEventType::TouchDown) {
            line = Instantiate(model, card);
            // So that a tap has a length to draw.
            line->points.emplace_back(event.position - Vec2(model.width * 0.5f, 0.0f), 0.0f);
        }
        line->points.emplace_back(event.position, 0.0f);
    }
}

/// Pins each note that the level's author left on an object beside that object.
void DrawNotes(SceneObject& card, const SceneObject& level) {
    const SceneObject& model = *card.Find("Note");
    for (const Ref<Comment>& comment : level.GetAllInChildren<Comment>(true)) {
        SceneObject& note = Instantiate(model, card);
        note.SetActive(true);
        note.SetLocalPosition(comment->Object().Position() + model.LocalPosition());
        note.GetInChildren<WorldText>()->text = comment->text();
    }
}

Ref<LineRenderer> AddLine(SceneObject& card, std::string_view model, std::vector<Vec2> points) {
    Ref<LineRenderer> line = Instantiate(*card.Find(model)->Get<LineRenderer>(), card);
    for (const Vec2& point : points) {
        line->points.emplace_back(point, 0.0f);
    }
    return line;
}

/// Where each rope is laid out before the first step, as dots that redden the tauter it starts.
void DrawRopeLayouts(SceneObject& card) {
    // A dot is a stroke as long as it is wide, with round caps.
    const Vec2 half(card.Find("RopeDot")->Get<LineRenderer>()->width * 0.25f, 0.0f);
    for (const Rope& rope : ObjectTracker::Get<Rope>()) {
        const RopeOperations::Layout layout = RopeOperations::InitialRopePoints(
            rope.StartPoint(), rope.EndPoint(), rope.LinkSize(), rope.CustomRopeLength());
        std::vector<Vec2> samples;
        BezierPath::CalculateNoAlloc(layout.points, samples, kRopeSamples);
        const Color loose = rope.IsCuttable() ? kCuttableRope : kUncuttableRope;
        const float tautness = std::clamp((layout.stretch - 1.0f) / (kReddestStretch - 1.0f), 0.0f, 1.0f);
        for (const Vec2& sample : samples) {
            AddLine(card, "RopeDot", {sample - half, sample + half})->SetColor(Lerp(loose, kTautRope, tautness));
        }
    }
}

}  // namespace

Bitmap DrawLevel(Stage& stage, const std::string& name, int width) {
    const Template<LevelInfo> level = stage.Load(LevelFile::Read(name).text, name);
    const Play play = level->hint.IsPlayable() ? stage.Replay(level) : Play{};

    SceneObject& levelObject = stage.Open(level).Object();
    SceneObject& root = *levelObject.Parent();
    SceneObject& card = Template<>("Gameplay/SheetCard").Instantiate(root);
    const Vec2 growth = level->size / kUsualSize;
    card.Find("Frame")->SetLocalScale(std::max(growth.x, growth.y));
    card.GetInChildren<WorldText>()->text = name;
    DrawPath(card, play.path);
    DrawTouches(card, level->hint);
    DrawNotes(card, levelObject);
    for (int step = 0; step < kSettlingSteps; ++step) {
        stage.RunFrame(PHYSICS_STEP_DELTA);
        if (step == 0) {
            DrawRopeLayouts(card);
        }
    }

    Camera& camera = *card.GetInChildren<Camera>();
    camera.orthographicSize = kView.y * 0.5f * std::max(growth.x, growth.y);
    camera.target = std::make_shared<RenderTarget>(width, RoundToInt(static_cast<float>(width) * kView.y / kView.x));
    camera.Render();
    return camera.target->ReadPixels();
}

Bitmap JoinPictures(std::span<const Bitmap> pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const int rows = (count + columns - 1) / columns;
    const int width = pictures.front().width;
    const int height = pictures.front().height;

    Bitmap sheet(std::min(columns, count) * width, rows * height, pictures.front().GetPixel(0, 0));
    for (int index = 0; index < count; ++index) {
        const Vec2i corner(index % columns * width, (rows - 1 - index / columns) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                sheet.SetPixel(corner.x + x, corner.y + y, pictures[index].GetPixel(x, y));
            }
        }
    }
    return sheet;
}

}  // namespace Tandwick
