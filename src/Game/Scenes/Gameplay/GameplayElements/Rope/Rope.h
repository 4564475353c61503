#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/DistanceConstraint.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeVisual.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class ConstraintSystem;
class FeedbackPlayer;
class MaterialPointAttached;
class Rope;
class StretchSoundEffect;

/// A rope was cut, by any means, or lost the body at one of its ends.
struct OnRopeCut {};

/// A swipe cut a rope. Follows OnRopeCut.
struct RopeCutEvent {
    int id = -1;
    /// The link after which it was cut, as `Rope::cutLink` gives it.
    int cutLink = -1;
};

/// A component on the body at a rope's end that has a say in how the rope is built.
class IRopeAttachedHandler {
public:
    virtual ~IRopeAttachedHandler() = default;
    virtual void HandleRopeBeforeAttached(Rope& rope) = 0;
    virtual void HandleRopeAfterAttached(Rope& rope) = 0;
};

/// A chain of points between two bodies, which can go slack. It is built in its first step, and once it is cut it
/// fades and destroys itself.
///
/// Constraint k joins link k - 1 to link k, with the bodies standing for link -1 and link n. The first and the last
/// constraint have no length: the outer links lie on the bodies.
class Rope final : public Component, public ISimulationStepHandler {
public:
    /// Given by the rope cutter, so that a recorded cut finds its rope again. Negative until then.
    int ropeId = -1;

    /// Makes a rope under the level's root. With a length of 0 or less it is as long as its ends are apart.
    static Rope& Spawn(const Template<Rope>& ropeTemplate, SceneObject& from, SceneObject& to, float length);
    /// The first rope that still holds the element, if any.
    static Ref<Rope> FindHolding(const SceneObject& element);

    void InitRope(SceneObject& from, SceneObject& to, float length);
    /// For a rope that is not built yet. A negative length keeps the one it has.
    void SetCustomRopeLength(float length);

    bool IsCuttable() const { return m_isCuttable; }
    /// Both end bodies exist.
    bool IsValid() const { return m_from && m_to; }
    bool IsCut() const { return m_isCut; }
    /// The constraint at which it was cut, or -1.
    int cutLink() const { return m_cutLink; }
    /// -1 for a rope that is simply as long as its ends were apart.
    float CustomRopeLength() const { return m_customRopeLength ? m_ropeLength : -1.0f; }
    /// In level space; in a template too.
    Vec2 StartPoint() const;
    Vec2 EndPoint() const;
    float LinkSize() const { return m_linkSize; }
    float LinkMass() const { return m_linkMass; }
    std::span<const std::shared_ptr<MaterialPoint>> links() const { return m_links; }
    /// The distance between its ends over its length; 1 unless it is built and whole.
    float CurrentStretch() const;
    bool IsTighten() const;
    Ref<StretchSoundEffect> stretchSoundEffect() const { return m_stretchSoundEffect; }

    /// Whether it is whole and the element is one of its ends.
    bool HoldsElement(const SceneObject& element) const { return static_cast<bool>(OtherEnd(element)); }
    /// What it ties the element to, or nothing if it does not hold it.
    Ref<SceneObject> OtherEnd(const SceneObject& element) const;
    /// Makes another body the end that was `oldElement`. The solver's constraints are the caller's to hand over.
    void TryReplace(const SceneObject& oldElement, SceneObject& newElement);

    /// Takes up to `step` off the length, at the from end. Says whether there was any to take.
    bool Pull(float step, float minLength);
    /// For a built rope. It gains links as needed, and spare ones gather at the from end.
    void ChangeLength(float length);
    /// Adds `step` to each link's mass. A `limit` above 0 stops it; going down, the link mass does otherwise.
    void ChangeLinksMass(float step, float limit);

    // These say whether they cut. `force` cuts an uncuttable rope too.

    /// Where a swipe's trail first crosses it, counted from the from end.
    bool Cut(std::span<const Vec2> points, bool force);
    bool CutWithCircle(Vec2 center, float radius, bool force);
    /// Lets go of the body with this point, without effects.
    bool Cut(const MaterialPoint& point, bool force);
    /// Destroys one constraint, be the rope cuttable or not.
    bool CutAfterPoint(int index);
    void PlayCutEffects();

