/*
 * Checks that equipped skins reach the visuals of spawned game objects. The tests equip through
 * LockedSkinsAccessor or write skin ids straight into the progress, then read the sprite, texture
 * or skeleton skin off the object. Objects are spawned before as well as after a change, since a
 * live object has to follow it while a new one must start out right. The last test goes through
 * the registry's level packs instead and checks their skin data.
 */
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Skins/LockedSkinsAccessor.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class SkinAppliersTest : public PlayerTest {
protected:
    static SceneObject& Spawn(std::string name) { return Template<>(std::move(name)).Instantiate(); }
    // The lookups are not checked, so the child must exist and carry a SpriteRenderer itself.
    static std::string SpriteOf(SceneObject& object, std::string_view child) {
        return object.FindInChildren(child)->Get<SpriteRenderer>()->sprite.Name();
    }
    static std::string TextureOf(const SceneObject& rope) { return rope.Get<LineRenderer>()->material.texture.Name(); }
};

TEST_F(SkinAppliersTest, WhatIsOnScreenFollowsEquippingAndUnequipping) {
    // These are spawned before anything is equipped, so the expectations below hold only if a
    // change reaches objects that are already alive.
    SceneObject& glumph = Spawn("Glumph/World");
    SceneObject& half = Spawn("Elements/CandyLeft");
    SceneObject& pin = Spawn("Elements/Parts/HookPin");
    SceneObject& rope = Spawn("Elements/Parts/RopeVisual");
    SceneObject& chain = Spawn("Elements/Parts/ChainVisual");
    const LockedSkinsAccessor october(TodayLevel().levelPack(), Progress(), Registry(),
                                      Services::Get<ProtectedTime>().UtcNow());
    // Toggling flips the state of a slot: the first pass equips October's skins and the second
    // takes them off again.
    const auto toggleAll = [&] {
        for (const SkinSlotType slot : kSkinSlotTypes) {
            october.Get(slot).Toggle();
        }
    };

    toggleAll();
    EXPECT_EQ(glumph.Get<Skeleton>()->Skin(), "October");
    EXPECT_EQ(SpriteOf(glumph, "Seat"), "Skins/October/Glumph/Seat");
    EXPECT_TRUE(glumph.FindInChildren("AccessoryBack")->IsActive());
    EXPECT_FALSE(glumph.FindInChildren("AccessoryFront")->IsActive());
    EXPECT_EQ(SpriteOf(half, "Picture"), "Skins/October/Props/Left");
    // Only the beginning of the name is compared, which leaves open which of the month's coiled
    // hooks was taken.
    EXPECT_TRUE(SpriteOf(pin, "Coiled").starts_with("Skins/October/Props/CoiledHook"));
    EXPECT_EQ(TextureOf(rope), "Skins/October/Rope");
    EXPECT_EQ(TextureOf(chain), "Gameplay/Chain") << "a chain must never look as if it could be cut";
    EXPECT_EQ(TextureOf(Spawn("Elements/Parts/RopeVisual")), "Skins/October/Rope") << "not even for one frame";

    toggleAll();
    EXPECT_EQ(glumph.Get<Skeleton>()->Skin(), "Default");
    EXPECT_EQ(SpriteOf(glumph, "Seat"), "Glumph/Seats/Shelf");
    EXPECT_FALSE(glumph.FindInChildren("AccessoryBack")->IsActive());
    EXPECT_EQ(SpriteOf(half, "Picture"), "Gameplay/Candy/Left");
    EXPECT_EQ(SpriteOf(pin, "Bare"), "Gameplay/Hook/Pin");
    EXPECT_EQ(TextureOf(rope), "Gameplay/Twine");
}

TEST_F(SkinAppliersTest, IdsFromAnotherVersionAndSkinsThatASetLacksShowTheDefault) {
    // Written straight into the progress before anything is spawned, without the accessor. The
    // visuals themselves must therefore fall back when an id leads to no skin.
    Progress().glumphSkinName = "Astronaut";
    Progress().glumphSeatSkinName = "Smarch";
    Progress().candySkinName = "Anniversary";
    Progress().starSkinId = 99;

    SceneObject& glumph = Spawn("Glumph/World");
    EXPECT_EQ(glumph.Get<Skeleton>()->Skin(), "Default");
    EXPECT_EQ(SpriteOf(glumph, "Seat"), "Glumph/Seats/Shelf");
    EXPECT_EQ(SpriteOf(Spawn("Elements/Candy"), "Picture"), "Gameplay/Candy/Whole");
    EXPECT_EQ(SpriteOf(Spawn("Elements/Star"), "Picture"), "Gameplay/Star/Lit");
}

TEST_F(SkinAppliersTest, AStarSkinHasItsOwnDarkFormAndTurnsOnlyTheHueOfItsSparks) {
    Progress().starSkinId = 4;
    SceneObject& star = Spawn("Elements/NightStar");
    star.FindInChildren("Dark")->SetActive(true);
    EXPECT_EQ(SpriteOf(star, "Picture"), "Skins/Stars/Frost");
    EXPECT_EQ(SpriteOf(star, "Dark"), "Skins/Stars/FrostDark");

    const Color spark = star.FindInChildren("Burst")->Get<ParticleSystem>()->colorOverLifetime.Evaluate(0);
    EXPECT_NEAR(spark.b, 1.0f, 0.01f);
    // 0x4d is 77, so red should be about 0.302, give or take 0.01.
    EXPECT_NEAR(spark.r, 0x4d / 255.0f, 0.01f);
}

TEST_F(SkinAppliersTest, EveryMonthHasSixSkinsWithinReach) {
    // One mascot serves for the whole loop, as its skeleton has to hold the skins of the months
    // side by side.
    const Ref<Skeleton> mascot = Spawn("Glumph/World").Get<Skeleton>();
    for (const LevelPack& pack : Registry().levelPacks) {
        const LevelSeasonalVisuals& month = *pack.seasonalVisuals;
        // Names the month in a failure message, which would not tell otherwise which pack of the
        // loop was at fault.
        SCOPED_TRACE(month.visualsId);
        EXPECT_TRUE(mascot->HasSkin(month.glumphSkin.value));
        EXPECT_TRUE(month.glumphSeatSprite.value.gameplay && month.accessorySprite.value.uiImage);
        EXPECT_TRUE(month.candySprite.value.whole && month.ropeSkin.value.texture);
        EXPECT_FALSE(month.hookSprites.value.withRope.empty());
        EXPECT_LE(month.glumphSkin.starsRequired, 280);
    }
}

}  // namespace
}  // namespace Tandwick
