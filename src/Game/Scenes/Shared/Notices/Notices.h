#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class LocalizedText;
class LocalizedTextWithArguments;

/// Tells the player, over whatever screen is open, what the game could not do as asked, and stays until it is read.
/// It outlasts a change of screen, so that a screen may say why it leaves. A notice that comes while another is on
/// show waits its turn.
class Notices final : public Component {
public:
    struct Notice {
        TextId title;
        TextId message;
        /// The message's arguments, asked again whenever the language changes, so that a date follows it.
        std::function<std::vector<std::string>()> arguments = [] { return std::vector<std::string>(); };
    };

    void Show(Notice notice);
    /// The page's button, and the back key.
    void OnReadPressed();

    bool isShowing() const;

private:
    void OnEnable() override;
    void ShowFirst();

    Ref<SceneObject> m_page;
    Ref<LocalizedText> m_title;
    Ref<LocalizedTextWithArguments> m_message;

    std::deque<Notice> m_waiting;

    COMPONENT(Notices, Component, (m_page, m_title, m_message), (OnReadPressed))
};

}  // namespace Tandwick
