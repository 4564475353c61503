/*
 * Passes option texts and the selected index between DropdownOf and the engine's dropdown control.
 */
#include "Modules/DebugMenu/UI/DefaultDropdown.h"

#include "Engine/Ui/Controls/Dropdown.h"

namespace Tandwick {

REGISTER_COMPONENT(DefaultDropdown);

void DefaultDropdown::SetOptions(std::vector<std::string> options) {
    m_dropdown->SetOptions(std::move(options));
}

std::size_t DefaultDropdown::Index() const {
    return m_dropdown->Value();
}

void DefaultDropdown::SetIndex(std::size_t index) {
    // Without notifying, so that an index set by DropdownOf does not come back as a user's pick.
    m_dropdown->SetValueWithoutNotify(static_cast<int>(index));
}

}  // namespace Tandwick
