#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"

namespace Tandwick {

/// The element templates that imported levels are built from: data/configs/SceneObjectsRegistry.json.
struct SceneObjectsRegistry {
    /// A square of one unit, stretched over the level behind its elements while it is being looked at.
    Template<> testBackground;
    Template<> glumphTemplate;
    /// One for each type of candy.
    std::vector<Template<Candy>> candyTemplates;
    Template<> starTemplate;
    /// A hook for a rope that is there from the start.
    Template<> hookTemplate;
    Template<> sliderWithHookTemplate;
    /// Kept for levels that are put together by hand; imports have no such element.
    Template<> sliderWithBouncerTemplate;
    Template<> teleportTemplate;
    Template<> ropeTemplate;
    Template<> bubbleTemplate;
    Template<> bouncer1Template;
    Template<> bouncer2Template;
    Template<> suctionCupTemplate;
    Template<> pumpTemplate;
    Template<> steamPipeTemplate;
    /// Spikes of 3, 5, 7 and 9 units.
    Template<> spike1Template;
    Template<> spike2Template;
    Template<> spike3Template;
    Template<> spike4Template;
    Template<> rocketTemplate;
    Template<> rocketLauncherTemplate;
    Template<> ropeGunTemplate;
    Template<> waterTemplate;
    Template<> snailTemplate;
    Template<> handTemplate;
    Template<> bambooChute;
    Template<> lanternTemplate;
    Template<> rotatingRecordTemplate;
    /// The same three with a GrabbingHook, for those that throw their rope when the candy comes near.
    Template<> grabbingHookTemplate;
    Template<> sliderWithGrabbingHookTemplate;
    Template<> grabbingSuctionCupTemplate;

    /// The first candy template for an unknown type, with an error.
    const Template<Candy>& GetCandyTemplate(CandyType type) const;
    /// Sizes 1 to 4; the first for any other, with an error.
    const Template<>& GetSpikeTemplate(int size) const;
    /// Sizes 1 and 2; the first for any other, with an error.
    const Template<>& GetBouncerTemplate(int size) const;

    void Validate() const;

    RECORD(SceneObjectsRegistry,
           (testBackground, glumphTemplate, candyTemplates, starTemplate, hookTemplate, sliderWithHookTemplate,
            sliderWithBouncerTemplate, teleportTemplate, ropeTemplate, bubbleTemplate, bouncer1Template,
            bouncer2Template, suctionCupTemplate, pumpTemplate, steamPipeTemplate, spike1Template, spike2Template,
            spike3Template, spike4Template, rocketTemplate, rocketLauncherTemplate, ropeGunTemplate, waterTemplate,
            snailTemplate, handTemplate, bambooChute, lanternTemplate, rotatingRecordTemplate, grabbingHookTemplate,
            sliderWithGrabbingHookTemplate, grabbingSuctionCupTemplate))
};

}  // namespace Tandwick
