#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Template.h"
#include "Modules/ScrollList/ScrollRectLayouter.h"

namespace Tandwick {

/// A screen of the scroll-list demonstration.
class AScreen : public Component {
public:
    Signal<> OnCloseCommand;

    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
    /// For its button.
    void Close() { OnCloseCommand.Emit(); }

    COMPONENT(AScreen, Component, (), (Close))
};

/// The screen with the button that opens the list.
class MainHUD final : public AScreen {
    COMPONENT(MainHUD, AScreen, ())
};

/// A list that is filled when it is shown, with a key for each operation of its layouter.
class AControlScreen : public AScreen {
public:
    void Show() override;
    void Hide() override;

    /// The keys Q, A, W and S. Added items go at the end, and inserted ones at index 10.
    void Add1ExtraItem() { AddExtraItems(1); }
    void Add10ExtraItem() { AddExtraItems(kManyItems); }
    void Insert1ExtraItem() { InsertExtraItems(1); }
    void Insert10ExtraItem() { InsertExtraItems(kManyItems); }

protected:
    using Items = AScrollRectLayouter::Items;

    AScrollRectLayouter& Layouter() const { return *m_layouter; }

    template <class Item>
    Item& Create(const Template<Item>& itemTemplate, Items& items) const {
        Item& item = itemTemplate.Instantiate(Layouter().scrollRect().content->Object());
        items.push_back(item.Object().template Get<ScrollLayoutItem>());
        return item;
    }

private:
    static constexpr int kManyItems = 10;

    virtual Items CreateItems() = 0;
    virtual Items CreateExtraItems(int count, bool inserted) = 0;

    void OnUpdate() override;

    void OnKey(char key);
    void AddExtraItems(int count);
    void InsertExtraItems(int count);
    void RemoveFirstItem(bool byIndex);
    void RemoveAllItems();

    Ref<AScrollRectLayouter> m_layouter;
    bool m_wheelIsTurning = false;

    COMPONENT(AControlScreen, AScreen, (m_layouter))
};

}  // namespace Tandwick
