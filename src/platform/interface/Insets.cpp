/*
 * Reads insets from one, two or four numbers and writes them back as four, so the shorter forms
 * are not kept.
 */
#include "platform/interface/Insets.h"

void Coding<Insets>::Read(Insets& insets, const Node& node, Reader& reader) {
    if (node.IsScalar()) {
        insets.low = insets.high = Vec2(reader.Read<float>(node));
    } else if (node.items.size() == 2) {
        insets.low = insets.high = reader.Read<Vec2>(node);
    } else {
        if (node.items.size() != 4)
            node.FailExpecting("a number, [sides, ends] or [left, top, right, bottom]");
        const auto edges = reader.Read<Vec4>(node);
        // `low` pairs left with bottom and `high` right with top: `[1, 2, 3, 4]` gives low (1, 4)
        // and high (3, 2).
        insets = {{edges.x, edges.w}, {edges.z, edges.y}};
    }
}

Node Coding<Insets>::Write(const Insets& insets, Form form) {
    return Coding<Vec4>::Write({insets.low.x, insets.high.y, insets.high.x, insets.low.y}, form);
}
