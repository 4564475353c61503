#pragma once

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

    COMPONENT(ShareSheet, OrvaneSheet, (m_message))
};

}  // namespace Tandwick::Orvane
