#pragma once

#include "Modules/DebugMenu/ADebugMenu.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

class GameProgress;

/// The current player's, asked for anew, because the player may change while a page lives.
GameProgress& CurrentProgress();
void CommitCurrentProgress();

/// Widgets that edit a variable in place. `field` finds it afresh for each read and write.
void FieldCheckBox(IContainer& page, std::string title, std::function<bool&()> field);
void FieldSlider(IContainer& page, std::string title, float min, float max, std::function<float&()> field);

/// A slider on a variable of the page itself. Another change action replaces the plain assignment.
DefaultIntSlider& SliderFor(IContainer& page, int& value, int min, int max);
DefaultFloatSlider& SliderFor(IContainer& page, float& value, float min, float max);

/// A label over a slider.
void TitledSlider(IContainer& page, std::string title, float min, float max, std::function<float()> getter,
                  std::function<void(float)> setter);

}  // namespace Tandwick
