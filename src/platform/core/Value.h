#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/AnyRecord.h"
#include "platform/core/Color.h"
#include "platform/core/Maths.h"
#include "platform/core/Object.h"

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

class Value;

/// What a `Value` can hold and give back.
template <class T>
concept Boxable =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || IsInstanceOf<T, Ref> ||
    IsInstanceOf<T, std::shared_ptr> || OneOf<T, std::string, Vec2, Vec3, Vec4, Quat, Color, Value>;

/// A value whose kind is known only at run time, or none: what a variable holds, what an operation is called
/// with by name, what a text is formatted from.
class Value {
public:
    using Held = std::variant<std::monostate, bool, int64_t, float, double, std::string, Vec2, Vec3, Vec4,
                              Quat, Color, Ref<Object>, AnyRecord>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : held(std::string(text)) {}
    Value(std::string_view text) : held(std::string(text)) {}
    Value(AnyRecord record) : held(record ? Held(std::move(record)) : Held()) {}

    template <class T>
        requires(!std::same_as<T, Value> && Boxable<T>)
    Value(T value) {
        if constexpr (IsWhole<T>) {
            held = static_cast<int64_t>(value);
        } else if constexpr (IsInstanceOf<T, Ref>) {
            held = value.template As<Object>();
        } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
            if (value) held = AnyRecord(TypeOf<typename T::element_type>(), value);
        } else {
            held.emplace<T>(std::move(value));
        }
    }

    /// A reference to a destroyed object is none too.
    bool IsNone() const;
    bool IsNumber() const { return Number().has_value(); }
    const Held& Contents() const { return held; }

    /// Any number reads as any other, cut towards zero and held within range. None reads as an empty text
    /// or reference. Every other kind reads only as itself.
    template <Boxable T>
    std::optional<T> TryAs() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = TryAs<int>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (IsWhole<T>) {
            const auto number = Whole(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (std::is_floating_point_v<T>) {
            const auto number = Number();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (IsInstanceOf<T, Ref> || IsInstanceOf<T, std::shared_ptr>) {
            if (held.index() == 0) return T();
            const auto* box =
                std::get_if<std::conditional_t<IsInstanceOf<T, Ref>, Ref<Object>, AnyRecord>>(&held);
            if (!box) return std::nullopt;
            T cast = box->template As<std::remove_reference_t<decltype(*T())>>();
            return cast || !*box ? std::optional(cast) : std::nullopt;
        } else {
            if (std::same_as<T, std::string> && held.index() == 0) return T();
            const T* exact = std::get_if<T>(&held);
            return exact ? std::optional(*exact) : std::nullopt;
        }
    }

    /// Raises `InvalidCast` where `TryAs` gives nothing.
    template <Boxable T>
    T As() const {
        std::optional<T> cast = TryAs<T>();
        if (!cast) FailCast(typeid(T));
        return *std::move(cast);
    }

    /// Its plain text in the current culture; empty for none.
    std::string ToString() const;

    bool operator==(const Value& other) const;

private:
    template <class T>
    static constexpr bool IsWhole = std::is_enum_v<T> || (std::is_integral_v<T> && !std::same_as<T, bool>);

    std::optional<double> Number() const;
    std::optional<int64_t> Whole(int64_t low, uint64_t high) const;
    [[noreturn]] void FailCast(const std::type_info& wanted) const;

    Held held;
};
