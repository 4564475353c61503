#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class IntroPencilAnimation;
class VirtualCamera;

/// The notepad scenery has come into being.
struct NotepadEnvironmentCreatedEvent {};

namespace NotepadAnimationEvents {

/// Posted when the level gives way to its hint, or the hint to the level.
struct OnNotepadHideAnimationStarted {};

}  // namespace NotepadAnimationEvents

/// A month's setting for a level: the page, the pencil, the scenery around them and its light.
class NotepadEnvironment final : public Component {
public:
    /// The view that the intro opens with.
    Ref<VirtualCamera> cinematicCamera() const { return m_cinematicCamera; }
    Ref<IntroPencilAnimation> pencilAnimation() const { return m_pencilAnimation; }
    /// What turns over with gravity.
    Ref<SceneObject> notepadObject() const { return m_notepadObject; }

    /// Night falls for good: false does not undo it.
    void SetDarkened(bool darkened);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<VirtualCamera> m_cinematicCamera;
    Ref<IntroPencilAnimation> m_pencilAnimation;
    Ref<SceneObject> m_notepadObject;
    std::vector<Ref<SceneObject>> m_normalLights;
    std::vector<Ref<SceneObject>> m_darkenedLights;

    COMPONENT(NotepadEnvironment, Component,
              (m_cinematicCamera, m_pencilAnimation, m_notepadObject, m_normalLights, m_darkenedLights), (SetDarkened))
};

}  // namespace Tandwick
