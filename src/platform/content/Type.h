#pragma once

#include <bit>
#include <tuple>

#include "platform/content/Coding.h"
#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"

namespace Detail {

template <class Result, class... Args>
struct Signature {};

/// The signature of a function, or of a method with its object first.
template <class R, class... A, bool Safe>
Signature<R, A...> SignatureOf(R (*)(A...) noexcept(Safe));
template <class R, class C, class... A, bool Safe>
Signature<R, C&, A...> SignatureOf(R (C::*)(A...) noexcept(Safe));
template <class R, class C, class... A, bool Safe>
Signature<R, const C&, A...> SignatureOf(R (C::*)(A...) const noexcept(Safe));
template <class Lambda>
auto SignatureOf(Lambda lambda) -> decltype(SignatureOf(+lambda));

/// `Self` is void for a function that takes no object.
template <class Self, class R, class... A, class Function>
OperationInfo MakeOperation(std::string_view name, Function function) {
    const auto invoke = [function](void* self, std::span<const Value> given) -> Value {
        const auto call = [&]<size_t... I>(std::index_sequence<I...>) -> R {
            if constexpr (std::is_void_v<Self>) {
                return function(Unbox<std::remove_cvref_t<A>>(given[I])...);
            } else {
                return std::invoke(function, *static_cast<Self*>(self),
                                   Unbox<std::remove_cvref_t<A>>(given[I])...);
            }
        };
        if constexpr (Boxable<std::remove_cvref_t<R>>) {
            return call(std::index_sequence_for<A...>());
        } else {
            call(std::index_sequence_for<A...>());
            return {};
        }
    };
    return {name, {CodecOf<std::remove_cvref_t<A>>()...}, std::is_void_v<Self>, invoke};
}

template <class Self, class Function, class R, class First, class... A>
OperationInfo MakeMethod(std::string_view name, Function function, Signature<R, First, A...>) {
    return MakeOperation<Self, R, A...>(name, function);
}

template <class Function, class R, class... A>
OperationInfo MakeStatic(std::string_view name, Function function, Signature<R, A...>) {
    return MakeOperation<void, R, A...>(name, function);
}

/// With the compilers that build this, a pointer to a data member is its offset.
template <class T, class Member, class Declaring>
ptrdiff_t OffsetIn(Member Declaring::* member) {
    return std::bit_cast<ptrdiff_t>(static_cast<Member T::*>(member));
}

template <class T, class B>
void SetBase(TypeInfo& info) {
    static_assert(std::derived_from<T, B> && !std::same_as<T, B>);
    const TypeInfo& base = TypeOf<B>();
    // Of a base given by `Describe` and one given on registering, the nearer holds.
    if (info.base && info.base->IsA(base)) return;
    info.base = &base;
    info.baseOffset = OffsetIn<T>(std::bit_cast<char B::*>(ptrdiff_t{0}));
}

template <class Hook>
concept NotOverridden = std::same_as<Hook, void (Component::*)()>;

template <class T>
constexpr uint8_t FrameHooksOf() {
    const auto unless = [](bool inherited, FrameHook hook) { return inherited ? 0 : Bit(hook); };
    return unless(
               requires {
                   { &T::EachPhysicsStep } -> NotOverridden;
               }, FrameHook::PhysicsStep) |
           unless(
               requires {
                   { &T::EachFrame } -> NotOverridden;
               }, FrameHook::EachFrame) |
           unless(
               requires {
                   { &T::AfterFrame } -> NotOverridden;
               }, FrameHook::AfterFrame) |
           unless(
               requires {
                   { &T::WhenStarted } -> NotOverridden;
               }, FrameHook::Started);
}

}  // namespace Detail

