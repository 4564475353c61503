/*
 * Turns a parsed level sketch into scene objects under one LevelInfo root. CreateLevel finds or
 * makes the root, fits the mask and background to the map, then hands the sketch to SpawnElements,
 * which spawns one kind of element after another. The spawners share state that lasts for one
 * import: the sketch being read, the candies that ropes can be tied to, and the riders gathered
 * for each rotating record. Candies therefore come before hooks, and records after the elements
 * they carry. Positions go from sketch units to level units through the Process methods, which
 * need the current sketch for its map size.
 */
#include "Game/Levels/LevelImport/LevelImport.h"

#include <numbers>

#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/BambooChute/BambooChute.h"
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/CircularMovingObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/GameplayElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/Hook.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/Rocket.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecord.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"
#include "Game/Scenes/Gameplay/GameplayElements/Slider/SliderWithObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/SuctionCup/SuctionCup.h"
#include "Game/Scenes/Gameplay/GameplayElements/Teleport/Teleport.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/Logic/MovingObject.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelImport);

namespace {

/// Below these a sketch's value means "none".
constexpr float kSmallest = 0.01f;
/// The water's surface lies this far above its object.
constexpr float kWaterSurfaceDrop = 0.75f;
/// Of a rope length's steps.
constexpr float kRopeStep = 1.5f;
/// A record's scale for each unit of its radius.
constexpr float kRecordScale = 0.65f;

/// "pack_level7" for ".../pack/level7.sketch".
std::string ImportNameOf(const std::string& filePath) {
    // The folder is part of the name so that equal file names in two packs differ. A path without
    // a folder gives "_level7".
    const std::filesystem::path path(filePath);
    return fmt::format("{}_{}", path.parent_path().filename().string(), path.stem().string());
}

/// "Hook", then "Hook2" and so on, so that ropes can name what they tie.
std::string UniqueName(const SceneObject& object) {
    // Looks at the siblings only. The object itself is skipped, since it already stands among them
    // under its own name, and so are destroyed children, whose names are free again.
    const auto isTaken = [&](const std::string& candidate) {
        return std::ranges::any_of(object.Parent()->OwnedChildren(), [&](const auto& child) {
            return child.get() != &object && !child->IsDestroyed() && child->Name() == candidate;
        });
    };
    const std::string& name = object.Name();
    // With "Hook" and "Hook2" taken, the loop tries "Hook", "Hook2" and "Hook3" and stops at the
    // last. Numbers freed in between are used again.
    std::string unique = name;
    for (int number = 2; isTaken(unique); ++number) {
        unique = fmt::format("{}{}", name, number);
    }
    return unique;
}

}  // namespace

// Moves the origin from the map's corner to its middle and turns y upwards. On a 1000 by 2000 map
// at a scaling of 0.01, (0, 0) becomes (-5, 10) and (500, 1000) becomes (0, 0). The map size is
// known only while CreateLevel runs; at other times a default Vec2 stands in for it.
Vec3 LevelImport::ProcessPosition(Vec2 position) const {
    const Vec2 map = m_importedLevel ? m_importedLevel->mapSize : Vec2();
    return {(position.x - map.x / 2) * m_scaling, (map.y / 2 - position.y) * m_scaling, 0.0f};
}

// Undoes ProcessPosition, so it needs the same sketch to be current and a scaling other than 0.
// SpawnRopeOrReach uses it to measure in sketch units.
Vec2 LevelImport::InversedProcessPosition(Vec2 position) const {
    const Vec2 map = m_importedLevel ? m_importedLevel->mapSize : Vec2();
    return {position.x / m_scaling + map.x / 2, map.y / 2 - position.y / m_scaling};
}

float LevelImport::ProcessRopeLength(float length) const {
    return std::floor((length * m_scaling + kRopeStep / 2) / kRopeStep + 1.0f) * kRopeStep;
}

// All three values must be in the same units; the caller passes them straight from the sketch,
// with the circle's size as the radius. A point right on the edge counts as inside.
bool LevelImport::IsObjectInsideRotatingRecord(Vec2 objectPosition, Vec2 recordPosition, float size) {
    return Distance(objectPosition, recordPosition) <= size;
}

