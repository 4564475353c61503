/*
 * Fills the container with the month's environment, or with the default one, on creation and again
 * at each update of the resource.
 */
#include "Game/Scenes/Shared/Notepad/NotepadEnvironmentResolver.h"

#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(NotepadEnvironmentResolver);

void NotepadEnvironmentResolver::OnCreate() {
    auto& resource = Services::Get<IMonthlyContext>().notepadEnvironment();
    resource.onResourceUpdated.Connect(*this, &NotepadEnvironmentResolver::Apply);
    // The signal only covers later updates. What is cached now may be empty, and then the default
    // stands in.
    Apply(resource.cachedResource());
}

void NotepadEnvironmentResolver::Apply(const Template<>& environment) {
    m_environmentContainer->DestroyChildren();
    if (environment) {
        environment.Instantiate(m_environmentContainer);
    } else {
        m_defaultTemplate.Instantiate(m_environmentContainer);
    }
}

}  // namespace Tandwick
