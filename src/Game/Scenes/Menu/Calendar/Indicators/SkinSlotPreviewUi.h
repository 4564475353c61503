#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Skins/CollectionUnlockStatus.h"

namespace Tandwick {

class Image;
class LevelPackDescription;
class Skeleton;
struct Sprite;

/// The picture of one of a month's six looks: the mascot's outfit, his seat or accessory, the rope, the candy or a
/// hook.
class SkinSlotPreviewUi final : public Component {
public:
    /// Throws std::out_of_range for a slot outside the six.
    void Init(const LevelPackDescription& levelPack, CollectionUnlockStatus::SlotType slotType);

private:
    Ref<Skeleton> m_glumphAnimation;
    Ref<Image> m_seatImage;
    Ref<Image> m_accessoryImage;
    Ref<Image> m_ropeImage;
    Ref<Image> m_hookImage;
    Ref<Image> m_candyImage;
    Ref<Image> m_backgroundImage;
    Ref<SceneObject> m_glumphSkinContainer;
    Ref<SceneObject> m_glumphSeatContainer;
    Ref<SceneObject> m_glumphAccessoryContainer;
    Ref<SceneObject> m_ropeContainer;
    Ref<SceneObject> m_hookContainer;
    Ref<SceneObject> m_candyContainer;
    std::string m_defaultGlumphOutfitSkin;
    Asset<Sprite> m_defaultGlumphSeat;
    Asset<Sprite> m_defaultCandy;
    Asset<Sprite> m_defaultHook;
    Asset<Sprite> m_defaultAccessory;
    Asset<Sprite> m_defaultRope;

    COMPONENT(SkinSlotPreviewUi, Component,
              (m_glumphAnimation, m_seatImage, m_accessoryImage, m_ropeImage, m_hookImage, m_candyImage,
               m_backgroundImage, m_glumphSkinContainer, m_glumphSeatContainer, m_glumphAccessoryContainer,
               m_ropeContainer, m_hookContainer, m_candyContainer, m_defaultGlumphOutfitSkin, m_defaultGlumphSeat,
               m_defaultCandy, m_defaultHook, m_defaultAccessory, m_defaultRope))
};

}  // namespace Tandwick