// Each element adds a box around its local position. Without an enabled grabbing hook that box is
// a single point, so the element's own drawn size does not count.
std::optional<Rect> LevelImport::ElementsBounds(const LevelInfo& level) {
    std::optional<Rect> elements;
    for (const Ref<GameplayElement>& element : level.Object().GetAllInChildren<GameplayElement>()) {
        const Ref<GrabbingHook> hook = element->Object().Get<GrabbingHook>();
        // A hook that is switched off catches nothing, so its radius must not widen the box.
        const float reach = hook && hook->IsEnabled() ? hook->radius() : 0.0f;
        const Rect bounds = Rect::FromCenter(element->Object().LocalPosition2D(), Vec2(2.0f * reach));
        // The first element starts the box with its own bounds, so the origin is not drawn in by
        // accident. A hook at (2, 3) with a radius of 1.5 spans (0.5, 1.5) to (3.5, 4.5).
        elements = elements.value_or(bounds).Including(bounds.min).Including(bounds.max);
    }
    return elements;
}

// Compares by identity and not by name, because SpawnTemplate may have numbered the object's name.
std::string LevelImport::TemplateOf(const SceneObject& object) const {
    const auto found =
        std::ranges::find_if(m_spawnedTemplates, [&](const auto& each) { return each.first.Get() == &object; });
    return found == m_spawnedTemplates.end() ? std::string() : found->second;
}

// The sketch is held by pointer for the length of this call, so the caller must keep it alive
// until then. An exception from a spawner reaches the caller, and what was spawned before it stays
// in the level.
LevelInfo& LevelImport::CreateLevel(const ImportedLevel& importedLevel, bool cleanUp) {
    m_importedLevel = &importedLevel;
    // Riders and candies belong to one import. Kept over, they would let new records take old
    // riders, and new ropes be tied to candies of an earlier import or of a destroyed level.
    m_rotatingRecordDependencies.clear();
    m_candies.clear();
    const std::string name = ImportNameOf(importedLevel.filePath);
    m_level = FindOrCreateRoot(importedLevel, cleanUp, name);
    LevelInfo& level = *m_level;
    // Checked before the import is added to usedLevels, as the suggestion is asked for again
    // afterwards. A root that still bears its suggested name follows the new suggestion; one with
    // another name keeps it.
    const bool isAutoNamed = level.metadata.GetSuggestedTemplateName() == level.Object().Name();
    level.metadata.usedLevels.push_back(name);
    if (isAutoNamed) {
        level.Object().SetName(level.metadata.GetSuggestedTemplateName());
    }
    const Vec2 levelSize = importedLevel.mapSize * m_scaling;
    // The test background is spawned only along with the mask. The mask takes the level's height
    // in z, not in y: a 10 by 20 level gives the background a scale of (10, 20, 1) and the mask
    // (1, 1, 2).
    if (m_mask) {
        SceneObject& background = SpawnTemplate(m_sceneObjectsRegistry->testBackground, *level.backgroundContainer);
        background.SetLocalPosition(Vec3());
        background.SetLocalScale(Vec3(levelSize, 1.0f));
        m_mask->SetPosition(Vec3());
        m_mask->SetLocalScale(Vec3(levelSize.x / 10, 1.0f, levelSize.y / 10));
    }
    // The pointer must be reset on both ways out, or it would dangle once the caller's sketch is
    // gone and the position methods would still read it. A level with hooks but no candy is one
    // case that throws.
    try {
        SpawnElements(importedLevel);
    } catch (...) {
        m_importedLevel = nullptr;
        throw;
    }
    m_importedLevel = nullptr;
    return level;
}

Ref<LevelInfo> LevelImport::FindOrCreateRoot(const ImportedLevel& importedLevel, bool cleanUp,
                                             const std::string& name) {
    // A level that is built to be written sleeps, so that nothing of its play gets into its file.
    Ref<LevelInfo> level = SceneManager::Get().FindFirst<LevelInfo>(true);
    // The reference is cleared after the old root is destroyed, so that the next step makes a
    // fresh one under the import's name.
    if (cleanUp && level) {
        level->Object().Destroy();
        level = nullptr;
    }
    if (!level) {
        level = SceneObject::Create(name).Add<LevelInfo>();
    }
    // A root made here has no containers yet, and the elements need one to be spawned into.
    if (cleanUp || !level->objectsContainer) {
        level->Repair();
    }
    // Must come after Repair, which provides the containers used here. The size is set for a clean
    // import only; an import added to an existing root leaves its size alone.
    if (cleanUp) {
        level->backgroundContainer->DestroyChildren();
        level->objectsContainer->DestroyChildren();
        level->size = importedLevel.mapSize * m_scaling;
    }
    return level;
}

