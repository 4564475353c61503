#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Events/Quests/Config/QuestConfig.h"

namespace Tandwick {

/// A collectible that goes away now and then, for the level to put it back beside the next star of its round.
class IDisappearQuestElement {
public:
    virtual ~IDisappearQuestElement() = default;

    /// What to remove.
    virtual SceneObject& elementRoot() = 0;
    virtual int elementStarId() const = 0;
    virtual Vec3 starCachedPosition() const = 0;
    virtual const QuestConfig& elementConfig() const = 0;

    Signal<IDisappearQuestElement&> OnDisappear;
};

}  // namespace Tandwick
