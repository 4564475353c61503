#include "Modules/SessionTracker/SessionTracker.h"

#include "Engine/Core/Application.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

SessionTracker::SessionTracker()
    : m_onPauseChanged(Application::OnPauseChanged().Connect([](bool paused) {
          if (paused) {
              EventBus::Post(OnApplicationPaused{});
          }
      })) {}

}  // namespace Tandwick
