#pragma once

#include "Engine/Data/Asset.h"
#include "Game/Levels/LevelImport/ImportedLevel.h"
#include "Game/Levels/LevelImport/SceneObjectsRegistry.h"

namespace Tandwick {

class LevelInfo;
class RotatingChildElement;

/// Builds the elements of a sketched level in the open scene's level root, from the templates of the registry.
/// Sketch units become level units at `m_scaling`, and y turns upwards about the middle of the map. The root may be
/// asleep under an inactive object, as it is when the level is to be written to a file.
class LevelImport final : public Component {
public:
    /// Where the level tool writes imported levels, and keeps the imports that they replace, among the levels.
    static constexpr std::string_view LevelTemplatesDirectory = "Debug/Imported";
    static constexpr std::string_view LevelTemplatesArchiveDirectory = "Debug/Imported/Archive";

    /// Makes a new root with `cleanUp`, or else adds to the one there is. Gives the root.
    LevelInfo& CreateLevel(const ImportedLevel& importedLevel, bool cleanUp);

    /// The template that an object of the last import was made from, or empty.
    std::string TemplateOf(const SceneObject& object) const;

    Vec3 ProcessPosition(Vec2 position) const;
    Vec2 InversedProcessPosition(Vec2 position) const;
    Vec2 ProcessOffset(Vec2 offset) const { return {offset.x * m_scaling, -offset.y * m_scaling}; }
    float ProcessDistance(float distance) const { return distance * m_scaling; }
    /// One step of 1.5 more than the nearest multiple of 1.5.
    float ProcessRopeLength(float length) const;

    /// A sketch's speeds are in its units a second. A speed of 0 or less moves nothing.
    void ApplyWaypointMovement(SceneObject& object, const std::vector<Vec2>& movementPath, float movementSpeed,
                               float angle) const;
    void ApplyCircularMovement(SceneObject& object, float movementSpeed, float radius, bool clockwise,
                               float initialAngle) const;
    /// Turns it in place; clockwise for a speed above 0.
    void ApplySpinningMovement(SceneObject& object, float initialAngle, float rotationSpeed) const;

    static bool IsObjectInsideRotatingRecord(Vec2 objectPosition, Vec2 recordPosition, float size);
    /// The box, in the level's space, around its elements and the reach of their grabbing hooks; none without elements.
    static std::optional<Rect> ElementsBounds(const LevelInfo& level);

private:
    using Dependencies = std::vector<std::pair<Vec2, std::vector<Ref<RotatingChildElement>>>>;

    Ref<LevelInfo> FindOrCreateRoot(const ImportedLevel& importedLevel, bool cleanUp, const std::string& name);
    void SpawnElements(const ImportedLevel& importedLevel);
    SceneObject& SpawnTemplate(const Template<>& element, SceneObject& container);
    SceneObject& SpawnAt(const Template<>& element, Vec2 position, float angle = 0.0f);
    void SpawnCandy(const ImportedLevel::Candy& candy);
    void SpawnLantern(const ImportedLevel::Lantern& lantern);
    void SpawnStar(const ImportedLevel::Star& star);
    void SpawnHook(const ImportedLevel::Hook& hook);
    void SpawnSuctionCup(const ImportedLevel::Hook& cup);
    /// Ties the rope, or gives the hook its reach, and gives the hook that was made.
    SceneObject& SpawnRopeOrReach(const ImportedLevel::Hook& hook, const Template<>& withRope,
                                  const Template<>& withReach);
    void SpawnWater(const ImportedLevel::Water& water);
    void SpawnRocket(const ImportedLevel::Rocket& rocket);
    void SpawnBouncer(const ImportedLevel::Bouncer& bouncer);
    void SpawnTeleport(const ImportedLevel::Teleport& teleport);
    void SpawnSpike(const ImportedLevel::Spike& spike);
    SceneObject& SpawnHand(const ImportedLevel::HandSegment& segment, Ref<SceneObject> parent);
    void SpawnRotatingRecord(const ImportedLevel::RotatedCircle& circle);
    void CheckForRotatingRecordDependency(const ImportedLevel& level, Vec2 position, SceneObject& target,
                                          bool repeatRotation);
    /// Of the requested type if there is one. Throws when there is no candy at all.
    SceneObject& GetNearestSuitableCandy(CandyType candyType, Vec2 position) const;

    Asset<SceneObjectsRegistry> m_sceneObjectsRegistry{"SceneObjectsRegistry"};
    /// Level units to a sketch unit.
    float m_scaling = 0.01f;
    /// A mask that is fitted to the level, with the test background behind it; may be missing.
    Ref<SceneObject> m_mask;

    Dependencies m_rotatingRecordDependencies;
    const ImportedLevel* m_importedLevel = nullptr;
    Ref<LevelInfo> m_level;
    std::vector<Ref<SceneObject>> m_candies;
    std::vector<std::pair<Ref<SceneObject>, std::string>> m_spawnedTemplates;

    COMPONENT(LevelImport, Component, (m_sceneObjectsRegistry, m_scaling, m_mask))
};

}  // namespace Tandwick
