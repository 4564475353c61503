/*
 * Gives a doodle a random depth on start, unless the shared switch is off, and leaves its x and y
 * alone.
 */
#include "Game/Scenes/Shared/Notepad/DoodleNotepadShaderRandomizer.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick {

REGISTER_COMPONENT(DoodleNotepadShaderRandomizer);

namespace {

struct DoodleJitter final : System {
    bool enabled = true;
};

}  // namespace

// A reference to the one shared flag, so a caller can assign to it. Doodles that have already
// started keep their depth.
bool& DoodleNotepadShaderRandomizer::GloballyEnabled() {
    return Runtime::Get<DoodleJitter>().enabled;
}

void DoodleNotepadShaderRandomizer::OnStart() {
    if (GloballyEnabled()) {
        Randomize();
    }
}

void DoodleNotepadShaderRandomizer::Randomize() {
    SetDepth(Random::Range(-1.0f, 0.0f, RandomStream::Cosmetic));
}

void DoodleNotepadShaderRandomizer::SetDepth(float z) {
    Object().SetPosition({Vec2(Object().Position()), z});
}

}  // namespace Tandwick
