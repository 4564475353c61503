#pragma once

#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;
struct Sprite;

/// Gives a renderer, by default its own object's, one of several sprites.
class RandomSprite final : public Component {
private:
    void OnCreate() override;

    std::vector<Asset<Sprite>> m_randomSprites;
    Ref<SpriteRenderer> m_spriteRenderer;

    COMPONENT(RandomSprite, Component, (m_randomSprites, m_spriteRenderer))
};

}  // namespace Tandwick
