/*
 * Moves the font that the table assigns to the current language to the place behind the common
 * fonts, at initialization and again on each language change.
 */
#include "Game/MoreLocalization/FallbackFontsReorderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Resources.h"
#include "Engine/Text/Fonts.h"
#include "Game/MoreLocalization/LanguagePriorityFontTable.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

void FallbackFontsReorderer::Initialize() {
    m_languageChanged = Localization::onLanguageChanged().Connect([this] { UpdateFallbacksOrder(); });
    UpdateFallbacksOrder();
}

void FallbackFontsReorderer::UpdateFallbacksOrder() {
    try {
        // The table is loaded once and kept. If loading throws, the pointer stays null, so the
        // next language change tries again.
        m_table = m_table ? m_table : Resources::Load<LanguagePriorityFontTable>();
    } catch (const DataError& error) {
        Log::Warning("LanguagePriorityFontTable not found: {}", error.what());
        return;
    }
    if (const std::optional<std::string> font = m_table->Get(Localization::language())) {
        // With two common fonts the index is 2, which keeps both of them ahead.
        Fonts::MoveFallback(*font, m_table->commonFonts.size());
    }
}

}  // namespace Tandwick
