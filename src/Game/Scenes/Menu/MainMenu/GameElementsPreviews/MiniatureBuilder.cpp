/*
 * Draws a level's elements as pictures on a card. BuildMiniature runs a MiniatureBuilder once:
 * trigger zones come first with the elements they lock, then the remaining elements, and at the
 * end the pictures are put in drawing order. An element goes through a chain of steps, from those
 * that judge the margins by themselves to plain pictures, anchors, pictures with variants and
 * mechanisms, and the first step that knows it ends the chain. The set of elements already met and
 * the list of pictures are shared by all steps. Level positions are turned into card units on the
 * way.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MiniatureBuilder.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/BambooChute/BambooChute.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bomb/Bomb.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerInSlider.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerOneWayWallSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Cannon/Cannon.h"
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/CircularMovingObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/GameplayElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/Ghost.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/Hook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/Lantern.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPath.h"
#include "Game/Scenes/Gameplay/GameplayElements/Magnet/Magnet.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeGun/RopeGun.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheel.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecord.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"
#include "Game/Scenes/Gameplay/GameplayElements/Snail/Snail.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/SteamPipe/SteamPipe.h"
#include "Game/Scenes/Gameplay/GameplayElements/SuctionCup/SuctionCup.h"
#include "Game/Scenes/Gameplay/GameplayElements/Teleport/Teleport.h"
#include "Game/Scenes/Gameplay/GameplayElements/TriggerZone/TriggerZone.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterPlug.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSource.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/PreviewPictures.h"

namespace Tandwick {

namespace {

// Looks for the components on the object itself and stops at the first one found. The closing
// false makes the result a plain bool, also for a single kind.
template <class... Kinds>
bool IsAnyOf(const SceneObject& element) {
    return (element.Get<Kinds>() || ... || false);
}

// The level is a template that is not running, so elements that get their place from a mechanism
// are asked where they would start. The rest are where the level puts them.
Vec2 StartingPosition(const SceneObject& element) {
    if (const auto orbit = element.Get<CircularMovingObject>()) {
        return orbit->InitialPosition();
    }
    if (const auto segment = element.Get<RoboHandSegment>()) {
        return RoboHandPreview::StartOf(*segment);
    }
    return LevelSpace::PositionOf(element);
}

float TurnOf(const SceneObject& element) {
    return AngleOf(LevelSpace::RightOf(element));
}

// Null both without a grabber and with a disabled one; either way the hook is drawn as an ordinary
// hook with its rope attached.
Ref<GrabbingHook> WaitingGrabberOf(const SceneObject& hook) {
    const auto grabber = hook.Get<GrabbingHook>();
    return grabber && grabber->IsEnabled() ? grabber : nullptr;
}

// Serves for one build. It keeps references to the level, the root, the pictures and the root's
// parameters, so it must not outlive them.
class MiniatureBuilder {
public:
    // The scale follows the width alone: an area 400 wide and a level 800 wide give 0.5 at
    // parameter scale 1. The margins are taken off an area centred on the origin: at height 600,
    // with 100 at the bottom and 250 at the top, points from y = -200 to y = 50 are shown.
    MiniatureBuilder(const LevelInfo& level, GeneratedLevelPreview& root, const PreviewPictures& pictures,
                     Vec2 areaSize, bool withGlumph)
        : m_objects(*level.objectsContainer),
          m_root(root.Object()),
          m_pictures(pictures),
          m_parameters(root.parameters),
          m_withGlumph(withGlumph && m_parameters.showGlumph),
          m_scale(areaSize.x / level.size.x * m_parameters.scale),
          m_shown{-areaSize * 0.5f + Vec2(m_parameters.cullingRight, m_parameters.cullingBottom),
                  areaSize * 0.5f - Vec2(m_parameters.cullingLeft, m_parameters.cullingTop)},
          m_candy(m_objects.GetInChildren<Candy>()) {}

    // Zones go first because their targets have to be faded as they are drawn. The second loop
    // meets those targets again and passes over them; in the other order they would already be
    // there at full alpha, and the zone would find nothing new to fade.
    MiniatureParts Build() && {
        for (const Ref<TriggerZone>& zone : m_objects.GetAllInChildren<TriggerZone>()) {
            CreatePreviewForTrigger(*zone);
        }
        for (const Ref<GameplayElement>& element : m_objects.GetAllInChildren<GameplayElement>()) {
            CreatePreviewsForElement(element->Object());
        }
        // Stable, so that pictures with the same drawOrder keep the order in which they were
        // added. This has to wait until all are there, since a robo hand sets its drawOrder only
        // in Init.
        std::ranges::stable_sort(m_parts.pictures, {}, [](const auto& picture) { return picture.preview->drawOrder; });
        for (const MiniatureParts::Picture& picture : m_parts.pictures) {
            // Moving each picture to the end in turn leaves the siblings in sorted order: draw
            // orders 2, 0, 1 end up as 0, 1, 2.
            picture.preview->Object().SetAsLastSibling();
        }
        return std::move(m_parts);
    }

private:
    // With scale 0.5 and offset (0, 20), the level point (100, 40) comes to (50, 40).
    Vec2 ToCard(Vec2 levelPoint) const { return levelPoint * m_scale + m_parameters.offset; }

    // Clamping leaves a point within the margins unchanged, so the exact comparison is sound.
    // Points on the edge count as inside.
    bool PositionIsInsideNotepad(Vec2 point) const { return glm::clamp(point, m_shown.min, m_shown.max) == point; }

    /// A picture that keeps its template's size.
    template <class Kind>
    Kind& Add(const Template<Kind>& picture, Vec2 position = {}, float angle = 0.0f) {
        Kind& copy = picture.Instantiate(m_root);
        SceneObject& object = copy.Object();
        object.SetLocalPosition(position);
        object.SetLocalAngle(angle);
        // The builder's pictures all come through here. The list is what Build sorts, and the
        // template's name lets LevelPreviewGenerator write the picture as a reference to its
        // template.
        m_parts.pictures.push_back({PartOf<GameplayElementPreview>(object), picture.Name()});
        return copy;
    }

    // For pictures of a fixed size, which follow allElementsScale instead of the level's scale.
    // The factors multiply: a template at 0.5, an element at 2 and allElementsScale 0.8 give 0.8.
    // Ropes, rails, rings and paths get their measures in card units and go through Add, as a
    // further factor would break their fit with the level.
    template <class Kind>
    Kind& AddScaled(const Template<Kind>& picture, Vec2 position, float angle = 0.0f, Vec3 scale = Vec3(1.0f)) {
        Kind& copy = Add(picture, position, angle);
        copy.Object().SetLocalScale(copy.Object().LocalScale() * scale * m_parameters.allElementsScale);
        return copy;
    }

    void CreatePreviewForTrigger(const TriggerZone& zone) {
        AddScaled(m_pictures.triggerTemplate, ToCard(LevelSpace::PositionOf(zone.Object())));
        // Counted after the zone's own picture, which therefore keeps its alpha. A target may add
        // several pictures or none, so the new ones are found by their place in the list and not
        // by the number of targets.
        const size_t firstLocked = m_parts.pictures.size();
        for (const Ref<TriggerZoneTarget>& target : zone.targets()) {
            if (target) {
                // A target shared by two zones is drawn for the first of them and keeps the alpha
                // of that zone.
                CreatePreviewsForElement(target->Object());
            }
        }
        for (const MiniatureParts::Picture& locked : std::span(m_parts.pictures).subspan(firstLocked)) {
            for (const Ref<Graphic>& graphic : locked.preview->Object().GetAllInChildren<Graphic>()) {
                // The ring of a locked grabbing hook is hidden altogether, while the other
                // graphics are only faded.
                const bool isRing = IsAnyOf<GrabbingHookPreview>(graphic->Object());
                graphic->SetAlpha(isRing ? 0.0f : zone.visualSettings().alphaWhenDisabled);
            }
        }
    }

    void CreatePreviewsForElement(const SceneObject& element) {
        // The bouncer on a rail is a part of the rail's picture.
        if (!m_alreadyAdded.insert(&element).second || IsAnyOf<BouncerInSlider>(element)) {
            return;
        }
        const Vec2 position = ToCard(StartingPosition(element));
        // The order matters: a rope or a path can cross the card while its own position lies
        // outside, so these are handled before the margins are applied to the position.
        if (AddSpreadOut(element, position) || !PositionIsInsideNotepad(position)) {
            return;
        }
        if (const PreviewPictures::Picture* plain = PlainPictureOf(element)) {
            AddScaled(*plain, position, TurnOf(element));
        } else if (!AddAnchor(element, position) && !AddWithLooks(element, position)) {
            AddMechanism(element, position);
        }
    }

    /// Elements that show wherever their own position is.
    bool AddSpreadOut(const SceneObject& element, Vec2 position) {
        // A rope is judged by its two ends, a path by its key points. The position passed in is
        // not used for either.
        if (const auto rope = element.Get<Rope>()) {
            AddRope(*rope);
        } else if (const auto path = element.Get<MagicPath>()) {
            AddMagicPath(path->KeyPoints());
        } else if (IsAnyOf<Water>(element)) {
            // Only the lower margin counts: with the margin at y = -200, water at -150 is drawn
            // and water at -250 is not. Its place to the sides or above does not matter.
            if (position.y >= m_shown.min.y) {
                AddScaled(m_pictures.waterTemplate, position, TurnOf(element));
            }
        } else if (IsAnyOf<GravitySwitcher>(element)) {
            // The parameter is already in card units from the level's origin, so only the offset
            // is added; ToCard would scale it a second time. (20, 60) with offset (0, 50) gives
            // (20, 110).
            const Vec2 place = m_parameters.gravitySwitchPosition + m_parameters.offset;
            // Kept so that LevelPreviewElements can tell where the button is after it has been
            // moved by hand.
            m_parts.gravitySwitchButton = AddScaled(m_pictures.gravityButtonTemplate, place).Object();
        } else if (IsAnyOf<ObjectsAttractor>(element)) {
            const Vec2 place = m_parameters.attractorPosition + m_parameters.offset;
            m_parts.attractorSwitchButton = AddScaled(m_pictures.attractorButtonTemplate, place).Object();
        } else {
            return false;
        }
        // Also true when the element was left off the card: it has been dealt with, and the later
        // steps must not see it.
        return true;
    }

    // The first row that holds wins. The result points into m_pictures, and is null when no row
    // fits, which sends the element on to the next steps. A star with showStars off gets there
    // too, and as none of them knows stars, it is not drawn. A candy that is not whole goes on to
    // AddWithLooks.
    const PreviewPictures::Picture* PlainPictureOf(const SceneObject& element) const {
        const auto candy = element.Get<Candy>();
        const std::pair<bool, const PreviewPictures::Picture*> choices[] = {
            {IsAnyOf<NightLight>(element), &m_pictures.nightLightTemplate},
            {IsAnyOf<Ghost>(element), &m_pictures.ghostTemplate},
            {IsAnyOf<WaterSource>(element), &m_pictures.waterSourceTemplate},
            {IsAnyOf<WaterPlug>(element), &m_pictures.waterPlugTemplate},
            {IsAnyOf<Bomb>(element), &m_pictures.bombTemplate},
            {IsAnyOf<Snail>(element), &m_pictures.snailTemplate},
            {IsAnyOf<Bubble>(element), &m_pictures.bubbleTemplate},
            {IsAnyOf<Star>(element) && m_parameters.showStars, &m_pictures.starTemplate},
            {IsAnyOf<SteamPipe>(element), &m_pictures.steamPipeTemplate},
            {IsAnyOf<Pump>(element), &m_pictures.pumpTemplate},
            {candy && candy->isWhole(), &m_pictures.candyTemplate},
            {IsAnyOf<Lantern>(element), &m_pictures.lanternTemplate},
        };
        const auto choice = std::ranges::find(choices, true, [](const auto& row) { return row.first; });
        return choice == std::end(choices) ? nullptr : choice->second;
    }

    /// What ropes hang from.
    bool AddAnchor(const SceneObject& element, Vec2 position) {
        if (IsAnyOf<SuctionCup>(element)) {
            // Two pictures, each with a drawOrder of its own, so that others can be sorted in
            // between, such as the rope that hangs from the cup.
            AddScaled(m_pictures.suctionCupBottomTemplate, position);
            AddScaled(m_pictures.suctionCupTopTemplate, position);
        } else if (const auto slider = element.Get<SliderWithHook>()) {
            AddSliderWithHook(*slider, position);
        } else if (IsAnyOf<Hook>(element)) {
            const auto grabber = WaitingGrabberOf(element);
            if (grabber) {
                AddRing(*grabber, position);
            }
            // A grabber that still waits has no rope yet: it shows its ring and a bare hook.
            AddScaled(m_pictures.hookTemplate, position).SetRopeAttached(!grabber);
        } else if (const auto gun = element.Get<RopeGun>()) {
            const auto& picture = gun->IsPulling() ? m_pictures.pullingRopeGunTemplate : m_pictures.ropeGunTemplate;
            // Both gun templates need a child at this path.
            const Ref<SceneObject> tip =
                AddScaled(picture, position, TurnOf(element)).Object().Find("VisualRoot/TipHolder");
            // The tip turns with the gun, so the gun's angle is taken off: for a gun at 30 with
            // the candy at 90, the tip turns by 60.
            tip->SetLocalAngle(AngleToCandy(element) - TurnOf(element));
        } else if (IsAnyOf<RopeWheel>(element)) {
            const auto handle = element.GetInChildren<RotatingRecordTouchZone>();
            // Takes the element's own scale as well, so a wheel enlarged in the level is enlarged
            // on the card. Without a touch zone the handle gets the wheel's angle and so rests at
            // zero within it.
            AddScaled(m_pictures.ropeWheelPreview, position, TurnOf(element), element.LocalScale())
                .UpdateHandleRotation(TurnOf(handle ? handle->Object() : element));
        } else {
            return false;
        }
        return true;
    }

    bool AddWithLooks(const SceneObject& element, Vec2 position) {
        const float angle = TurnOf(element);
        if (const auto teleport = element.Get<Teleport>()) {
            AddScaled(m_pictures.teleportTemplate, position, angle).SetGroupId(teleport->GetGroupId());
        } else if (const auto candy = element.Get<Candy>()) {
            // Whole candies were taken by PlainPictureOf, so what arrives here is a piece.
            AddScaled(m_pictures.candyPartTemplate, position, angle).Init(candy->type() == CandyType::LeftPiece);
        } else if (m_withGlumph && IsAnyOf<Glumph>(element)) {
            AddScaled(m_pictures.glumphTemplate, position, angle).SetBubbleEnabled(m_parameters.showGlumphBubble);
        } else if (const auto spikes = element.Get<Spikes>()) {
            // Added without allElementsScale, so the spikes keep the size of their template.
            Add(m_pictures.spikesTemplate, position, angle).SetSpikesType(spikes->Type());
        } else if (const auto bouncer = element.Get<Bouncer>()) {
            AddScaled(m_pictures.bouncerTemplate, position, angle)
                .SetType(bouncer->surfaceWidth(), IsAnyOf<BouncerOneWayWallSegment>(element));
        } else {
            return false;
        }
        return true;
    }

    // The end of the chain. An element that matches nothing here gets no picture, and this is no
    // error: a mascot or a star that is switched off ends up here too.
    void AddMechanism(const SceneObject& element, Vec2 position) {
        if (const auto segment = element.Get<RoboHandSegment>()) {
            // No angle is passed, as Init sets the sum of the angles along the whole arm.
            Add(m_pictures.roboHandTemplate, position).Init(*segment);
        } else if (IsAnyOf<Cannon>(element)) {
            AddScaled(m_pictures.cannonBottomTemplate, position, TurnOf(element));
            AddScaled(m_pictures.cannonTopTemplate, position, TurnOf(element));
        } else if (IsAnyOf<Magnet>(element)) {
            AddScaled(m_pictures.magnetTemplate, position, AngleToCandy(element));
        } else if (const auto chute = element.Get<BambooChute>()) {
            // The chute's picture follows the part that turns, not the element as a whole.
            AddScaled(m_pictures.bambooChuteTemplate, position, TurnOf(*chute->rotatablePart()));
        } else if (const auto record = element.Get<RotatingRecord>()) {
            AddRecord(*record, position);
        } else if (const auto slider = element.Get<SliderWithBouncer>()) {
            const auto rider = element.GetInChildren<BouncerInSlider>();
            Add(m_pictures.sliderWithBouncerPreview, position, TurnOf(element))
                .UpdatePreview(slider->length() * m_scale, slider->initialOffset() / slider->length(),
                               TurnOf(rider->Object()), rider->isWide());
        }
    }

    void AddRope(const Rope& rope) {
        if (!rope.IsValid()) {
            Log::Error("Invalid rope!");
            return;
        }
        const Vec2 from = ToCard(rope.StartPoint());
        const Vec2 to = ToCard(rope.EndPoint());
        // Both ends have to be within the margins, or the rope would hang from or lead to
        // something that is not drawn.
        if (PositionIsInsideNotepad(from) && PositionIsInsideNotepad(to)) {
            Add(m_pictures.ropeTemplate).Init(from, to, rope.CustomRopeLength() * m_scale);
        }
    }

    void AddMagicPath(const std::vector<PathGeometry::KeyPoint>& points) {
        const auto isInside = [this](const auto& point) { return PositionIsInsideNotepad(ToCard(point.position)); };
        // A path with no key point within the margins is left out, even if its curve crosses the
        // card between two of them.
        const auto entry = std::ranges::find_if(points, isInside);
        if (entry == points.end()) {
            return;
        }
        std::span kept(points);
        if (m_parameters.cutMagicPaths) {
            // With one more point at either end the band runs off the card.
            const auto exit = std::find_if_not(entry, points.end(), isInside);
            // With points 0 to 5, of which 2 and 3 are inside, entry is 2 and exit is 4, and
            // points 1 to 4 are kept. A path that leaves the card and returns is cut after its
            // first stretch. At the path's own ends there is no further point to add.
            kept = {entry == points.begin() ? entry : entry - 1, exit == points.end() ? exit : exit + 1};
        }
        // The picture's Init needs two points to make a curve.
        if (kept.size() >= 2) {
            Add(m_pictures.magicPathTemplate).Init(kept, m_scale, m_parameters.offset);
        }
    }

    void AddSliderWithHook(const SliderWithHook& slider, Vec2 position) {
        const float angle = TurnOf(slider.Object());
        // The rail's width is its length in card units, so it spans the same stretch as in the
        // level.
        Add(m_pictures.sliderBottomTemplate, position, angle).UiRect().SetWidth(slider.length() * m_scale);
        const SceneObject& hook = slider.Object().GetInChildren<Hook>()->Object();
        // The hook is placed by its own position in the level, apart from the rail's. Whether the
        // pair is shown was decided by the rail's position alone.
        const Vec2 hookPosition = ToCard(LevelSpace::PositionOf(hook));
        Add(m_pictures.sliderTopTemplate, hookPosition, angle);
        // A radius of zero has to be ruled out here, because the ring's picture never shrinks
        // below its smallest radius and would still be seen.
        if (const auto grabber = WaitingGrabberOf(hook); grabber && grabber->radius() > 0.0f) {
            AddRing(*grabber, hookPosition);
        }
    }

    void AddRing(const GrabbingHook& hook, Vec2 position) {
        // A reach of 300 at scale 0.5 becomes 150, from which the picture takes its own offset.
        Add(m_pictures.grabbingHookTemplate, position).radius = hook.radius() * m_scale;
    }

    void AddRecord(const RotatingRecord& record, Vec2 position) {
        const SceneObject& element = record.Object();
        RotatingRecordPreviewData data{element.LocalScale(), {}, record.defaultVisual()->sprite};
        for (const auto& zone : element.GetAllInChildren<RotatingRecordTouchZone>()) {
            data.touchZones.emplace_back(zone->Object());
        }
        // The scale is applied before UpdateVisual runs, which divides by it to keep the handles
        // at one size.
        AddScaled(m_pictures.rotatingRecordPreview, position, TurnOf(element), data.scale).UpdateVisual(data);
    }

    /// In a level without a candy, the element's own angle.
    float AngleToCandy(const SceneObject& element) const {
        // The direction runs from the element to the candy, with both at their places in the
        // level, so the card's scale and offset do not affect it.
        return m_candy ? AngleOf(LevelSpace::PositionOf(m_candy->Object()) - LevelSpace::PositionOf(element))
                       : TurnOf(element);
    }

    const SceneObject& m_objects;
    SceneObject& m_root;
    const PreviewPictures& m_pictures;
    // Refers to the root's own parameters. It is declared ahead of m_withGlumph, m_scale and
    // m_shown, which are computed from it; members are initialised in the order of declaration.
    const PreviewGenerationParameters& m_parameters;
    const bool m_withGlumph;
    /// Card units to a level unit.
    const float m_scale;
    /// The part of the area that is within the margins.
    const Rect m_shown;
    // The first candy found, whole or a piece; null in a level without one.
    const Ref<Candy> m_candy;

    // Elements are told apart by address, so two alike at the same place are both drawn.
    std::set<const SceneObject*> m_alreadyAdded;
    MiniatureParts m_parts;
};

}  // namespace

// The root's parameters must be set and its old pictures removed beforehand, as
// LevelPreviewElements::Generate does: this only adds to what is there.
MiniatureParts BuildMiniature(const LevelInfo& level, GeneratedLevelPreview& root, const PreviewPictures& pictures,
                              Vec2 areaSize, bool withGlumph) {
    return MiniatureBuilder(level, root, pictures, areaSize, withGlumph).Build();
}

}  // namespace Tandwick
