#pragma once

#include <map>
#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class FeedbackPlayer;

/// A replayed hint has flipped gravity.
struct OnHintGravitySwitched {};

/// Lets the player turn a level's gravity upside down, and the notepad with it. It has no body.
class GravitySwitcher final : public Component {
public:
    /// The player's flip: the journal notes it, and a replay refuses it.
    void FlipGravity();
    /// The replayed flip.
    void FlipGravityHint();
    /// While a hint plays, its flips come from the record.
    void SetReplayed(bool isReplayed) { m_isReplayed = isReplayed; }
    /// Drops loose doodles onto the page, which show the way that things fall.
    void CreateFallingDoodles();

private:
    void OnCreate() override;
    void OnStart() override;

    void Flip();
    void TurnOver(Ref<SceneObject> object, bool flipped) const;
    void MoveCamera(Ref<SceneObject> camera, bool flipped);

    float m_flipDuration = 0.5f;
    Ease m_flipEase = Ease::InOutQuad;
    bool m_flipNotepad = true;
    bool m_flipCameras = false;
    bool m_flipGlumph = false;
    Template<> m_fallingDoodlesTemplate;
    /// Above the level's top edge.
    float m_fallingDoodlesPosition = 0.0f;
    /// For a flip that leaves gravity pointing up, and down.
    Ref<FeedbackPlayer> m_gravityOnEffect;
    Ref<FeedbackPlayer> m_gravityOffEffect;

    std::map<Ref<SceneObject>, Vec3> m_cameraOriginalPosition;
    bool m_isReplayed = false;

    COMPONENT(GravitySwitcher, Component,
              (m_flipDuration, m_flipEase, m_flipNotepad, m_flipCameras, m_flipGlumph, m_fallingDoodlesTemplate,
               m_fallingDoodlesPosition, m_gravityOnEffect, m_gravityOffEffect))
};

}  // namespace Tandwick
