#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Modules/DebugMenu/UI/DefaultContainer.h"

namespace Tandwick {

/// A page of the debug menu. It is built once, and lives as long as the game.
class ADebugMenu {
public:
    using Factory = std::unique_ptr<ADebugMenu> (*)();

    virtual ~ADebugMenu() = default;

    virtual void Construct(IContainer& container) = 0;
    virtual std::string Name() const = 0;

    /// These follow whether the page can be seen.
    virtual void OnFrame() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnShownChanged(bool /*shown*/) {}

    static bool Register(Factory factory);
    /// One of each registered page, in order of name.
    static std::vector<std::unique_ptr<ADebugMenu>> CreateAll();
};

}  // namespace Tandwick

/// Puts a page in the menu; goes in its source file.
#define REGISTER_DEBUG_MENU(Type)                              \
    [[maybe_unused]] static const bool k##Type##IsRegistered = \
        ::Tandwick::ADebugMenu::Register([]() -> std::unique_ptr<ADebugMenu> { return std::make_unique<Type>(); })
