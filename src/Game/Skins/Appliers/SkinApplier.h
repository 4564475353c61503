#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelSeasonalVisuals.h"

namespace Tandwick {

class GameProgress;

/// Shows one kind of skin: the one that the player has equipped, or else the one that it is told to.
class SkinApplier : public Component {
public:
    /// An empty or unknown id is the default look.
    void ApplySkinById(std::string id);

protected:
    /// Looks among the special visuals, then among the months. Null when there are none with this id.
    static const LevelSeasonalVisuals* FindVisuals(const std::string& id);

private:
    void OnEnable() override;

    virtual void Show(const std::string& id) = 0;
    virtual const std::string& GetSaveStateReference(const GameProgress& progress) const = 0;

    /// Shows the equipped skin, unless it is on show.
    void FollowProgress();

    bool m_applyAutomatically = true;
    std::optional<std::string> m_currentSkinId;

    COMPONENT(SkinApplier, Component, (m_applyAutomatically))
};

/// An applier whose ids name seasonal visuals, from which it takes a T.
template <class T>
class LockedSkinApplierBase : public SkinApplier {
    virtual const UnlockableVisual<T>& ResolveSkin(const LevelSeasonalVisuals& visuals) const = 0;
    /// What the skin leaves empty takes the default look.
    virtual void ApplySkin(const T& skin) = 0;

    T ResolveSkinById(const std::string& id) const {
        const LevelSeasonalVisuals* visuals = FindVisuals(id);
        return visuals ? ResolveSkin(*visuals).value : T{};
    }

    void Show(const std::string& id) final { ApplySkin(ResolveSkinById(id)); }
};

/// Gives the sprite to the object's SpriteRenderer, Image or SpriteSlot. The object may be missing.
void ShowSkinSprite(Ref<SceneObject> picture, const Asset<Sprite>& sprite);

}  // namespace Tandwick