// The order matters. Candies come first because each hook and suction cup looks one up as it is
// spawned, and lanterns come before hooks because they may add a candy. Rotating records come
// last, when all their riders have been gathered.
void LevelImport::SpawnElements(const ImportedLevel& level) {
    const SceneObjectsRegistry& registry = *m_sceneObjectsRegistry;
    std::ranges::for_each(level.candies, [this](const auto& candy) { SpawnCandy(candy); });
    std::ranges::for_each(level.lanterns, [this](const auto& lantern) { SpawnLantern(lantern); });
    for (const auto& gun : level.ropeGuns) {
        SpawnAt(registry.ropeGunTemplate, gun.position);
    }
    std::ranges::for_each(level.hooks, [this](const auto& hook) { SpawnHook(hook); });
    std::ranges::for_each(level.suctionCaps, [this](const auto& cup) { SpawnSuctionCup(cup); });
    // Spawned in place and offered to the records with repeatRotation off, as hooks and suction
    // cups are. Bubbles, pumps, bouncers and teleports pass true. The other kinds are not offered,
    // so a record does not carry them.
    for (const auto& glumph : level.glumphs) {
        CheckForRotatingRecordDependency(level, glumph.position, SpawnAt(registry.glumphTemplate, glumph.position),
                                         false);
    }
    std::ranges::for_each(level.stars, [this](const auto& star) { SpawnStar(star); });
    for (const auto& bubble : level.bubbles) {
        CheckForRotatingRecordDependency(level, bubble.position, SpawnAt(registry.bubbleTemplate, bubble.position),
                                         true);
    }
    for (const auto& snail : level.snails) {
        SpawnAt(registry.snailTemplate, snail.position);
    }
    for (const auto& pump : level.pumps) {
        CheckForRotatingRecordDependency(level, pump.position,
                                         SpawnAt(registry.pumpTemplate, pump.position, pump.angle), true);
    }
    for (const auto& pipe : level.steamPipes) {
        SpawnAt(registry.steamPipeTemplate, pipe.position, pipe.angle);
    }
    // The angle goes to the chute's rotatable part, and the root stays unturned.
    for (const auto& chute : level.bambooChutes) {
        SpawnAt(registry.bambooChute, chute.position).Get<BambooChute>()->rotatablePart()->SetLocalAngle(chute.angle);
    }
    if (level.water) {
        SpawnWater(*level.water);
    }
    std::ranges::for_each(level.rockets, [this](const auto& rocket) { SpawnRocket(rocket); });
    std::ranges::for_each(level.bouncers, [this](const auto& bouncer) { SpawnBouncer(bouncer); });
    std::ranges::for_each(level.teleports, [this](const auto& teleport) { SpawnTeleport(teleport); });
    std::ranges::for_each(level.spikes, [this](const auto& spike) { SpawnSpike(spike); });
    // Each entry is the first segment of a hand, so it has no parent. The update runs once, after
    // SpawnHand has built and linked every segment that follows from it.
    for (const auto& hand : level.roboHands) {
        SpawnHand(hand, nullptr).Get<RoboHandSegment>()->UpdatePositionAndVisuals();
    }
    std::ranges::for_each(level.rotatedCircles, [this](const auto& circle) { SpawnRotatingRecord(circle); });
}

// The name is made unique after the object is in its container, as UniqueName compares it with its
// siblings. The template's own name is stored beside the object for TemplateOf.
SceneObject& LevelImport::SpawnTemplate(const Template<>& element, SceneObject& container) {
    SceneObject& object = element.Instantiate(container);
    object.SetName(UniqueName(object));
    m_spawnedTemplates.emplace_back(object, element.Name());
    return object;
}

