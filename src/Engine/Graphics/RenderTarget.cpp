/*
 * Reads a target back into a bitmap through the current window's device.
 */
#include "Engine/Graphics/RenderTarget.h"

#include "Engine/Graphics/Device/Device.h"
#include "Engine/Graphics/Window.h"

namespace Tandwick {

Bitmap RenderTarget::ReadPixels() const {
    return Window::Current().GetDevice().Read(*this);
}

}  // namespace Tandwick
