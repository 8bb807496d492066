#pragma once

#include "platform/interface/Alignment.h"
#include "platform/interface/Insets.h"
#include "platform/interface/layout/LayoutElement.h"

/// Places its object's active children that have a rectangle.
class LayoutGroup : public Widget, public LayoutSource {
public:
    static void Describe(Type<LayoutGroup>& type);

    Insets padding;
    Alignment childAlignment = Alignment::Center;
    /// Its own rectangle takes the size of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }
    void Arrange(int axis) final;

protected:
    std::vector<RectTransform*> Items() const;
    /// Inside the padding.
    float Room(int axis) const;
    /// Where a run of `length` starts, counted in reading order: from the left, or from the top.
    float AlignedStart(int axis, float length) const;
    void PlaceItem(RectTransform& item, int axis, float start, float length) const;

private:
    virtual void ArrangeItems(int axis) = 0;
};

/// A row or a column. A child keeps its own size, unless its `LayoutElement` gives one or the group controls
/// it.
/// A stretched child fills the line across; along it, it takes what its text or group needs, or else what is
/// left.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float spacing = 0;
    /// Children get the size that their texts and groups ask for.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Children grow to fill the group.
    bool expandChildWidth = false;
    bool expandChildHeight = false;

    LayoutWish Wish(int axis) override;

protected:
    explicit LineLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    LayoutWish WishOf(RectTransform& item, int axis) const;
    std::vector<LayoutWish> WishesOf(const std::vector<RectTransform*>& items, int axis) const;
    LayoutWish Combined(const std::vector<LayoutWish>& wishes, int axis) const;
    void ArrangeItems(int axis) override;

    int mainAxis;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 is as many as fit.
    int columns = 0;

    LayoutWish Wish(int axis) override;

private:
    int ColumnCount(int items) const;
    void ArrangeItems(int axis) override;
};