// An angle of 0 is not applied, so the object then keeps whatever angle its template has.
SceneObject& LevelImport::SpawnAt(const Template<>& element, Vec2 position, float angle) {
    SceneObject& object = SpawnTemplate(element, *m_level->objectsContainer);
    object.SetLocalPosition(ProcessPosition(position));
    if (angle != 0.0f) {
        object.SetLocalAngle(angle);
    }
    return object;
}

// The candy is remembered for GetNearestSuitableCandy. One that is spawned without being added to
// m_candies could not be tied to a rope.
void LevelImport::SpawnCandy(const ImportedLevel::Candy& candy) {
    const Template<Candy>& element = m_sceneObjectsRegistry->GetCandyTemplate(candy.type);
    m_candies.emplace_back(SpawnAt(Template<>(element.Name()), candy.position));
}

void LevelImport::SpawnLantern(const ImportedLevel::Lantern& lantern) {
    SceneObject& object = SpawnAt(m_sceneObjectsRegistry->lanternTemplate, lantern.position);
    if (!lantern.movementPath.empty()) {
        ApplyWaypointMovement(object, lantern.movementPath, lantern.movementSpeed, 0.0f);
    }
    // A lantern's candy is made only when there is none yet. With two such lanterns and no candy
    // in the sketch, the first makes one and the second does not.
    if (lantern.withCandy && m_candies.empty()) {
        SpawnCandy({.type = CandyType::Whole, .position = lantern.position});
    }
}

// A star gets one movement at most: a circle wins over a path, and a path over spinning. Speed and
// radius are scaled here for the circle because ApplyCircularMovement expects level units, while
// ApplyWaypointMovement scales its path and speed itself.
void LevelImport::SpawnStar(const ImportedLevel::Star& star) {
    SceneObject& object = SpawnAt(m_sceneObjectsRegistry->starTemplate, star.position);
    if (star.movementRadius > kSmallest) {
        ApplyCircularMovement(object, star.movementSpeed * m_scaling, star.movementRadius * m_scaling,
                              star.movementClockwise, 0.0f);
    } else if (!star.movementPath.empty()) {
        ApplyWaypointMovement(object, star.movementPath, star.movementSpeed, 0.0f);
    } else if (std::abs(star.rotationSpeed) > kSmallest) {
        ApplySpinningMovement(object, 0.0f, star.rotationSpeed);
    }
}

// A hook with a move length sits on a rail, which is spawned in its place and holds it as a child.
// Rope and reach are handled the same way in both cases; only the pair of templates differs.
void LevelImport::SpawnHook(const ImportedLevel::Hook& hook) {
    const SceneObjectsRegistry& registry = *m_sceneObjectsRegistry;
    SceneObject* spawned = nullptr;
    if (hook.moveLength > kSmallest) {
        SceneObject& slider =
            SpawnRopeOrReach(hook, registry.sliderWithHookTemplate, registry.sliderWithGrabbingHookTemplate);
        const Ref<SliderWithHook> rail = slider.Get<SliderWithHook>();
        rail->SetLength(ProcessDistance(hook.moveLength));
        rail->SetOffset(ProcessDistance(hook.moveOffset));
        if (hook.moveVertical) {
            slider.SetLocalAngle(-90.0f);
        }
        // The record carries the hook, which the rail holds.
        spawned = &slider.GetInChildren<Hook>()->Object();
    } else {
        spawned = &SpawnRopeOrReach(hook, registry.hookTemplate, registry.grabbingHookTemplate);
    }
    CheckForRotatingRecordDependency(*m_importedLevel, hook.position, *spawned, false);
}

// Shares the hook's data and its choice between rope and reach, but is never put on a rail, so the
// move values are not read here.
void LevelImport::SpawnSuctionCup(const ImportedLevel::Hook& cup) {
    SceneObject& object = SpawnRopeOrReach(cup, m_sceneObjectsRegistry->suctionCupTemplate,
                                           m_sceneObjectsRegistry->grabbingSuctionCupTemplate);
    object.Get<SuctionCup>()->SetSticky(cup.isSticky);
    CheckForRotatingRecordDependency(*m_importedLevel, cup.position, object, false);
}

