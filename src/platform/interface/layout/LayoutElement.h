#pragma once

#include "platform/interface/Widget.h"

/// The length that something asks of a layout group along one axis. Below 0 means no opinion.
struct LayoutWish {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;
};

/// A component that knows how large its object would like to be.
class LayoutSource {
public:
    /// Widths are settled before heights are asked for.
    virtual LayoutWish Wish(int axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// Overrules what its object asks of the layout group above it. Below 0 leaves a value as it is.
class LayoutElement final : public Widget {
public:
    static void Describe(Type<LayoutElement>& type);

    /// `wish` as the object's element changes it, if it has one, and with no value below 0.
    static LayoutWish Overruled(const SceneObject& object, int axis, LayoutWish wish);

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};
