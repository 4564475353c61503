#pragma once

#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationBanner.h"

namespace Tandwick {

/// The score of an event's run so far, over the mascot when one of its levels is won.
class EventCelebrationMessage final : public CelebrationBanner {
public:
    void AnimateAppearance(bool isLastLevel, int currentSequenceScore, int bestEventSequenceScore);

    COMPONENT(EventCelebrationMessage, CelebrationBanner, ())
};

}  // namespace Tandwick