// Decides whether the hook starts with a rope or waits for a candy to come near. The object
// returned is the one spawned at the position, which for a rail is the rail and not its hook.
SceneObject& LevelImport::SpawnRopeOrReach(const ImportedLevel::Hook& hook, const Template<>& withRope,
                                           const Template<>& withReach) {
    const Vec2 position = ProcessPosition(hook.position);
    // The candy is looked up even for a hook that ends up with a reach, so a level with hooks
    // needs at least one candy.
    const SceneObject& candy = GetNearestSuitableCandy(hook.targetCandy, position);
    const Vec2 candyPosition = InversedProcessPosition(candy.LocalPosition2D());
    // A radius below 0.01 means no reach, so the rope is tied at once. Otherwise the candy must
    // lie strictly within the radius, compared in sketch units: with a radius of 200, a candy 150
    // away is tied and one 250 away is not.
    const bool isTied = hook.radius < kSmallest || Distance(candyPosition, hook.position) < hook.radius;
    SceneObject& object = SpawnAt(isTied ? withRope : withReach, hook.position);
    // A hook on a rail is the rail's rider.
    const Ref<Hook> rider = object.GetInChildren<Hook>();
    SceneObject& anchor = rider ? rider->Object() : object;
    if (isTied) {
        SceneObject& rope = SpawnTemplate(m_sceneObjectsRegistry->ropeTemplate, *m_level->objectsContainer);
        rope.Get<Rope>()->InitRope(anchor, const_cast<SceneObject&>(candy), ProcessRopeLength(hook.length));
        return object;
    }
    // From here the template must have a GrabbingHook on the anchor. The radius is rounded like a
    // rope length, so 200 becomes 3.0 level units and not 2.0.
    GrabbingHook& reach = *anchor.Get<GrabbingHook>();
    reach.SetEnabled(true);
    reach.SetCaptureRadius(ProcessRopeLength(hook.radius));
    reach.SetRopeLength(ProcessRopeLength(hook.length));
    return object;
}

// The level is measured from the bottom of the map, unlike other positions, and x is always the
// middle. With a map height of 2000 and a level of 500 the surface is at -5, and the object lies
// at -5.75.
void LevelImport::SpawnWater(const ImportedLevel::Water& water) {
    SceneObject& object = SpawnTemplate(m_sceneObjectsRegistry->waterTemplate, *m_level->objectsContainer);
    const float surface = (water.level - m_importedLevel->mapSize.y / 2) * m_scaling - kWaterSurfaceDrop;
    object.SetLocalPosition(Vec3(0.0f, surface, 0.0f));
    // The sign is turned as well as the scale: a speed of 50 is passed on as -0.5.
    if (std::abs(water.speed) > kSmallest) {
        object.Get<Water>()->SetMoving(-water.speed * m_scaling);
    }
}

void LevelImport::SpawnRocket(const ImportedLevel::Rocket& rocket) {
    const SceneObjectsRegistry& registry = *m_sceneObjectsRegistry;
    SceneObject& object =
        SpawnAt(rocket.rotatable ? registry.rocketLauncherTemplate : registry.rocketTemplate, rocket.position);
    // The Rocket may sit on a child, as in the launcher's case, so the angle is given to the
    // rocket's own object and not to the one spawned.
    Rocket& flier = *object.GetInChildren<Rocket>();
    flier.Object().SetLocalAngle(rocket.angle);
    // An impulse of 50 with a factor of 2 gives the forces 5 and 10.
    const float force = rocket.impulse / 10;
    flier.SetForce(force, force * rocket.impulseFactor);
}

void LevelImport::SpawnBouncer(const ImportedLevel::Bouncer& bouncer) {
    SceneObject& object =
        SpawnAt(m_sceneObjectsRegistry->GetBouncerTemplate(bouncer.size), bouncer.position, bouncer.angle);
    // A path without speed is passed over here, so such a bouncer can still spin. Stars and
    // teleports take the path branch regardless of speed, where ApplyWaypointMovement logs a
    // warning and leaves them still.
    if (!bouncer.movementPath.empty() && bouncer.movementSpeed > kSmallest) {
        ApplyWaypointMovement(object, bouncer.movementPath, bouncer.movementSpeed, bouncer.angle);
    } else if (std::abs(bouncer.rotationSpeed) > kSmallest) {
        ApplySpinningMovement(object, bouncer.angle, bouncer.rotationSpeed);
    }
    CheckForRotatingRecordDependency(*m_importedLevel, bouncer.position, object, true);
}

