/*
 * Sets the text from Render on enabling and at each language change while enabled; derived classes
 * call Refresh after changing their value.
 */
#include "Game/MoreLocalization/LocalizedComponentBase.h"

#include "Modules/Localization/Localization.h"

namespace Tandwick {

void LocalizedComponentBase::Refresh() {
    textElement().SetText(Render());
}

void LocalizedComponentBase::OnEnable() {
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] { Refresh(); });
    Refresh();
}

}  // namespace Tandwick
