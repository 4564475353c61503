/*
 * Checks that a kind's template can do what its placing asks, and that its pickup radius covers
 * the farthest its body can be from a candy taking the star. The template's own IQuestReach
 * supplies the distances, so the check follows how each element moves.
 */
#include "Game/Events/Quests/QuestReach.h"

#include "Engine/Data/EnumNames.h"
#include "Engine/Scene/Template.h"
#include "Game/Events/ConfigRules.h"
#include "Game/Events/Quests/Config/QuestConfig.h"

namespace Tandwick {

using namespace ConfigRules;

namespace {

/// Rounding in the sums below.
constexpr float kSlack = 1e-4f;

}  // namespace

void ValidateQuestElement(const QuestConfig& config) {
    const auto kind = EnumName(config.questId);
    Require(static_cast<bool>(config.elementTemplate), "{} has no element template", kind);
    // Reads through the template, so the check that there is one has to come first.
    const Ref<IQuestReach> element = config.elementTemplate->Get<IQuestReach>();
    Require(static_cast<bool>(element), "the template of {} is not a quest element", kind);

    const PlacingSettings& placing = config.placing;
    if (placing.type == QuestElementPlacingType::Jump) {
        Require(element->CanJump(), "{} jumps, but its element does not", kind);
    }
    if (placing.type == QuestElementPlacingType::Vanish && config.vanish.appearOnRandomStar) {
        Require(element->CanDisappear(), "{} moves between stars, but its element cannot disappear", kind);
    }
    Require(!placing.movingStarsAllowed && !placing.starsInBubblesAllowed,
            "{} may go by a star that moves or is caught, which its reach cannot be sure to cover", kind);

    const float farthest = element->FarthestFromStar(config);
    const float reach = placing.collectionRadius + IQuestReach::kCollectorRadius;
    const float starReach = element->StarReach();
    // Adding the two distances takes the worst case, with body and candy on opposite sides of the
    // star. A collection radius of 1.0 reaches 1.8: a body 1.2 away with a star reach of 0.5
    // passes at 1.7, while one 1.4 away fails at 1.9.
    Require(farthest + starReach <= reach + kSlack,
            "{} is out of reach: its body goes {:.2f} from its star, and a candy that takes the star may be {:.2f} "
            "from it, but the pickup reaches only {:.2f}",
            kind, farthest, farthest + starReach, reach);
}

}  // namespace Tandwick
