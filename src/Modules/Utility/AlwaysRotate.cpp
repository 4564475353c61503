/*
 * Turns its object in every late update, by an angle scaled to the frame's time.
 */
#include "Modules/Utility/AlwaysRotate.h"

namespace Tandwick {

REGISTER_COMPONENT(AlwaysRotate);

void AlwaysRotate::OnLateUpdate() {
    const Vec3 axis(m_axis == Axis::X, m_axis == Axis::Y, m_axis == Axis::Z);
    const Quat turn = FromEuler(axis * m_rotationSpeed * Time::Delta());
    // Normalizing keeps rounding errors from building up over many frames.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

}  // namespace Tandwick
