#pragma once

#include <deque>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Text;

/// Shows the latest lines of the log over the game, newest first. A service, hidden at first.
class LogConsole final : public Component {
public:
    void Show() { m_window->SetActive(true); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Add(LogLevel level, std::string_view line);

    Ref<SceneObject> m_window;
    Ref<Text> m_lines;
    std::deque<std::string> m_history;
    bool m_hasNews = false;

    COMPONENT(LogConsole, Component, (m_window, m_lines))
};

}  // namespace Tandwick
