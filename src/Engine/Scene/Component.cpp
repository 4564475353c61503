/*
 * Brings a component's callbacks in line with its state. SyncRunning compares the enabled switch,
 * the object's activity and destruction with what the callbacks were last told, and makes the
 * calls that are due, but none before the component is created. Each flag changes before its
 * callback runs, so a callback that leads back here finds the new state and is not repeated.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneManager.h"

namespace Tandwick {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncRunning();
}

void Component::DestroyComponent() {
    if (IsDestroyed()) {
        return;
    }
    // Marked first, so that SyncRunning finds it no longer active and disables it now, while its
    // release waits for the end of the frame.
    MarkDestroyed();
    m_object->InvalidateSpace();
    SyncRunning();
    SceneManager::Get().FreeAtEndOfFrame(*this);
}

void Component::Keep(Subscription subscription) {
    if (!IsDestroyed()) {
        m_lifetime.Keep(std::move(subscription));
    }
}

FieldList Component::Fields() {
    return ComponentType::Of(*this).FieldsOf(*this);
}

void Component::Report(const std::exception& exception) const {
    Log::Exception(exception, fmt::format("{} on {}", TypeName(typeid(*this)), m_object->Path()));
}

void Component::SyncCreated() {
    if (!m_created && !IsDestroyed() && m_object->IsActiveInHierarchy()) {
        m_created = true;
        m_active = true;
        Call(&Component::OnCreate);
    }
}

void Component::SyncRunning() {
    if (!m_created) {
        EndScopesThatAreOver();
        return;
    }
    if (m_running && !IsActiveAndEnabled()) {
        m_running = false;
        m_whileEnabled.End();
        Call(&Component::OnDisable);
    }
    EndScopesThatAreOver();
    if (m_active != (!IsDestroyed() && m_object->IsActiveInHierarchy())) {
        m_active = !m_active;
        Call(&Component::OnActiveChanged, m_active);
    }
    if (!m_running && IsActiveAndEnabled()) {
        m_running = true;
        ++m_enableCount;
        SceneManager::Get().Enlist(*this);
        Call(&Component::OnEnable);
    }
}

void Component::EndScopesThatAreOver() {
    if (IsDestroyed() || !m_object->IsActiveInHierarchy()) {
        m_whileActive.End();
    }
    if (IsDestroyed()) {
        m_whileEnabled.End();
        m_lifetime.End();
    }
}

void Component::Finish() {
    // Clearing the flag as it is read means that a second Finish makes no second OnDestroy, and
    // that a component never created gets none.
    if (std::exchange(m_created, false)) {
        Call(&Component::OnDestroy);
    }
    EndScopesThatAreOver();
}

}  // namespace Tandwick
