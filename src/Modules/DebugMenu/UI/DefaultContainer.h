#pragma once

#include "Modules/DebugMenu/UI/BasicWidgets.h"
#include "Modules/DebugMenu/UI/DefaultDropdown.h"
#include "Modules/DebugMenu/UI/DefaultLabelWithValue.h"
#include "Modules/DebugMenu/UI/EmptyContainer.h"
#include "Modules/DebugMenu/UI/MenuSection.h"

namespace Tandwick {

class DefaultContainer;
struct DefaultContainerRegistry;

template <class T>
class DefaultShowForEach;

/// The names that pages know the container and its widgets by.
using IContainer = DefaultContainer;
using IButton = DefaultButton;
using ICheckBox = DefaultCheckBox;
using ILabel = DefaultLabel;
using IFloatSlider = DefaultFloatSlider;
using IIntSlider = DefaultIntSlider;
template <class T>
using IDropdown = DropdownOf<T>;
template <class T>
using ILabelWithValue = LabelOf<T>;
template <class T>
using IShowForEach = DefaultShowForEach<T>;

/// An area of a debug page, to which each call adds one widget or group. Wherever it takes a value it takes a getter
/// too. A container is a small handle: a callback that needs one keeps a copy.
class DefaultContainer {
public:
    using Constructor = std::function<void(IContainer&)>;

    DefaultContainer(MenuSection& section, std::shared_ptr<const DefaultContainerRegistry> registry);

    void Label(Polled<std::string> text);
    DefaultButton& Button(Polled<std::string> title);
    DefaultCheckBox& ToggleButton(std::string title, Polled<bool> value);
    DefaultCheckBox& CheckBox(std::string title, Polled<bool> value);
    DefaultFloatSlider& FloatSlider(Polled<float> value);
    DefaultIntSlider& IntSlider(Polled<int> value);
    void Separator();

    template <class Source, class T = PolledType<Source>>
    LabelOf<T>& LabelValue(std::string key, Source value) {
        DefaultLabelWithValue& label = AddLabelWithValue(std::move(key));
        return label.Drive<LabelOf<T>>(label, std::move(value));
    }

    template <class Source, class T = PolledType<Source>>
    DropdownOf<T>& Dropdown(Source value, std::type_identity_t<Polled<std::vector<T>>> options) {
        DefaultDropdown& dropdown = AddDropdown();
        return dropdown.Drive<DropdownOf<T>>(dropdown, std::move(value), std::move(options));
    }

    /// Offers every value of an enum, in ascending order with the negative ones last.
    template <class Source, NamedEnum E = PolledType<Source>>
    DropdownOf<E>& Dropdown(Source value) {
        constexpr auto kEnumerators = Enumerators<E>();
        const auto values = std::views::values(kEnumerators);
        std::vector<E> options(values.begin(), values.end());
        std::ranges::sort(options, {}, [](E each) { return static_cast<std::uint64_t>(each); });
        return Dropdown(std::move(value), std::move(options));
    }

    /// A toggle here, and a panel that it opens.
    void Section(const std::string& name, const Constructor& construct);
    void Section(ADebugMenu& page);

    /// The widgets are all made at once, whether or not the condition holds.
    EmptyContainerIf& ShowIf(std::function<bool()> condition, const Constructor& construct);
    void Horizontal(const Constructor& construct);
    void WithBackground(const Constructor& construct);
    /// An empty column, to be filled later.
    DefaultContainer Vertical();

    /// A block of widgets for each of a list of distinct items, and a dropdown that picks the one to show.
    template <class Source, class T = typename PolledType<Source>::value_type>
    DefaultShowForEach<T>& ShowForEach(Source items,
                                       std::type_identity_t<std::function<void(IContainer&, const T&)>> construct,
                                       bool withBackground = false) {
        return AddCallbacks().Drive<DefaultShowForEach<T>>(*this, std::move(items), std::move(construct),
                                                           withBackground);
    }

