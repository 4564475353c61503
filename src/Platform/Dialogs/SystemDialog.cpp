/*
 * Ask waits on the popup's own answer, which a button or Escape sets.
 */
#include "Platform/Dialogs/SystemDialog.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Platform/Dialogs/ScopedPopup.h"

namespace Tandwick {

REGISTER_COMPONENT(SystemDialog);

Task<int> SystemDialog::Ask(std::string templateName) {
    // Lives in the coroutine's frame, so finishing or cancelling the task destroys the popup.
    const ScopedPopup<SystemDialog> dialog(Template<SystemDialog>(std::move(templateName)));
    co_await Until([&] { return dialog->m_answer.has_value(); });
    co_return *dialog->m_answer;
}

void SystemDialog::OnUpdate() {
    if (Input::WasKeyPressed(Key::Escape)) {
        // Keeps components that update later from acting on the same key.
        Input::ConsumeKey(Key::Escape);
        Answer(0);
    }
}

}  // namespace Tandwick
