#pragma once

#include "Engine/Scene/Template.h"

namespace Tandwick {

/// A copy of a template that outlasts changes of scene, but not the task that holds this.
template <class T>
class ScopedPopup {
public:
    explicit ScopedPopup(const Template<T>& original) : m_popup(original.Instantiate()) {
        m_popup->Object().MakePersistent();
    }

    ScopedPopup(const ScopedPopup&) = delete;
    ScopedPopup& operator=(const ScopedPopup&) = delete;

    ~ScopedPopup() {
        if (m_popup) {
            m_popup->Object().Destroy();
        }
    }

    T* operator->() const { return &*m_popup; }

private:
    Ref<T> m_popup;
};

}  // namespace Tandwick
