#pragma once

#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Image;
struct Sprite;

/// Varies the paper and trimmings of a notepad card, so that neighbours differ.
class NotepadUi final : public Component {
public:
    /// An image and the sprites that it may show.
    struct RandomSprites {
        Ref<Image> image;
        std::vector<Asset<Sprite>> sprites;

        RECORD(RandomSprites, (image, sprites))
    };

    /// Consecutive seeds cycle through the variants.
    void Init(int seed);

private:
    std::vector<RandomSprites> m_randomSprites;

    COMPONENT(NotepadUi, Component, (m_randomSprites), (Init))
};

}  // namespace Tandwick
