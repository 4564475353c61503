/*
 * Builds the debug menu by instantiating the registry's templates in the scene. A container is a
 * light handle used while building: m_parent is the area where new widgets go, and m_section the
 * section under which new panels are made. Nested layouts get a container with another area,
 * nested sections one with both replaced. What is built stays in the scene after the container is
 * gone.
 */
#include "Modules/DebugMenu/UI/DefaultContainer.h"

#include "Engine/Scene/SceneManager.h"
#include "Modules/DebugMenu/DebugMenuController.h"
#include "Modules/DebugMenu/UI/DefaultContainerRegistry.h"

namespace Tandwick {

REGISTER_ASSET(DefaultContainerRegistry);

DefaultContainer::DefaultContainer(MenuSection& section, std::shared_ptr<const DefaultContainerRegistry> registry)
    : m_parent(section.content), m_section(section), m_registry(std::move(registry)) {}

// The copy keeps m_section, so a section opened from inside a row or a block still puts its panel
// beside the others of the same section.
DefaultContainer DefaultContainer::WithContent(Ref<SceneObject> area) const {
    DefaultContainer container = *this;
    container.m_parent = area;
    return container;
}

void DefaultContainer::Label(Polled<std::string> text) {
    m_registry->label.Instantiate(m_parent).SetText(std::move(text));
}

DefaultButton& DefaultContainer::Button(Polled<std::string> title) {
    return m_registry->button.Instantiate(m_parent).SetTitle(std::move(title));
}

DefaultCheckBox& DefaultContainer::ToggleButton(std::string title, Polled<bool> value) {
    return m_registry->toggleButton.Instantiate(m_parent).Init(std::move(title), std::move(value));
}

DefaultCheckBox& DefaultContainer::CheckBox(std::string title, Polled<bool> value) {
    return m_registry->checkBox.Instantiate(m_parent).Init(std::move(title), std::move(value));
}

DefaultFloatSlider& DefaultContainer::FloatSlider(Polled<float> value) {
    return m_registry->floatSlider.Instantiate(m_parent).SetValue(std::move(value));
}

DefaultIntSlider& DefaultContainer::IntSlider(Polled<int> value) {
    return m_registry->intSlider.Instantiate(m_parent).SetValue(std::move(value));
}

void DefaultContainer::Separator() {
    m_registry->separator.Instantiate(m_parent);
}

DefaultLabelWithValue& DefaultContainer::AddLabelWithValue(std::string key) {
    DefaultLabelWithValue& label = m_registry->labelWithValue.Instantiate(m_parent);
    label.ShowKey(std::move(key));
    return label;
}

DefaultDropdown& DefaultContainer::AddDropdown() {
    return m_registry->dropdown.Instantiate(m_parent);
}

CustomCallbacksComponent& DefaultContainer::AddCallbacks() {
    return m_registry->customCallbacks.Instantiate(m_parent);
}

void DefaultContainer::Section(const std::string& name, const Constructor& construct) {
    AddSection(name, construct);
}

void DefaultContainer::Section(ADebugMenu& page) {
    // The lambda may hold the page by reference because AddSection runs it before it returns. The
    // section learns of its page after Construct has succeeded.
    AddSection(page.Name(), [&](IContainer& container) { page.Construct(container); }).debugMenu = &page;
}

// Makes a hidden panel among the section's subsections, and in the current area the toggle that
// opens it. The two are separate objects in different places, tied together by the callbacks
// below.
MenuSection& DefaultContainer::AddSection(const std::string& name, const Constructor& construct) {
    MenuSection& section = m_registry->debugMenuSection.Instantiate(m_section->subSections);
    const Ref<SceneObject> panel = section.Object();
    panel->SetActive(false);
    section.SetTitle(name);
    section.onBack.Connect(section, [panel] { panel->SetActive(false); });
    DefaultContainer inside(section, m_registry);
    // Runs before the toggle is made, so if it throws, the half-built panel stays hidden with
    // nothing to open it.
    construct(inside);

    // The toggle reads the panel's own state, so it also goes off when the panel is closed by its
    // back button or by a sibling.
    DefaultCheckBox& toggle = ToggleButton(name, [panel] { return panel->IsActive(); });
    toggle.OnValueChanged([panel](bool open) {
        // One panel at most stays open: of A, B and C, opening B turns A and C off. Closing B
        // passes false to all three.
        for (const Ref<SceneObject>& sibling : panel->Parent()->Children()) {
            sibling->SetActive(open && sibling == panel);
        }
    });
    // A toggle that vanishes on its own takes its panel along; one that vanishes with its section does not.
    toggle.onHidden.Connect(toggle, [panel, parent = m_section] {
        if (panel && parent->IsActiveAndEnabled()) {
            panel->SetActive(false);
        }
    });
    return section;
}

EmptyContainerIf& DefaultContainer::ShowIf(std::function<bool()> condition, const Constructor& construct) {
    EmptyContainerIf& block = m_registry->emptyContainerIf.Instantiate(m_parent);
    block.condition = std::move(condition);
    // The content is built once, whatever the condition says at the time; the block holds the
    // condition for later.
    DefaultContainer inside = WithContent(block.content);
    construct(inside);
    return block;
}

void DefaultContainer::Horizontal(const Constructor& construct) {
    DefaultContainer inside = WithContent(m_registry->emptyContainerHorizontal.Instantiate(m_parent).content);
    construct(inside);
}

void DefaultContainer::WithBackground(const Constructor& construct) {
    DefaultContainer inside = WithContent(m_registry->emptyContainerBackground.Instantiate(m_parent).content);
    construct(inside);
}

// Hands the container back in place of taking a constructor, so the caller can go on filling the
// column alongside other areas.
DefaultContainer DefaultContainer::Vertical() {
    return WithContent(m_registry->emptyContainerVertical.Instantiate(m_parent).content);
}

void DefaultContainer::HideMenu() {
    // A static method has no menu at hand, so it looks for the controllers in the scenes; if there
    // are none, nothing happens.
    for (const Ref<DebugMenuController>& menu : SceneManager::Get().FindAll<DebugMenuController>()) {
        menu->SetDebugMenuShown(false);
    }
}

}  // namespace Tandwick
