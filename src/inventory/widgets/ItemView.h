#pragma once

#include "inventory/InventoryManager.h"
#include "platform/interface/events/PointerEvents.h"
#include "platform/interface/graphics/Image.h"
#include "platform/interface/graphics/Text.h"

namespace Tessarin::Inventory {

/// The base of tiles and rows, which show one item. Parts that content leaves out are passed over.
class ItemView : public Component {
public:
    Ref<Item> item;
    Ref<Image> image;
    Ref<Text> textName;
    Ref<Text> textDescription;

    static void Describe(Type<ItemView>& type);

protected:
    ItemView() = default;

    /// The icon and the texts.
    void ShowItem() const;
    /// `wrap` is hidden for a single unit.
    static void ShowAmount(Ref<SceneObject> wrap, Ref<Text> label, int amount);
};

void ShowText(Ref<Text> label, std::string text);
inline void ShowNumber(Ref<Text> label, int64_t number) {
    ShowText(label, std::to_string(number));
}

/// Screen pixels in the units of the canvas that `widget` is on.
Vec2 Unscaled(const Component& widget, Vec2 pixels);

/// A list's views, by item id.
template <class View>
using ItemViews = OrderedMap<int, Ref<View>>;

/// Keeps one view for each of `items`: a new one is a copy of `template_` under `parent`, and those of other
/// items go. `show` gets each view, its item and whether it is new.
template <class View, class Show>
void KeepViews(ItemViews<View>& views, const std::vector<Ref<Item>>& items, Ref<SceneObject> template_,
               Ref<SceneObject> parent, Show show) {
    for (const Ref<Item> item : items) {
        const bool isNew = !views[item->uuid];
        if (isNew) views[item->uuid] = CopyOf(template_, parent)->template Get<View>();
        show(*views[item->uuid], item, isNew);
    }
    for (const int uuid : views.Keys()) {
        if (std::ranges::any_of(items, [&](Ref<Item> item) { return item->uuid == uuid; })) continue;
        if (const Ref<View> view = views[uuid]) Destroy(view->Owner());
        views.Remove(uuid);
    }
}

/// A widget that shows the inventory's state, and follows it while enabled.
class InventoryDisplay : public Component {
public:
    /// Catches up with what is not announced: a load, and the new manager that another profile brings.
    void Refresh();

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    InventoryDisplay() = default;

    virtual void UpdateUI() = 0;
    /// The event that it follows.
    virtual Event<>& Change(InventoryManager& inventory) const {
        return inventory.eventChangePlayerInventory;
    }

private:
    Ref<InventoryManager> followed;
};

}  // namespace Tessarin::Inventory
