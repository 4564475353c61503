/*
 * Gathers the templates that a miniature's pictures are instantiated from into one record with no
 * logic of its own. BuildMiniature receives it by const reference, next to the level whose
 * elements it has to picture. Entries that need no more than the common preview interface share
 * the Picture alias, while the others are typed by their own preview class, which gives an
 * instance's specific members without a cast.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/ElementLooks.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GeneratedLevelPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GlumphPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GrabbingHookPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/JointedPreviews.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/RopePreview.h"

namespace Tandwick {

/// The template of each picture that miniatures are made of. Every one has a GameplayElementPreview.
struct PreviewPictures {
    using Picture = Template<GameplayElementPreview>;

    Template<GlumphPreview> glumphTemplate;
    Picture candyTemplate;
    Picture starTemplate;
    Picture pumpTemplate;
    Picture bubbleTemplate;
    // Top and bottom are separate templates, so the two become separate instances and can take
    // different places in the bottom-up order of a miniature's pictures.
    Picture suctionCupTopTemplate;
    Picture suctionCupBottomTemplate;
    /// Its rectangle is the rail, and its pivot the rail's start.
    Picture sliderBottomTemplate;
    Picture sliderTopTemplate;
    /// Both have a child "VisualRoot/TipHolder".
    Picture ropeGunTemplate;
    Picture pullingRopeGunTemplate;
    Picture steamPipeTemplate;
    Picture snailTemplate;
    Picture waterTemplate;
    Picture bambooChuteTemplate;
    Picture gravityButtonTemplate;
    Picture attractorButtonTemplate;
    Picture cannonTopTemplate;
    Picture cannonBottomTemplate;
    Picture lanternTemplate;
    Picture magnetTemplate;
    Picture bombTemplate;
    Picture triggerTemplate;
    Picture waterSourceTemplate;
    Picture waterPlugTemplate;
    Picture ghostTemplate;
    Picture nightLightTemplate;
    Template<GrabbingHookPreview> grabbingHookTemplate;
    // RopePreview is a Graphic that builds its own mesh, so an instance gets its shape from Init,
    // with two ends and a length, and not from stretching a picture.
    Template<RopePreview> ropeTemplate;
    Template<HookPreview> hookTemplate;
    Template<SpikesPreview> spikesTemplate;
    Template<BouncerPreview> bouncerTemplate;
    Template<TeleportPreview> teleportTemplate;
    Template<RoboHandPreview> roboHandTemplate;
    Template<CandyPartPreview> candyPartTemplate;
    Template<MagicPathPreview> magicPathTemplate;
    Template<RotatingRecordPreview> rotatingRecordPreview;
    Template<RopeWheelPreview> ropeWheelPreview;
    Template<SliderWithBouncerPreview> sliderWithBouncerPreview;

    // Repeats the fields declared above, in the same order. The macro sees only the names it is
    // given, so a new template has to be added in both places, and a renamed one changed in both.
    RECORD(PreviewPictures,
           (glumphTemplate, candyTemplate, starTemplate, pumpTemplate, bubbleTemplate, suctionCupTopTemplate,
            suctionCupBottomTemplate, sliderBottomTemplate, sliderTopTemplate, ropeGunTemplate, pullingRopeGunTemplate,
            steamPipeTemplate, snailTemplate, waterTemplate, bambooChuteTemplate, gravityButtonTemplate,
            attractorButtonTemplate, cannonTopTemplate, cannonBottomTemplate, lanternTemplate, magnetTemplate,
            bombTemplate, triggerTemplate, waterSourceTemplate, waterPlugTemplate, ghostTemplate, nightLightTemplate,
            grabbingHookTemplate, ropeTemplate, hookTemplate, spikesTemplate, bouncerTemplate, teleportTemplate,
            roboHandTemplate, candyPartTemplate, magicPathTemplate, rotatingRecordPreview, ropeWheelPreview,
            sliderWithBouncerPreview))
};

}  // namespace Tandwick
