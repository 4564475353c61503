/*
 * Compares the canvas's size, scale, position and orientation with the last recorded sighting in
 * each update, and emits OnChanged when they differ enough.
 */
#include "Modules/SafeArea/CanvasChangeDetector.h"

#include "Engine/Core/Screen.h"
#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

REGISTER_COMPONENT(CanvasChangeDetector);

namespace {

template <class Vector>
bool DifferByAUnit(Vector a, Vector b) {
    return glm::any(glm::greaterThanEqual(glm::abs(a - b), Vector(1)));
}

}  // namespace

CanvasChangeDetector& CanvasChangeDetector::GetDetector(const Canvas& canvas) {
    return canvas.Object().GetOrAdd<CanvasChangeDetector>();
}

bool CanvasChangeDetector::Sighting::DiffersFrom(const Sighting& other) const {
    return DifferByAUnit(size, other.size) || DifferByAUnit(scale, other.scale) ||
           DifferByAUnit(position, other.position) || isLandscape != other.isLandscape;
}

void CanvasChangeDetector::OnUpdate() {
    const Sighting now{UiRect().Size(), Object().LocalScale(), Object().LocalPosition(),
                       Screen::Size().x > Screen::Size().y};
    // The record is replaced only on a change, so slow drift adds up: a width growing from 100 in
    // steps of 0.4 is reported at 101.2, the third step.
    if (!m_previous || now.DiffersFrom(*m_previous)) {
        m_previous = now;
        OnChanged.Emit();
    }
}

}  // namespace Tandwick