// Chooses one movement in the same order as a star: circle, path, spin. On a path the teleport
// keeps its own angle at each node.
void LevelImport::SpawnTeleport(const ImportedLevel::Teleport& teleport) {
    SceneObject& object = SpawnAt(m_sceneObjectsRegistry->teleportTemplate, teleport.position, teleport.angle);
    object.Get<Teleport>()->SetGroup(teleport.group);
    if (teleport.movementRadius > kSmallest) {
        ApplyCircularMovement(object, teleport.movementSpeed * m_scaling, teleport.movementRadius * m_scaling,
                              teleport.movementClockwise, 0.0f);
    } else if (!teleport.movementPath.empty()) {
        ApplyWaypointMovement(object, teleport.movementPath, teleport.movementSpeed, teleport.angle);
    } else if (std::abs(teleport.rotationSpeed) > kSmallest) {
        ApplySpinningMovement(object, teleport.angle, teleport.rotationSpeed);
    }
    CheckForRotatingRecordDependency(*m_importedLevel, teleport.position, object, true);
}

// Chooses its movement as a bouncer does, but is not offered to the rotating records.
void LevelImport::SpawnSpike(const ImportedLevel::Spike& spike) {
    SceneObject& object = SpawnAt(m_sceneObjectsRegistry->GetSpikeTemplate(spike.size), spike.position, spike.angle);
    if (!spike.movementPath.empty() && spike.movementSpeed > kSmallest) {
        ApplyWaypointMovement(object, spike.movementPath, spike.movementSpeed, spike.angle);
    } else if (std::abs(spike.rotationSpeed) > kSmallest) {
        ApplySpinningMovement(object, spike.angle, spike.rotationSpeed);
    }
}

// Builds the hand depth first, and a segment may branch into several. Segments are linked through
// Init and not through the scene's tree: all of them lie side by side in the objects container.
// Only the first is placed from the sketch; the position of a later one is not read.
SceneObject& LevelImport::SpawnHand(const ImportedLevel::HandSegment& segment, Ref<SceneObject> parent) {
    SceneObject& object = SpawnTemplate(m_sceneObjectsRegistry->handTemplate, *m_level->objectsContainer);
    if (!parent) {
        object.SetLocalPosition(ProcessPosition(segment.position));
    }
    const Ref<RoboHandSegment> previous = parent ? parent->Get<RoboHandSegment>() : nullptr;
    object.Get<RoboHandSegment>()->Init(ProcessDistance(segment.length), segment.angle, segment.rotatable, previous);
    for (const ImportedLevel::HandSegment& next : segment.nextSegments) {
        SpawnHand(next, object);
    }
    return object;
}

void LevelImport::SpawnRotatingRecord(const ImportedLevel::RotatedCircle& circle) {
    SceneObject& object = SpawnAt(m_sceneObjectsRegistry->rotatingRecordTemplate, circle.position, circle.angle);
    // Its radius follows from its scale.
    object.SetLocalScale(circle.size * m_scaling * kRecordScale);
    const std::vector<Ref<RotatingRecordTouchZone>> handles = object.GetAllInChildren<RotatingRecordTouchZone>();
    // One handle is switched off only if another remains, so a record whose template has a single
    // handle keeps it.
    if (circle.oneHandle && handles.size() > 1) {
        handles.front()->Object().SetActive(false);
    }
    // Riders are filed under the circle's centre. The exact comparison works because key and
    // search value are both the unchanged position from the sketch.
    const auto riders =
        std::ranges::find(m_rotatingRecordDependencies, circle.position, &Dependencies::value_type::first);
    if (riders == m_rotatingRecordDependencies.end()) {
        return;
    }
    RotatingRecord& record = *object.Get<RotatingRecord>();
    for (const Ref<RotatingChildElement>& rider : riders->second) {
        record.AddChild(*rider);
    }
}

