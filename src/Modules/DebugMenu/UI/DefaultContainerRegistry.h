/*
 * Gathers the templates of the debug menu's widgets and groups into one record. A DefaultContainer
 * holds it through a shared pointer to const, so copies of a container share one set.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Modules/DebugMenu/UI/DefaultContainer.h"

namespace Tandwick {

/// The template of each kind of widget.
struct DefaultContainerRegistry {
    Template<DefaultButton> button;
    Template<DefaultCheckBox> checkBox;
    // Has the same component type as checkBox, so the compiler does not notice if the two are
    // swapped.
    Template<DefaultCheckBox> toggleButton;
    Template<DefaultFloatSlider> floatSlider;
    Template<DefaultIntSlider> intSlider;
    Template<DefaultLabel> label;
    Template<DefaultLabelWithValue> labelWithValue;
    Template<DefaultDropdown> dropdown;
    Template<> separator;
    Template<EmptyContainerIf> emptyContainerIf;
    Template<EmptyContainer> emptyContainerBackground;
    Template<EmptyContainer> emptyContainerHorizontal;
    Template<EmptyContainer> emptyContainerVertical;
    Template<CustomCallbacksComponent> customCallbacks;
    Template<MenuSection> debugMenuSection;

    // Names every field above a second time; a template added to the struct has to be added here
    // too.
    RECORD(DefaultContainerRegistry,
           (button, checkBox, toggleButton, floatSlider, intSlider, label, labelWithValue, dropdown, separator,
            emptyContainerIf, emptyContainerBackground, emptyContainerHorizontal, emptyContainerVertical,
            customCallbacks, debugMenuSection))
};

}  // namespace Tandwick
