#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A question that the platform puts over whatever screen is open. Its buttons call Answer; Escape answers 0.
class SystemDialog final : public Component {
public:
    /// Shows a template until it is answered, through any change of scene. Cancelling the task closes it.
    static Task<int> Ask(std::string templateName);

    void Answer(int answer) { m_answer = answer; }

private:
    /// Ahead of the screen underneath, which must not see the key.
    int UpdateOrder() const override { return std::numeric_limits<int>::min(); }
    void OnUpdate() override;

    std::optional<int> m_answer;

    COMPONENT(SystemDialog, Component, (), (Answer))
};

}  // namespace Tandwick
