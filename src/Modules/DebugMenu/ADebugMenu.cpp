/*
 * Collects page factories while static initialisers run, and later builds one page from each.
 */
#include "Modules/DebugMenu/ADebugMenu.h"

namespace Tandwick {
namespace {

std::vector<ADebugMenu::Factory>& Factories() {
    // Made on first use, as registrations in other source files may run before this file's own
    // statics are ready.
    static std::vector<ADebugMenu::Factory> factories;
    return factories;
}

}  // namespace

bool ADebugMenu::Register(Factory factory) {
    Factories().push_back(factory);
    return true;
}

std::vector<std::unique_ptr<ADebugMenu>> ADebugMenu::CreateAll() {
    std::vector<std::unique_ptr<ADebugMenu>> pages;
    for (const Factory factory : Factories()) {
        pages.push_back(factory());
    }
    std::ranges::sort(pages, {}, &ADebugMenu::Name);
    return pages;
}

}  // namespace Tandwick
