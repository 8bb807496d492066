#pragma once

#include "platform/content/BoundCall.h"
#include "platform/content/Node.h"
#include "platform/content/TypeInfo.h"

template <class T>
struct Coding;

/// What a reference field can hold.
struct RefKind {
    template <class T>
    static RefKind Of() {
        return {&typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }

    /// `object` if it will do; for a scene object, else its first component that will; else none.
    Ref<Object> Pick(Ref<Object> object) const;

    const std::type_info* type;
    bool (*accepts)(Object&);
};

/// Turns nodes into values. This one knows assets by their paths; the one that builds a file adds ids and
/// components written in place.
class Reader {
public:
    explicit Reader(Form form) : form(form) {}
    virtual ~Reader() = default;

    /// A node that is nothing leaves `value` as it is.
    template <class T>
    void Read(T& value, const Node& node) {
        if (!node.IsNull()) Coding<T>::Read(value, node, *this);
    }

    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(value, node);
        return value;
    }

    /// Reads what `map` has under `key`, if anything.
    template <class T>
    void ReadKey(T& value, const Node& map, std::string_view key) {
        if (const Node* node = map.Find(key)) Read(value, *node);
    }

    virtual Ref<Object> ReadReference(const Node& node, const RefKind& kind);
    /// What `$id/*` stands for.
    virtual std::vector<Ref<Object>> ReadChildren(const Node& node, const RefKind& kind);
    /// `eventArgument` is a sample of what the event passes, if it passes anything.
    BoundCalls ReadCalls(const Node& node, const std::optional<Value>& eventArgument);

    const Form form;

protected:
    /// Raises an error at `node` where `kind.Pick` gives none.
    static Ref<Object> Pick(Ref<Object> object, const RefKind& kind, const Node& node);
};
