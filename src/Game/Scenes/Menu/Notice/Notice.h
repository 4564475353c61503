#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

/// A note taped over every screen, with something the player has to know, until they tap it away. A note that comes
/// while another shows waits its turn.
class Notice final : public Component {
public:
    void Show(TextId message, std::vector<std::string> arguments = {});
    /// The note's button.
    void Dismiss();

    bool IsShowing() const;

private:
    struct Note {
        TextId message;
        std::vector<std::string> arguments;
    };

    void ShowNext();

    Ref<SceneObject> m_card;
    Ref<LocalizedTextWithArguments> m_message;
    std::deque<Note> m_waiting;

    COMPONENT(Notice, Component, (m_card, m_message), (Dismiss))
};

}  // namespace Tandwick