/// What `T::Describe` fills in. Names must be literals. A getter, setter or operation is a method, or a
/// lambda without captures that takes the object first.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// The base whose members it inherits. Needed only if that is not the one named on registering.
    template <class B>
    Type& Base() {
        Detail::SetBase<T, B>(info);
        return *this;
    }

    /// Data that is loaded, copied and recorded.
    template <class Member, class Declaring>
    Type& Field(std::string_view name, Member Declaring::* member) {
        info.members.push_back({name, CodecOf<Member>(), Detail::OffsetIn<T>(member)});
        return *this;
    }

    /// The same, but a call from content goes through `setter`.
    template <class Member, class Declaring, class Setter>
    Type& Field(std::string_view name, Member Declaring::* member, Setter setter) {
        return Field(name, member).WithSetter(setter);
    }

    /// State that can be looked at, but is neither loaded nor copied. The getter may be a data member.
    template <class Getter>
    Type& Property(std::string_view name, Getter getter) {
        using Result = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        const auto get = [getter](void* self, const std::function<void(const void*)>& use) {
            const Result& value = std::invoke(getter, *static_cast<T*>(self));
            use(&value);
        };
        info.members.push_back({name, CodecOf<Result>(), -1, get});
        return *this;
    }

    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        return Property(name, getter).WithSetter(setter);
    }

    /// Something that content can call. Overloads are given under the same name.
    template <class Function>
    Type& Operation(std::string_view name, Function function) {
        info.operations.push_back(
            Detail::MakeMethod<T>(name, function, decltype(Detail::SignatureOf(function))()));
        return *this;
    }

    /// An operation that needs no target.
    template <class Function>
    Type& Static(std::string_view name, Function function) {
        info.operations.push_back(
            Detail::MakeStatic(name, function, decltype(Detail::SignatureOf(function))()));
        return *this;
    }

    /// Sees content before the fields are read by name, and answers true if it has read it all.
    Type& ShortForm(bool (*read)(T&, const Node&, Reader&)) {
        info.shortForm = [read](void* self, const Node& node, Reader& reader) {
            return read(*static_cast<T*>(self), node, reader);
        };
        return *this;
    }

    /// A stored record of it is what `write` makes, in place of its fields. `read` sees a stored record
    /// before the fields are read by name, and answers true if it has read it all; so a record that was
    /// stored by fields can still be read.
    Type& StoredAs(Node (*write)(const T&), bool (*read)(T&, const Node&, Reader&)) {
        info.storedForm = [write](const void* self) { return write(*static_cast<const T*>(self)); };
        info.storedRead = [read](void* self, const Node& node, Reader& reader) {
            return read(*static_cast<T*>(self), node, reader);
        };
        return *this;
    }

    /// Runs after it was read from content or a record; not after a copy.
    Type& AfterRead(void (*finish)(T&)) {
        info.afterRead = [finish](void* self) { finish(*static_cast<T*>(self)); };
        return *this;
    }

private:
    template <class Setter>
    Type& WithSetter(Setter setter) {
        info.members.back().setter =
            Detail::MakeMethod<T>("", setter, decltype(Detail::SignatureOf(setter))()).invoke;
        return *this;
    }

    TypeInfo& info;
};

namespace Detail {

TypeInfo& NewTypeInfo(const std::type_info& id);

template <class T>
TypeInfo& Describe() {
    using Family = TypeInfo::Family;
    TypeInfo& info = NewTypeInfo(typeid(T));
    if constexpr (std::derived_from<T, Object>) {
        info.family = std::same_as<T, SceneObject> ? Family::SceneObject : Family::Other;
        info.cast = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
        if constexpr (std::is_default_constructible_v<T>)
            info.makeObject = []() -> Object* { return new T(); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        info.makeRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (std::derived_from<T, Component>) {
        info.family = Family::Component;
        info.frameHooks = FrameHooksOf<T>();
        if constexpr (!std::same_as<T, Component>) SetBase<T, Component>(info);
    } else if constexpr (std::derived_from<T, DataAsset>) {
        info.family = Family::Asset;
        if constexpr (!std::same_as<T, DataAsset>) SetBase<T, DataAsset>(info);
    }
    if constexpr (HasDescription<T>) {
        info.described = true;
        Type<T> type(info);
        T::Describe(type);
    } else if constexpr (requires { &T::Describe; }) {
        // It has only the description of a base, which tells which base that is.
        [&]<class B>(void (*)(Type<B>&)) { SetBase<T, B>(info); }(&T::Describe);
        info.described = true;
    }
    return info;
}

template <class T>
TypeInfo& EditableTypeOf() {
    static TypeInfo& info = Describe<T>();
    return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    return Detail::EditableTypeOf<T>();
}
