/*
 * Sizes and places children one axis at a time. Arrange first gives a fitting group its own
 * length, then the subclass turns its items' wishes or cells into spans, which PlaceItem applies.
 * A group answers Wish from the same items, so nested groups pass their needs upwards. Axis 0 has
 * to go before axis 1, because a grid's row count follows from its settled width.
 */
#include "platform/interface/layout/LayoutGroup.h"

#include "platform/content/Type.h"

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
    type.Field("fitWidth", &LayoutGroup::fitWidth).Field("fitHeight", &LayoutGroup::fitHeight);
}

void LayoutGroup::Arrange(int axis) {
    // Set before the items are placed, since Room and PlaceItem read this rectangle.
    if (Fits(axis)) GetRect().SetLength(axis, LayoutElement::Overruled(*Owner(), axis, Wish(axis)).preferred);
    ArrangeItems(axis);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Ref<SceneObject> child : Owner()->Children()) {
        const Ref<RectTransform> rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        const Ref<LayoutElement> element = rect ? child->Get<LayoutElement>() : nullptr;
        if (rect && !(element && element->ignoreLayout)) items.push_back(rect.Get());
    }
    return items;
}

float LayoutGroup::Room(int axis) const {
    return GetRect().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const Vec2 fractions = FractionsOf(childAlignment);
    // Negative when the run is longer than the room: a centred run then sticks out equally at both
    // ends. With a room of 100, a run of 60, a left padding of 10 and a fraction of 0.5, it starts
    // at 30.
    const float spare = Room(axis) - length;
    return axis == 0 ? padding.low.x + spare * fractions.x : padding.high.y + spare * (1 - fractions.y);
}

void LayoutGroup::PlaceItem(RectTransform& item, int axis, float start, float length) const {
    // Vertical starts count down from the top, spans up from the bottom: in a height of 200, start
    // 10 and length 50 give 140.
    item.SetSpan(axis, axis == 0 ? start : GetRect().Size().y - start - length, length);
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Field("spacing", &LineLayout::spacing);
    type.Field("controlChildWidth", &LineLayout::controlChildWidth);
    type.Field("controlChildHeight", &LineLayout::controlChildHeight);
    type.Field("expandChildWidth", &LineLayout::expandChildWidth);
    type.Field("expandChildHeight", &LineLayout::expandChildHeight);
}

LayoutWish LineLayout::WishOf(RectTransform& item, int axis) const {
    const SceneObject& object = *item.Owner();
    const bool stretched = item.anchorMin[axis] != item.anchorMax[axis];
    const bool expands = axis == 0 ? expandChildWidth : expandChildHeight;
    const auto group = object.Get<LayoutGroup>();
    const bool fits = group && group->Fits(axis);
    const bool controlled =
        stretched || expands || fits || (axis == 0 ? controlChildWidth : controlChildHeight);
    const Ref<LayoutSource> source = controlled ? object.Get<LayoutSource>() : nullptr;

    // Stands for an item that nothing controls, and for one that is merely controlled but has no
    // source to ask.
    LayoutWish wish{item.sizeDelta[axis], item.sizeDelta[axis], 0};
    if (source) {
        wish = source->Wish(axis);
        // The source's own flexible value is dropped. A fitting group gets no share, because its
        // Arrange sets it to its preferred length anyway.
        wish.flexible = !fits && (expands || (stretched && axis != mainAxis)) ? 1 : 0;
    } else if (stretched || expands) {
        wish = {0, 0, 1};
    }
    // Comes last, so that the item's element has the final say over everything chosen above.
    return LayoutElement::Overruled(object, axis, wish);
}

std::vector<LayoutWish> LineLayout::WishesOf(const std::vector<RectTransform*>& items, int axis) const {
    std::vector<LayoutWish> wishes;
    wishes.reserve(items.size());
    for (RectTransform* item : items) wishes.push_back(WishOf(*item, axis));
    return wishes;
}

