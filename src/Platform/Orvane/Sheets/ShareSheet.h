#pragma once

#include <map>

#include "Engine/Text/Text.h"
#include "Platform/Orvane/Records.h"
#include "Platform/Orvane/Sheets/OrvaneSheet.h"

namespace Tandwick::Orvane {

/// Puts a text on the clipboard and shows what it put there.
class ShareSheet final : public OrvaneSheet {
public:
    void Show(const ShareContent& content);

private:
    Ref<Text> m_message;
    /// The fonts have no emoji, so the preview shows the text sprites of these names in their place.
    std::map<std::string, std::string> m_emoji;

    COMPONENT(ShareSheet, OrvaneSheet, (m_message, m_emoji))
};

}  // namespace Tandwick::Orvane
