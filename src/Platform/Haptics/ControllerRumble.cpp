/*
 * Holds at most one joystick open, the first found with rumble. Rumble asks IsAttached first,
 * which searches again when the number of joysticks differs from the last search.
 */
#include "Platform/Haptics/ControllerRumble.h"

#include <SDL.h>

#include <utility>

namespace Tandwick {
namespace {

// Expects 0 to 1, as a larger value would not fit the 16 bits; 0.5 gives 32767.
Uint16 MotorLevel(float strength) {
    return static_cast<Uint16>(strength * SDL_MAX_UINT16);
}

}  // namespace

ControllerRumble::ControllerRumble() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

ControllerRumble::~ControllerRumble() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool ControllerRumble::IsAttached() {
    if (SDL_NumJoysticks() != m_controllersSeen) {
        FindController();
    }
    return m_controllerId != kNoController;
}

void ControllerRumble::Rumble(float low, float high, std::chrono::milliseconds duration) {
    if (IsAttached()) {
        SDL_JoystickRumble(SDL_JoystickFromInstanceID(m_controllerId), MotorLevel(low), MotorLevel(high),
                           static_cast<Uint32>(duration.count()));
    }
}

void ControllerRumble::FindController() {
    if (m_controllerId != kNoController) {
        // Resets the id as it closes, so a search that finds nothing leaves IsAttached false.
        SDL_JoystickClose(SDL_JoystickFromInstanceID(std::exchange(m_controllerId, kNoController)));
    }
    // Recorded even when no joystick fits, so the search is not repeated until the count changes.
    m_controllersSeen = SDL_NumJoysticks();
    for (int index = 0; index < m_controllersSeen; ++index) {
        SDL_Joystick* controller = SDL_JoystickOpen(index);
        if (SDL_JoystickHasRumble(controller)) {
            m_controllerId = SDL_JoystickInstanceID(controller);
            // Left open, because SDL finds a joystick by its instance id only while it is open.
            return;
        }
        SDL_JoystickClose(controller);
    }
}

}  // namespace Tandwick