LayoutWish LineLayout::Combined(const std::vector<LayoutWish>& wishes, int axis) const {
    const auto join = [&](float a, float b) { return axis == mainAxis ? a + b : std::max(a, b); };
    // Without items, the unsigned size() - 1 would wrap round to a huge number. Preferred lengths
    // of 30 and 50 with a spacing of 10 join to 90 along the line and 50 across it.
    const float gaps =
        axis == mainAxis && !wishes.empty() ? spacing * static_cast<float>(wishes.size() - 1) : 0;
    LayoutWish all{gaps, gaps, 0};
    for (const LayoutWish& wish : wishes)
        all = {join(all.min, wish.min), join(all.preferred, wish.preferred), all.flexible + wish.flexible};
    return all;
}

LayoutWish LineLayout::Wish(int axis) {
    const LayoutWish all = Combined(WishesOf(Items(), axis), axis);
    return {all.min + padding.Total()[axis], all.preferred + padding.Total()[axis]};
}

void LineLayout::ArrangeItems(int axis) {
    const std::vector<RectTransform*> items = Items();
    const std::vector<LayoutWish> wishes = WishesOf(items, axis);
    const float room = Room(axis);
    if (axis != mainAxis) {
        for (size_t i = 0; i < items.size(); ++i) {
            const LayoutWish& wish = wishes[i];
            // Min wins even over the room, so an item may overflow. Otherwise a flexible item
            // fills the room and another is cut down to it.
            const float length =
                std::max(wish.min, wish.flexible > 0 ? room : std::min(wish.preferred, room));
            PlaceItem(*items[i], axis, AlignedStart(axis, length), length);
        }
        return;
    }

    const LayoutWish all = Combined(wishes, axis);
    // How far all items get from min towards preferred. Items of 20 to 60 and 40 to 40 in a room
    // of 80 total 60 to 100, so half is granted and both become 40. Both totals hold the gaps in
    // full, so only items shrink.
    const float granted = InverseLerp(all.min, all.preferred, room);
    // Room beyond the preferred total is split by flexible weight: 30 left over for weights 1 and
    // 2 adds 10 and 20. With no weights it stays empty, and the alignment places the run in it.
    const float share = all.flexible > 0 ? std::max(room - all.preferred, 0.0f) / all.flexible : 0;
    float start = AlignedStart(axis, Lerp(all.min, all.preferred, granted) + share * all.flexible);
    for (size_t i = 0; i < items.size(); ++i) {
        const float length = Lerp(wishes[i].min, wishes[i].preferred, granted) + share * wishes[i].flexible;
        PlaceItem(*items[i], axis, start, length);
        start += length + spacing;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Field("cellSize", &GridLayout::cellSize).Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

int GridLayout::ColumnCount(int items) const {
    // A fitting width is derived from the columns, so it can't decide them: all items go in one
    // row. Otherwise n cells have n - 1 gaps, hence the added spacing, and 0.01 absorbs rounding:
    // a room of 320 holds three cells of 100 spaced by 10.
    const int fitting =
        fitWidth ? items : FloorToInt((Room(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    // At least 1, as the callers divide by it, even for an empty grid or one narrower than a cell.
    return std::max(columns > 0 ? columns : fitting, 1);
}

LayoutWish GridLayout::Wish(int axis) {
    const int count = static_cast<int>(Items().size());
    const int across = ColumnCount(count);
    // Divided as doubles so that a part-filled row counts: 7 items in 3 columns need 3 rows.
    const int cells = axis == 0 ? across : CeilToInt(static_cast<double>(count) / across);
    const float run = std::max(static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis], 0.0f);
    const float length = run + padding.Total()[axis];
    // With free columns the min width is 0, as the cells can wrap into more rows.
    return {axis == 0 && columns <= 0 ? 0 : length, length};
}

void GridLayout::ArrangeItems(int axis) {
    const std::vector<RectTransform*> items = Items();
    const int across = ColumnCount(static_cast<int>(items.size()));
    // The grid is aligned as one block, so a short last row still starts at the first column.
    const float start = AlignedStart(axis, Wish(axis).preferred - padding.Total()[axis]);
    for (int i = 0; i < std::ssize(items); ++i) {
        const auto cell = static_cast<float>(axis == 0 ? i % across : i / across);
        PlaceItem(*items[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}
