/*
 * Checks the whole candies against the scaled reach in each step and eats the first one found
 * inside it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphAnimations.h"

namespace Tandwick {

REGISTER_COMPONENT(Glumph);
REGISTER_STEP(Glumph);

void Glumph::OnCreate() {
    ObjectTracker::Track(*this);
}

void Glumph::SimulationStep(float) {
    const float reach = m_collectRadius * m_reachScale;
    const Vec2 mouth = Object().LocalPosition2D();
    for (Candy& candy : ObjectTracker::Get<Candy>()) {
        if (candy.isWhole() && Distance(mouth, candy.materialPoint().position) <= reach) {
            // Set before EatCandy, so that whatever the call sets off already reads candyEaten()
            // as true. The return then limits a step to one candy.
            m_candyEaten = true;
            candy.EatCandy(*this);
            return;
        }
    }
}

}  // namespace Tandwick
