#include "Platform/Orvane/Sheets/ShareSheet.h"

#include "Engine/Core/Application.h"

namespace Tandwick::Orvane {

REGISTER_COMPONENT(ShareSheet);

void ShareSheet::Show(const ShareContent& content) {
    m_message->text = content.url.empty() ? content.message : content.message + '\n' + content.url;
    Application::SetClipboard(m_message->text);
}

}  // namespace Tandwick::Orvane
