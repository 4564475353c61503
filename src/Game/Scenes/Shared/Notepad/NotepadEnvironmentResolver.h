#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"

namespace Tandwick {

/// Keeps the active month's notepad environment in the level scene.
class NotepadEnvironmentResolver final : public Component {
private:
    void OnCreate() override;

    void Apply(const Template<>& environment);

    /// For a month that has none.
    Template<NotepadEnvironment> m_defaultTemplate;
    Ref<SceneObject> m_environmentContainer;

    COMPONENT(NotepadEnvironmentResolver, Component, (m_defaultTemplate, m_environmentContainer))
};

}  // namespace Tandwick
