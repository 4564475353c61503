/*
 * Inverts gravity in every constraint system and falling doodle, then turns the notepad, cameras
 * and Glumph to match, as the flags ask. The player's flip and the hint's flip come in by separate
 * methods and meet in Flip, where the new direction of gravity picks each pose. Cameras are moved
 * relative to the positions recorded in OnStart.
 */
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Shared/Notepad/FallingDoodle.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(GravitySwitcher);

constexpr float kFlippedAngle = -180.0f;

/// Says whether gravity now points up.
bool InvertGravity() {
    bool flipped = false;
    for (ConstraintSystem& system : ObjectTracker::Get<ConstraintSystem>()) {
        // Read before the sign changes: gravity of (0, -10) gives true here and then becomes (0,
        // 10). With several systems the last one decides, and with none the answer stays false.
        flipped = system.gravity().y < 0.0f;
        system.SetGravity(system.gravity() * Vec2(1, -1));
    }
    for (FallingDoodle& doodle : ObjectTracker::Get<FallingDoodle>()) {
        // Takes the sign from the result instead of negating, so that doodles agree with the
        // systems whatever their sign was. The strength stays, and any sideways part is dropped.
        doodle.gravity = {0.0f, std::copysign(doodle.gravity.y, flipped ? 1.0f : -1.0f)};
    }
    return flipped;
}

std::vector<Ref<SceneObject>> LevelCameras() {
    std::vector<Ref<SceneObject>> cameras;
    for (const CameraLogicNotepadScaling& logic : ObjectTracker::Get<CameraLogicNotepadScaling>()) {
        cameras.push_back(logic.mainCamera()->Object());
        cameras.push_back(logic.farAwayCamera()->Object());
    }
    return cameras;
}

}  // namespace

void GravitySwitcher::OnCreate() {
    ObjectTracker::Track(*this);
}

void GravitySwitcher::OnStart() {
    for (const Ref<SceneObject>& camera : LevelCameras()) {
        // Moves are worked out from this record and not from where a camera is, so a flip in the
        // middle of a move adds no drift.
        m_cameraOriginalPosition[camera] = camera->LocalPosition();
    }
}

void GravitySwitcher::FlipGravity() {
    // Refused before the journal is written, so a stray press leaves no entry in it.
    if (m_isReplayed) {
        Log::Error("[Hints] Shouldn't be possible to click on gravity button during replay!");
        return;
    }
    SimulationController::Note(PlayJournal::GravitySwitched{});
    Flip();
}

void GravitySwitcher::FlipGravityHint() {
    EventBus::Post(OnHintGravitySwitched{});
    Flip();
}

void GravitySwitcher::Flip() {
    const bool flipped = InvertGravity();
    if (m_flipNotepad) {
        for (const NotepadEnvironment& environment : ObjectTracker::Get<NotepadEnvironment>()) {
            TurnOver(environment.notepadObject(), flipped);
        }
    }
    if (m_flipCameras) {
        for (const Ref<SceneObject>& camera : LevelCameras()) {
            MoveCamera(camera, flipped);
        }
    }
    if (m_flipGlumph) {
        for (const Glumph& glumph : ObjectTracker::Get<Glumph>()) {
            TurnOver(glumph.Object(), flipped);
        }
    }
    (flipped ? m_gravityOnEffect : m_gravityOffEffect)->Play();
}

void GravitySwitcher::TurnOver(Ref<SceneObject> object, bool flipped) const {
    // Ends a turn still under way, so that a quick second flip heads for its own angle. Kill is
    // given the object and not one tween, so start other tweens on that object after this call.
    Tweens::Kill(object);
    Tweens::Rotate(object, Vec3(0.0f, 0.0f, flipped ? kFlippedAngle : 0.0f), m_flipDuration).SetEase(m_flipEase);
}

void GravitySwitcher::MoveCamera(Ref<SceneObject> camera, bool flipped) {
    // Keeps the depth and mirrors the rest: (2, 3, -10) becomes (-2, -3, -10). If the notepad does
    // not turn, the camera rotates where it is.
    const Vec3 mirror = flipped && m_flipNotepad ? Vec3(-1, -1, 1) : Vec3(1);
    TurnOver(camera, flipped);
    Tweens::Move(camera, m_cameraOriginalPosition[camera] * mirror, m_flipDuration).SetEase(m_flipEase);
}

void GravitySwitcher::CreateFallingDoodles() {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (m_fallingDoodlesTemplate && level) {
        // Half the height plus the offset: a level 20 high with an offset of 3 gives y = 13 inside
        // the container.
        const Vec2 position{0.0f, level->size.y / 2.0f + m_fallingDoodlesPosition};
        m_fallingDoodlesTemplate.Instantiate(level->doodlesContainer).SetLocalPosition(position);
    }
}

}  // namespace Tandwick
