/*
 * Keeps notices in a queue whose front is the one on show. Show adds to the back, and
 * OnReadPressed drops the front, then shows the next or hides the page.
 */
#include "Game/Scenes/Shared/Notices/Notices.h"

#include "Engine/Core/Log.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(Notices);

void Notices::OnEnable() {
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] {
        if (!m_waiting.empty()) {
            m_message->UpdateArguments(m_waiting.front().arguments());
        }
    });
}

void Notices::Show(Notice notice) {
    Log::Info("[Notice] {}", notice.message.Name());
    m_waiting.push_back(std::move(notice));
    // A size of one means that nothing was on show. Otherwise the notice waits for OnReadPressed.
    if (m_waiting.size() == 1) {
        ShowFirst();
    }
}

void Notices::OnReadPressed() {
    // The press may come with nothing on show, and an empty deque must not be popped.
    if (m_waiting.empty()) {
        return;
    }
    m_waiting.pop_front();
    m_waiting.empty() ? m_page->SetActive(false) : ShowFirst();
}

bool Notices::isShowing() const {
    return !m_waiting.empty();
}

void Notices::ShowFirst() {
    const Notice& notice = m_waiting.front();
    m_title->SetIdentifier(notice.title);
    m_message->UpdateIdentifierAndArguments(notice.message, notice.arguments());
    // Waking it again replays its entrance.
    m_page->SetActive(false);
    m_page->SetActive(true);
}

}  // namespace Tandwick
