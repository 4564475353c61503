/*
 * Builds a rope as a chain of material points between two bodies and looks after it until it has
 * faded away. The first simulation step with both ends present lays out the links; later steps
 * feed the visual and the sound, or fade a cut rope. While the rope is uncut, constraint i joins
 * link i - 1 to link i, and the first and last constraints tie the chain to the bodies, so there
 * is one more constraint than links. Cutting and length changes count on that order. What the
 * visuals need is kept as RopeLooks, which can exist before any visual does.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/PinnedMaterialPoint.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeOperations.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeVisual.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/StretchSoundEffect.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Rope);
REGISTER_STEP(Rope);

/// How far a link segment, and the start of a swipe's, reach beyond their points, so that no swipe slips between two.
constexpr float kCutMargin = 0.05f;
// A little slack still counts as tight: a rope of length 5 is tight from 4.95 between its ends.
constexpr float kTightFrom = 0.99f;
/// Cut links are all but weightless, so that they no longer drag on the candy.
constexpr float kCutMassFactor = 0.0001f;
constexpr float kAnchorMassFactor = 100.0f;

// Falls back by stages: the point's position while it is valid, else the body's initial position,
// else the object's own place if it has no point, and the origin for an empty end.
Vec2 LogicalPosition(Ref<SceneObject> element) {
    if (!element) {
        return {};
    }
    const Ref<MaterialPointAttached> body = element->Get<MaterialPointAttached>();
    if (!body) {
        return LevelSpace::PositionOf(*element);
    }
    return body->Point().Valid() ? body->Point().position : body->InitialPosition();
}

// Moves `point` 0.05 further from `other`: (0, 0) seen from (1, 0) becomes (-0.05, 0).
Vec2 PushedAwayFrom(Vec2 point, Vec2 other) {
    return point + kCutMargin * Normalized(point - other);
}

bool TrailCrosses(std::span<const Vec2> trail, Vec2 start, Vec2 end) {
    // Each stretch of the trail needs two points, so a trail of one point or none crosses nothing.
    for (std::size_t i = 1; i < trail.size(); ++i) {
        if (GeometryHelpers::SegmentsIntersect(start, end, PushedAwayFrom(trail[i - 1], trail[i]), trail[i])) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Needs a LevelInfo in the scene, under which the rope is placed. The links are not there yet on
// return; they come with the rope's first simulation step.
Rope& Rope::Spawn(const Template<Rope>& ropeTemplate, SceneObject& from, SceneObject& to, float length) {
    LevelInfo& level = *ObjectTracker::GetAny<LevelInfo>();
    Rope& rope = ropeTemplate.Instantiate(level.Object());
    rope.InitRope(from, to, length);
    if (level.hapticsMuted()) {
        for (const Ref<FeedbackPlayer>& effects : rope.Object().GetAllInChildren<FeedbackPlayer>(true)) {
            effects->SetHapticsActive(false);
        }
    }
    return rope;
}

Ref<Rope> Rope::FindHolding(const SceneObject& element) {
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        if (rope.HoldsElement(element)) {
            return rope;
        }
    }
    return nullptr;
}

void Rope::Validate() const {
    if (m_linkSize <= 0.0f || m_linkMass <= 0.0f || m_disappearTime <= 0.0f) {
        throw DataError("linkSize, linkMass and disappearTime must be above 0");
    }
    // Outside a level the ends may be empty, as in a template that gets them from InitRope later.
    if (Object().GetInParents<LevelInfo>() && !IsValid()) {
        throw DataError("a level's rope needs both from and to");
    }
}

void Rope::OnFieldsChanged() {
    // A length of 0 in the data means that no custom length is set.
    m_customRopeLength = m_ropeLength > 0.0f;
}

void Rope::OnCreate() {
    ObjectTracker::Track(*this);
}

void Rope::OnActiveChanged(bool) {
    // The solver must lose the links in this very step, however many more the frame holds.
    if (IsDestroyed()) {
        OnDestroy();
    }
}

void Rope::OnDestroy() {
    for (const auto& link : m_links) {
        link->Destroy();
    }
}

// Makes the visuals that CreateVisual has put off. The looks gathered so far move into the new
// visual, and from then on Looks() hands out that copy.
void Rope::OnPrepareDraw() {
    for (PieceVisual* piece : {&m_visual, &m_tailVisual}) {
        if (!piece->unmade) {
            continue;
        }
        RopeVisual& visual = m_visualTemplate.Instantiate(Object());
        visual.looks = std::move(*piece->unmade);
        piece->unmade.reset();
        // Its own preparation starts with the next picture.
        visual.MakeLine();
        piece->visual = visual;
    }
}

void Rope::InitRope(SceneObject& from, SceneObject& to, float length) {
    m_from = from;
    m_to = to;
    m_customRopeLength = length > 0.0f;
    m_ropeLength = std::max(length, 0.0f);
}

// A negative length keeps the present one and only marks it as custom.
void Rope::SetCustomRopeLength(float length) {
    m_customRopeLength = true;
    if (length >= 0.0f) {
        m_ropeLength = length;
    }
}

Vec2 Rope::StartPoint() const {
    return LogicalPosition(m_from);
}

Vec2 Rope::EndPoint() const {
    return LogicalPosition(m_to);
}

// Both end points must exist, so callers check for them first.
float Rope::EndsDistance() const {
    return Distance(m_fromPoint->Point().position, m_toPoint->Point().position);
}

// Ends 6 apart on a rope of length 5 give 1.2. A rope that is not whole, or has no length to
// divide by, counts as unstretched.
float Rope::CurrentStretch() const {
    return IsWhole() && m_ropeLength > 0.0f ? EndsDistance() / m_ropeLength : 1.0f;
}

bool Rope::IsTighten() const {
    return IsWhole() && EndsDistance() >= kTightFrom * m_ropeLength;
}

// Empty for a cut rope as well as for an element at neither end, which is how a rocket passes over
// ropes that do not hold its target.
Ref<SceneObject> Rope::OtherEnd(const SceneObject& element) const {
    if (m_isCut || !IsValid()) {
        return nullptr;
    }
    if (m_from.Get() == &element) {
        return m_to;
    }
    return m_to.Get() == &element ? m_from : nullptr;
}

void Rope::TryReplace(const SceneObject& oldElement, SceneObject& newElement) {
    if (m_from.Get() == &oldElement) {
        m_from = newElement;
        m_fromPoint = AttachMaterialPoint(newElement);
    } else if (m_to.Get() == &oldElement) {
        m_to = newElement;
        m_toPoint = AttachMaterialPoint(newElement);
    }
    if (IsWhole()) {
        ShowWholeRope();
    }
}

void Rope::SimulationStep(float delta) {
    if (!m_linksCreated && IsValid()) {
        TryGenerateLinks();
    }
    if (m_links.empty()) {
        return;
    }
    // An end has gone without a cut. The rope is then treated as cut, though not by a swipe, and
    // starts to fade in this same step.
    if (!m_isCut && !IsWhole()) {
        MarkCut(false);
    }
    if (m_isCut) {
        Fade(delta);
        return;
    }
    if (RopeLooks* looks = m_visual.Looks()) {
        looks->physicalLength = m_ropeLength;
    }
    if (m_stretchSoundEffect) {
        m_stretchSoundEffect->SetStretch(CurrentStretch());
    }
}

void Rope::TryGenerateLinks() {
    // The ends are told before their positions are read, so whatever a handler moves still counts
    // in the layout.
    NotifyEnds(&IRopeAttachedHandler::HandleRopeBeforeAttached);
    // Set before the layout is known, so there is one attempt only. With fewer than two points the
    // rope stays without links, and later steps do nothing.
    m_linksCreated = true;
    m_constraintSystem = ObjectTracker::GetAny<ConstraintSystem>();
    const auto layout = RopeOperations::InitialRopePoints(StartPoint(), EndPoint(), m_linkSize, CustomRopeLength());
    if (layout.points.size() < 2) {
        return;
    }
    m_fromPoint = AttachMaterialPoint(*m_from);
    m_toPoint = AttachMaterialPoint(*m_to);
    BuildChain(layout.points, layout.length);
    NotifyEnds(&IRopeAttachedHandler::HandleRopeAfterAttached);

    LevelSpace::SetPosition(Object(), {});
    if (m_visualTemplate) {
        CreateVisual(m_visual);
        ShowWholeRope();
    }
}

// Five points and a length of 8 give distances of 0, 2, 2, 2 and 2, then a closing 0 to the second
// body. The first and last links thus sit on the bodies. The length is summed up again from these
// distances, so that it matches the constraints.
void Rope::BuildChain(std::span<const Vec2> points, float length) {
    m_ropeLength = 0.0f;
    MaterialPoint* previous = &m_fromPoint->Point();
    const auto extendTo = [&](MaterialPoint& next, float distance) {
        // The exchange yields the old end of the chain and makes `next` the new one. The raw
        // pointer stays good while `m_links` grows, because the vector holds shared pointers and
        // the points themselves do not move.
        m_constraints.push_back(Join(*std::exchange(previous, &next), next, distance));
        m_ropeLength += distance;
    };
    for (const Vec2& position : points) {
        const float distance = m_links.empty() ? 0.0f : length / static_cast<float>(points.size() - 1);
        extendTo(*m_links.emplace_back(MakeLink(position, m_linkMass)), distance);
    }
    // Nothing but what rounding has left over.
    extendTo(m_toPoint->Point(), std::max(length - m_ropeLength, 0.0f));
}

void Rope::NotifyEnds(void (IRopeAttachedHandler::*handle)(Rope&)) {
    for (const Ref<SceneObject>& end : {m_from, m_to}) {
        if (const Ref<IRopeAttachedHandler> handler = end->Get<IRopeAttachedHandler>()) {
            std::invoke(handle, *handler, *this);
        }
    }
}

Ref<MaterialPointAttached> Rope::AttachMaterialPoint(SceneObject& body) const {
    // A body that has a point keeps its own mass, drag and gravity. Only a body without one
    // becomes a pinned anchor with values taken from the links.
    if (const Ref<MaterialPointAttached> existing = body.Get<MaterialPointAttached>()) {
        return existing;
    }
    MaterialPointAttached& anchor = body.Add<MaterialPointAttached>();
    MaterialPoint& point = body.Add<PinnedMaterialPoint>().point();
    point.mass = m_linkMass * kAnchorMassFactor;
    point.drag = m_linkDrag;
    point.gravityMultiplier = m_linkGravityMultiplier;
    return anchor;
}

std::shared_ptr<MaterialPoint> Rope::MakeLink(Vec2 position, float mass) {
    auto link = std::make_shared<MaterialPoint>();
    link->PlaceAt(position);
    link->mass = mass;
    link->drag = m_linkDrag;
    link->gravityMultiplier = m_linkGravityMultiplier;
    m_constraintSystem->AddPoint(link);
    return link;
}

std::shared_ptr<DistanceConstraint> Rope::Join(MaterialPoint& a, MaterialPoint& b, float distance) {
    return m_constraintSystem->AddConstraint(a, b, distance, true);
}

// Shortens the rope from its first end, emptying one constraint before it touches the next.
// Distances of 0, 2, 2, 2 with a step of 3 and a minimum of 1 become 0, 0, 1, 2. The links stay
// and gather at that end. False means that nothing was left to take or the rope is cut.
bool Rope::Pull(float step, float minLength) {
    if (m_isCut || m_ropeLength <= minLength) {
        return false;
    }
    float remaining = std::min(step, m_ropeLength - minLength);
    for (const auto& constraint : m_constraints) {
        const float taken = std::min(remaining, constraint->Distance);
        constraint->Distance -= taken;
        m_ropeLength -= taken;
        remaining -= taken;
        if (remaining <= 0.0f) {
            return true;
        }
    }
    return false;
}

void Rope::ChangeLength(float length) {
    if (m_isCut || m_links.empty()) {
        return;
    }
    m_accuracyMode = true;
    m_customRopeLength = true;
    length = std::max(length, 0.0f);
    // The first and last constraints only tie the chain to the bodies and carry no length. With
    // six constraints and links of 0.5 the capacity is 2, so a length of 3.2 lacks 1.2 and needs
    // three more links.
    const float capacity = m_linkSize * static_cast<float>(m_constraints.size() - 2);
    for (int missing = CeilToInt((length - capacity) / m_linkSize); missing > 0; --missing) {
        InsertLinkAfterFirst();
    }

    m_ropeLength = 0.0f;
    m_constraints.back()->Distance = 0.0f;
    // Fills from the far end, so that spare or partly used links lie at the start, where new ones
    // are put in. For 3.2 with seven inner constraints of 0.5, the last six are full and the first
    // gets 0.2. A shorter length removes no links; those left over get a distance of 0.
    for (std::size_t i = m_constraints.size() - 2; i > 0; --i) {
        m_constraints[i]->Distance = Clamp(length - m_ropeLength, 0.0f, m_linkSize);
        m_ropeLength += m_constraints[i]->Distance;
    }
    if (IsWhole()) {
        ShowWholeRope();
    }
}

void Rope::InsertLinkAfterFirst() {
    MaterialPoint& first = *m_links.front();
    const auto link = MakeLink(first.position, m_linkMass);
    // The old constraint 1 now starts at the new link, and a constraint from the first link to the
    // new one takes its place in the list. Both steps are needed to keep constraint i between
    // links i - 1 and i. The new link adds no length until ChangeLength shares it out.
    m_constraints[1]->P1 = link;
    m_constraints.insert(m_constraints.begin() + 1, Join(first, *link, 0.0f));
    m_links.insert(m_links.begin() + 1, link);
}

void Rope::ChangeLinksMass(float step, float limit) {
    if (m_isCut) {
        return;
    }
    for (const auto& link : m_links) {
        link->mass += step;
        // Growth without a limit above 0 is unbounded, while a decrease stops at the limit or,
        // failing that, at the normal link mass.
        if (step > 0.0f && limit > 0.0f) {
            link->mass = std::min(link->mass, limit);
        } else if (step < 0.0f) {
            link->mass = std::max(link->mass, limit > 0.0f ? limit : m_linkMass);
        }
    }
}

bool Rope::CutFirstSegment(const std::predicate<Vec2, Vec2> auto& isHit, bool bySwipe) {
    // Only pairs of links are tested, and `i` is also the index of the constraint between them.
    // The first hit ends the search, so one call cuts once at most; going on would be wrong in any
    // case, as Split adds to `m_links`.
    for (std::size_t i = 1; i < m_links.size(); ++i) {
        const Vec2 start = m_links[i - 1]->position;
        const Vec2 end = m_links[i]->position;
        if (isHit(PushedAwayFrom(start, end), PushedAwayFrom(end, start))) {
            Split(static_cast<int>(i), bySwipe);
            PlayCutEffects();
            return true;
        }
    }
    return false;
}

bool Rope::Cut(std::span<const Vec2> points, bool force) {
    return CanBeCut(force) && CutFirstSegment(std::bind_front(TrailCrosses, points), true);
}

bool Rope::CutWithCircle(Vec2 center, float radius, bool force) {
    return CanBeCut(force) &&
           CutFirstSegment(std::bind_front(GeometryHelpers::IsCircleIntersectingLine, center, radius), false);
}

bool Rope::Cut(const MaterialPoint& point, bool force) {
    if (!CanBeCut(force)) {
        return false;
    }
    // Cutting at an end point removes the constraint that ties the chain to that body, so all the
    // links stay with the other one. A point in the middle of the rope is not looked for.
    if (m_fromPoint && &m_fromPoint->Point() == &point) {
        return CutAfterPoint(0);
    }
    return m_toPoint && &m_toPoint->Point() == &point && CutAfterPoint(static_cast<int>(m_constraints.size()) - 1);
}

bool Rope::CutAfterPoint(int index) {
    return Split(index, false);
}

// `index` names the constraint to remove, from 0 at the first body to the last at the other. A
// rope that is already cut refuses, so it splits only once.
bool Rope::Split(int index, bool bySwipe) {
    if (m_isCut || index < 0 || index >= std::ssize(m_constraints)) {
        return false;
    }
    m_constraints[index]->Destroy();
    for (const auto& link : m_links) {
        link->mass = m_linkMass * kCutMassFactor;
    }
    // Both pieces run from their body to the cut.
    Points head(m_links.begin(), m_links.begin() + index);
    // With five links and index 2, the head is links 0 and 1, and the tail is links 4, 3 and 2.
    Points tail(m_links.rbegin(), m_links.rend() - index);
    // A cut right at a body leaves one piece without links, so there is no gap between two pieces
    // to fill.
    if (!head.empty() && !tail.empty()) {
        AddLooseEnds(head, tail);
    }
    ShowPieces(std::move(head), std::move(tail));
    // MarkCut reports this index, so it has to be set first.
    m_cutLink = index;
    MarkCut(bySwipe);
    return true;
}

// Fills the gap that the removed constraint leaves. For ends at 0 and 1, two new points start
// together at 0.5, each joined to its own piece at a distance of 0.5, so that the halves meet at
// first and then fall apart. The new joints are not listed in `m_constraints`.
void Rope::AddLooseEnds(Points& head, Points& tail) {
    MaterialPoint& headEnd = *head.back();
    MaterialPoint& tailEnd = *tail.back();
    const Vec2 middle = (headEnd.position + tailEnd.position) * 0.5f;
    const float halfLink = Distance(middle, headEnd.position);
    for (Points* piece : {&head, &tail}) {
        piece->push_back(m_links.emplace_back(MakeLink(middle, m_linkMass * kCutMassFactor)));
    }
    Join(headEnd, *head.back(), halfLink);
    Join(*tail.back(), tailEnd, halfLink);
}

void Rope::MarkCut(bool bySwipe) {
    m_isCut = true;
    m_timeLeft = m_disappearTime;
    // This event goes out however the rope ended. The journal note and the event with the link's
    // index are for swipes alone.
    EventBus::Post(OnRopeCut{});
    if (bySwipe) {
        SimulationController::Note(PlayJournal::RopeCut{ropeId, m_cutLink});
        EventBus::Post(RopeCutEvent{ropeId, m_cutLink});
    }
}

void Rope::PlayCutEffects() {
    // With a threshold of 1.2, a rope of length 5 counts as overstretched once its ends are 6
    // apart.
    const bool wasOverstretched =
        m_fromPoint && m_toPoint && EndsDistance() >= m_ropeCutOverstretchedThreshold * m_ropeLength;
    const Ref<FeedbackPlayer> effects = wasOverstretched ? m_ropeCutOverstretchedEffects : m_ropeCutNormalEffects;
    if (effects && !m_links.empty()) {
        // Split has just added the loose ends, so the last link lies in the middle of the cut.
        LevelSpace::SetPosition(effects->Object(), m_links.back()->position);
        effects->Play();
    }
}

void Rope::Fade(float delta) {
    m_timeLeft -= delta;
    for (PieceVisual* piece : {&m_visual, &m_tailVisual}) {
        if (RopeLooks* looks = piece->Looks()) {
            // Falls from 1 towards 0: with 0.5 seconds left of 2 it is 0.25. Validate keeps the
            // divisor above 0.
            looks->SetDisappearing(m_timeLeft / m_disappearTime);
        }
    }
    if (m_timeLeft < 0.0f) {
        Object().Destroy();
    }
}

// Empty until CreateVisual has run for this piece, as with a rope that has no visual template, so
// callers must check.
RopeLooks* Rope::PieceVisual::Looks() {
    if (visual) {
        return &visual->looks;
    }
    return unmade ? &*unmade : nullptr;
}

// Makes the visual at once only if every frame is drawn; otherwise it stores just the looks until
// OnPrepareDraw. That call moves them, so the returned reference is for immediate use.
RopeLooks& Rope::CreateVisual(PieceVisual& piece) {
    RopeLooks& looks = [&]() -> RopeLooks& {
        if (Runtime::Settings().drawsEveryFrame) {
            piece.visual = m_visualTemplate.Instantiate(Object());
            return piece.visual->looks;
        }
        return piece.unmade.emplace();
    }();
    if (m_accuracyMode) {
        looks.isAccurate = true;
    }
    return looks;
}

void Rope::ShowWholeRope() {
    RopeLooks* looks = m_visual.Looks();
    if (!looks) {
        return;
    }
    if (m_accuracyMode) {
        looks->isAccurate = true;
    }
    // The looks get their own list of the links, so this has to run again whenever a link is added
    // or an end is replaced.
    looks->firstPoint = m_fromPoint->Point().shared_from_this();
    looks->ropePoints = m_links;
    looks->lastPoint = m_toPoint->Point().shared_from_this();
}

void Rope::ShowPieces(Points head, Points tail) {
    RopeLooks* looks = m_visual.Looks();
    if (!looks) {
        return;
    }
    looks->physicalLength = -1.0f;
    looks->lastPoint = nullptr;
    // The existing visual carries on with the head, or with the tail if the cut was at the first
    // body. A second visual is made only when both pieces have links.
    if (head.empty()) {
        looks->firstPoint = nullptr;
        looks->ropePoints = std::move(tail);
        return;
    }
    looks->ropePoints = std::move(head);
    if (!tail.empty()) {
        CreateVisual(m_tailVisual).ropePoints = std::move(tail);
    }
}

}  // namespace Tandwick