    static void HideMenu();

private:
    DefaultContainer WithContent(Ref<SceneObject> area) const;
    MenuSection& AddSection(const std::string& name, const Constructor& construct);
    DefaultLabelWithValue& AddLabelWithValue(std::string key);
    DefaultDropdown& AddDropdown();
    CustomCallbacksComponent& AddCallbacks();

    Ref<SceneObject> m_parent;
    Ref<MenuSection> m_section;
    std::shared_ptr<const DefaultContainerRegistry> m_registry;
};

/// Keeps one block for each item of a list that may change. A block lasts as long as its item is in the list.
template <class T>
class DefaultShowForEach final : public CustomCallbacksComponent::Logic {
public:
    using Constructor = std::function<void(IContainer&, const T&)>;

    DefaultShowForEach(DefaultContainer& parent, Polled<std::vector<T>> items, Constructor construct,
                       bool withBackground)
        : m_items(std::move(items)),
          m_sectionConstructor(std::move(construct)),
          m_withBackground(withBackground),
          m_dropdown(AddSelector(parent)),
          m_itemsContainer(parent.Vertical()) {
        OnUpdate();
    }

    DefaultShowForEach& ProvideNewOptions(Polled<std::vector<T>> items) {
        m_items = std::move(items);
        OnUpdate();
        return *this;
    }

    DefaultShowForEach& CustomNaming(std::function<std::string(const T&)> namingFunction) {
        m_dropdown.CustomNaming(std::move(namingFunction));
        return *this;
    }

    DefaultShowForEach& OnValueChanged(std::function<void(const T&)> action) {
        m_onChanged = std::move(action);
        return *this;
    }

    /// Shows every block, and no selector.
    DefaultShowForEach& ShowEverything(bool everything) {
        m_showEverything = everything;
        return *this;
    }

private:
    struct Block {
        T item;
        Ref<SceneObject> object;
    };

    DropdownOf<T>& AddSelector(DefaultContainer& parent) {
        DropdownOf<T>* selector = nullptr;
        parent.ShowIf([this] { return !m_showEverything; },
                      [&](IContainer& row) {
                          selector = &row.Dropdown([this] { return m_selectedItem; }, [this] { return m_cachedItems; });
                      });
        return selector->OnValueChanged([this](const T& item) {
            m_selectedItem = item;
            if (m_onChanged) {
                m_onChanged(item);
            }
        });
    }

    void OnUpdate() override {
        if (std::vector<T> items = m_items.Get(); items != m_cachedItems) {
            m_cachedItems = std::move(items);
            RecreateItems();
        }
    }

    void RecreateItems() {
        std::vector<Block> leftOver = std::exchange(m_blocks, {});
        for (const T& item : m_cachedItems) {
            const auto kept =
                std::ranges::find_if(leftOver, [&](const Block& old) { return old.object && old.item == item; });
            m_blocks.push_back({item, kept == leftOver.end() ? AddBlock(item) : std::exchange(kept->object, nullptr)});
            m_blocks.back().object->SetAsLastSibling();
        }
        for (const Block& old : leftOver) {
            if (old.object) {
                old.object->Destroy();
            }
        }
    }

    Ref<SceneObject> AddBlock(const T& item) {
        const auto isShown = [this, item] { return m_showEverything || m_selectedItem == item; };
        const auto fill = [&](IContainer& area) { m_sectionConstructor(area, item); };
        const auto construct = [&](IContainer& block) { m_withBackground ? block.WithBackground(fill) : fill(block); };
        return m_itemsContainer.ShowIf(isShown, construct).Object();
    }

    Polled<std::vector<T>> m_items;
    Constructor m_sectionConstructor;
    std::function<void(const T&)> m_onChanged;
    bool m_withBackground;
    bool m_showEverything = false;
    T m_selectedItem{};
    std::vector<T> m_cachedItems;
    std::vector<Block> m_blocks;
    DropdownOf<T>& m_dropdown;
    DefaultContainer m_itemsContainer;
};

}  // namespace Tandwick