    void SimulationStep(float delta) override;
    void Validate() const override;

private:
    using Points = std::vector<std::shared_ptr<MaterialPoint>>;

    /// The visual of the rope or of a piece of it. Where frames are not drawn it is made only for a picture, and
    /// until then its looks wait here.
    struct PieceVisual {
        Ref<RopeVisual> visual;
        std::optional<RopeLooks> unmade;

        /// Null for a piece that has none.
        RopeLooks* Looks();
    };

    void OnFieldsChanged() override;
    void OnCreate() override;
    void OnActiveChanged(bool active) override;
    void OnDestroy() override;
    void OnPrepareDraw() override;

    void TryGenerateLinks();
    void BuildChain(std::span<const Vec2> points, float length);
    void NotifyEnds(void (IRopeAttachedHandler::*handle)(Rope&));
    Ref<MaterialPointAttached> AttachMaterialPoint(SceneObject& body) const;
    std::shared_ptr<MaterialPoint> MakeLink(Vec2 position, float mass);
    std::shared_ptr<DistanceConstraint> Join(MaterialPoint& a, MaterialPoint& b, float distance);
    void InsertLinkAfterFirst();

    bool IsWhole() const { return !m_isCut && m_fromPoint && m_toPoint; }
    bool CanBeCut(bool force) const { return !m_isCut && (m_isCuttable || force); }
    float EndsDistance() const;
    /// Cuts the first link segment that passes the test, with effects.
    bool CutFirstSegment(const std::predicate<Vec2, Vec2> auto& isHit, bool bySwipe);
    bool Split(int index, bool bySwipe);
    void AddLooseEnds(Points& head, Points& tail);
    /// Posts OnRopeCut. A swipe's cut it then notes in the journal and posts as RopeCutEvent.
    void MarkCut(bool bySwipe);
    void Fade(float delta);

    RopeLooks& CreateVisual(PieceVisual& piece);
    void ShowWholeRope();
    void ShowPieces(Points head, Points tail);

    bool m_isCuttable = true;
    Ref<SceneObject> m_from;
    Ref<SceneObject> m_to;
    /// In data: the length, or 0 for the distance between the ends. Once built: the sum of the rest distances.
    float m_ropeLength = 0.0f;
    Template<RopeVisual> m_visualTemplate;
    float m_disappearTime = 1.0f;
    float m_linkDrag = 1.0f;
    float m_linkMass = 1.0f;
    float m_linkSize = 1.0f;
    float m_linkGravityMultiplier = 1.0f;
    /// Their objects are moved to the cut.
    Ref<FeedbackPlayer> m_ropeCutNormalEffects;
    Ref<FeedbackPlayer> m_ropeCutOverstretchedEffects;
    float m_ropeCutOverstretchedThreshold = 1.1f;
    Ref<StretchSoundEffect> m_stretchSoundEffect;

    Ref<ConstraintSystem> m_constraintSystem;
    Ref<MaterialPointAttached> m_fromPoint;
    Ref<MaterialPointAttached> m_toPoint;
    /// The chain, and after it the two loose ends that a cut makes.
    Points m_links;
    std::vector<std::shared_ptr<DistanceConstraint>> m_constraints;
    PieceVisual m_visual;
    PieceVisual m_tailVisual;
    bool m_customRopeLength = false;
    bool m_linksCreated = false;
    /// Its links have uneven lengths, which the drawing must follow more closely.
    bool m_accuracyMode = false;
    bool m_isCut = false;
    int m_cutLink = -1;
    float m_timeLeft = 0.0f;

    COMPONENT(Rope, Component,
              (m_isCuttable, m_from, m_to, m_ropeLength, m_visualTemplate, m_disappearTime, m_linkDrag, m_linkMass,
               m_linkSize, m_linkGravityMultiplier, m_ropeCutNormalEffects, m_ropeCutOverstretchedEffects,
               m_ropeCutOverstretchedThreshold, m_stretchSoundEffect))
};

}  // namespace Tandwick
