/*
 * Shows messages one at a time on a single card, in the order they came. The card's active state
 * alone tells whether one is showing, so Show starts the queue only when the card is hidden.
 */
#include "Game/Scenes/Menu/Notice/Notice.h"

#include "Engine/Core/Log.h"

namespace Tandwick {

REGISTER_COMPONENT(Notice);

void Notice::Show(TextId message, std::vector<std::string> arguments) {
    Log::Info("[Notice] {}", message.Name());
    m_waiting.push_back({std::move(message), std::move(arguments)});
    if (!IsShowing()) {
        ShowNext();
    }
}

void Notice::Dismiss() {
    // Hidden first, so it stays hidden when nothing is waiting.
    m_card->SetActive(false);
    ShowNext();
}

bool Notice::IsShowing() const {
    return m_card->IsActive();
}

void Notice::ShowNext() {
    if (m_waiting.empty()) {
        return;
    }
    Note note = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_message->UpdateIdentifierAndArguments(std::move(note.message), std::move(note.arguments));
    m_card->SetActive(true);
}

}  // namespace Tandwick
