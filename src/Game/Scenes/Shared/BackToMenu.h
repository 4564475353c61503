#pragma once

namespace Tandwick {

namespace BackToMenu {

/// The screen that leaving a level or the calendar leads to.
enum class Screen { Unknown, MainMenu, Calendar, Collections, EventInfo };

}  // namespace BackToMenu

}  // namespace Tandwick
