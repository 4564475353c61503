#pragma once

#include <memory>

#include "Engine/Core/Signal.h"

namespace Tandwick {

struct LanguagePriorityFontTable;

/// Japanese and Chinese share many characters but draw them differently. This keeps the current language's font
/// ahead of the other languages' in the fallback list.
class FallbackFontsReorderer {
public:
    /// Reorders now and after every change of language, for as long as it lives.
    void Initialize();

private:
    void UpdateFallbacksOrder();

    std::shared_ptr<const LanguagePriorityFontTable> m_table;
    Subscription m_languageChanged;
};

}  // namespace Tandwick
