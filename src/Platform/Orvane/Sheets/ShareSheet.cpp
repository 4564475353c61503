#include "Platform/Orvane/Sheets/ShareSheet.h"

#include <boost/algorithm/string/replace.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Text/RichText.h"

namespace Tandwick::Orvane {

REGISTER_COMPONENT(ShareSheet);

void ShareSheet::Show(const ShareContent& content) {
    const std::string text = content.url.empty() ? content.message : content.message + '\n' + content.url;
    Application::SetClipboard(text);
    m_message->text = RichText::Escape(text);
    for (const auto& [emoji, sprite] : m_emoji) {
        boost::replace_all(m_message->text, emoji, fmt::format(R"(<sprite name="{}">)", sprite));
    }
}

}  // namespace Tandwick::Orvane