// Must run for an element before the records are spawned, since a rider filed later would not be
// picked up. An element within several circles gets a separate RotatingChildElement for each of
// them.
void LevelImport::CheckForRotatingRecordDependency(const ImportedLevel& level, Vec2 position, SceneObject& target,
                                                   bool repeatRotation) {
    for (const ImportedLevel::RotatedCircle& circle : level.rotatedCircles) {
        if (!IsObjectInsideRotatingRecord(position, circle.position, circle.size)) {
            continue;
        }
        RotatingChildElement& rider = target.Add<RotatingChildElement>();
        rider.SetRepeatRotation(repeatRotation);
        auto riders =
            std::ranges::find(m_rotatingRecordDependencies, circle.position, &Dependencies::value_type::first);
        if (riders == m_rotatingRecordDependencies.end()) {
            // The iterator is taken anew from insert, because growing the vector can invalidate
            // the old one.
            riders = m_rotatingRecordDependencies.insert(riders, {circle.position, {}});
        }
        riders->second.emplace_back(rider);
    }
}

// Takes the position in level units. Type comes before distance: a far candy of the wanted type
// beats a near one of another type.
SceneObject& LevelImport::GetNearestSuitableCandy(CandyType candyType, Vec2 position) const {
    if (m_candies.empty()) {
        throw std::runtime_error("Can't find any candy.");
    }
    // The range must not be empty, as std::ranges::min has no result for that; both calls below
    // are guarded by a check. It is taken by forwarding reference because a filter view cannot be
    // iterated as const.
    const auto nearestOf = [&](auto&& candidates) {
        return std::ranges::min(candidates, {}, [&](const Ref<SceneObject>& candy) {
            return Distance(candy->LocalPosition2D(), position);
        });
    };
    const auto isOfType = [&](const Ref<SceneObject>& candy) { return candy->Get<Candy>()->type() == candyType; };
    if (std::ranges::any_of(m_candies, isOfType)) {
        return *nearestOf(m_candies | std::views::filter(isOfType));
    }
    Log::Warning("Can't find candy of type '{}'. Trying to find any candy...", EnumName(candyType));
    return *nearestOf(m_candies);
}

// Points are offsets from where the object stands, not map positions, so they are scaled and
// flipped without being centred. No node is added for a way back to the start.
void LevelImport::ApplyWaypointMovement(SceneObject& object, const std::vector<Vec2>& movementPath, float movementSpeed,
                                        float angle) const {
    // A speed of 0 or less would take for ever, or go back in time.
    if (movementSpeed <= 0.0f) {
        Log::Warning("{} has a path but no speed, and stays where it is", object.Name());
        return;
    }
    std::vector<MovingObject::Node> nodes;
    Vec2 previous{};
    for (const Vec2& point : movementPath) {
        const Vec2 position = ProcessOffset(point);
        // The time for a leg is its length over the speed, both in level units. From the start to
        // (300, 400) at a speed of 100 is 5 units at 1 unit a second, so 5 seconds.
        nodes.push_back({.duration = Distance(previous, position) / (m_scaling * movementSpeed),
                         .position = position,
                         .angle = angle,
                         .ease = Ease::Linear});
        previous = position;
    }
    object.GetOrAdd<MovingObject>().ProvideNewPath(std::move(nodes));
}

void LevelImport::ApplyCircularMovement(SceneObject& object, float movementSpeed, float radius, bool clockwise,
                                        float initialAngle) const {
    // The inner division gives the seconds for one turn. A radius of 2 at a speed of 1 takes about
    // 12.57 seconds, so about 28.6 degrees a second. A speed of 0 makes that time infinite and the
    // result 0.
    const float degreesPerSecond = 360.0f / (radius * 2.0f * std::numbers::pi_v<float> / movementSpeed);
    object.GetOrAdd<CircularMovingObject>().Init(degreesPerSecond, radius, clockwise, initialAngle);
}

// Uses the circular mover with a radius of 0, so the object stays on its spot. The sign of the
// speed becomes the direction: -90 is 90 degrees a second, not clockwise.
void LevelImport::ApplySpinningMovement(SceneObject& object, float initialAngle, float rotationSpeed) const {
    CircularMovingObject& mover = object.GetOrAdd<CircularMovingObject>();
    mover.Init(std::abs(rotationSpeed), 0.0f, rotationSpeed > 0.0f, initialAngle);
    mover.SetForceLookOutside(true);
}

}  // namespace Tandwick
