/*
 * Pins the object's body through point(), which runs at the first request or at OnStart, whichever
 * comes first, and unpins it when the component is destroyed.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/PinnedMaterialPoint.h"

#include "Engine/Scene/Template.h"

namespace Tandwick {

REGISTER_COMPONENT(PinnedMaterialPoint);

MaterialPoint& PinnedMaterialPoint::point() {
    // Later calls only return the point, so a body that has been led elsewhere is not put back at
    // its start.
    if (m_point.IsEmpty()) {
        m_point = Object().Get<MaterialPointAttached>();
        m_point->Point().SetPinned(true);
        m_point->Point().position = m_point->InitialPosition();
    }
    return m_point->Point();
}

void PinnedMaterialPoint::Validate() const {
    PartOf<MaterialPointAttached>(Object());
}

void PinnedMaterialPoint::OnStart() {
    point();
}

void PinnedMaterialPoint::OnDestroy() {
    if (m_point) {
        m_point->Point().SetPinned(false);
    }
}

}  // namespace Tandwick
