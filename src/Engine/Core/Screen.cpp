/*
 * Keeps the surface's size and safe area in a system of the runtime, so a new runtime starts from
 * the defaults.
 */
#include "Engine/Core/Screen.h"

#include "Engine/Core/Runtime.h"

namespace Tandwick::Screen {
namespace {

struct Surface final : System {
    Vec2 size{kDefaultSize};
    Rect safeArea{{}, size};
};

}  // namespace

Vec2 Size() {
    return Runtime::Get<Surface>().size;
}

void SetSize(Vec2i pixels) {
    Surface& surface = Runtime::Get<Surface>();
    // At least one pixel each way: 0 by 600 becomes 1 by 600, so the size is never zero.
    surface.size = glm::max(pixels, Vec2i(1));
    surface.safeArea = {{}, surface.size};
}

Rect SafeArea() {
    return Runtime::Get<Surface>().safeArea;
}

void SetSafeArea(Rect area) {
    Runtime::Get<Surface>().safeArea = area;
}

}  // namespace Tandwick::Screen
