#pragma once

#include "Engine/Scene/Template.h"
#include "Modules/RateMe/ASystemPopup.h"

namespace Tandwick {

// The level scene has an InGamePopup of its own.
namespace RateMe {

/// The top of a template that stands in for the store's dialog. Its close control calls Close.
class InGamePopup final : public Component {
public:
    /// Done once Close has been called.
    Completion<> OpenAsync() const { return m_taskCompletion; }
    void Close() { m_taskCompletion.SetResult(); }

private:
    Completion<> m_taskCompletion;

    COMPONENT(InGamePopup, Component, (), (Close))
};

}  // namespace RateMe

/// Shows a template of the game's own in place of the store's dialog.
class FakeSystemPopup final : public ASystemPopup {
public:
    explicit FakeSystemPopup(Template<RateMe::InGamePopup> popupTemplate) : m_template(std::move(popupTemplate)) {}

    Task<bool> OpenAsync() override;

private:
    Template<RateMe::InGamePopup> m_template;
};

}  // namespace Tandwick
