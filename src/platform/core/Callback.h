#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

/// Something to call later, or nothing. It belongs to an owner and falls silent when that is destroyed, so
/// a lambda in it may capture the owner's `this`. The function may leave out all the arguments.
///
/// Two are equal if they name the same method of the same owner, or if one is a copy of the other.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner(owner), owned(true) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function == sizeof method);
            std::memcpy(&method, &function, sizeof method);
            Hold(std::bind_front(function, owner));
        } else {
            Hold(std::move(function));
        }
    }

    template <class Owner, class Function>
    Callback(Ref<Owner> owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    /// For a function that captures nothing that could go away.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.Hold(std::move(function));
        return callback;
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return function && (!owned || owner); }
    Ref<Object> Owner() const { return owner; }

    void operator()(const Args&... args) const {
        if (!*this) return;
        // The function may overwrite the callback that it was called through.
        const auto running = function;
        (*running)(args...);
    }

    bool operator==(const Callback& other) const {
        return method == Method{} ? function == other.function
                                  : method == other.method && owner == other.owner;
    }

private:
    using Function = std::function<void(const Args&...)>;
    using Method = std::array<uintptr_t, 2>;

    template <class F>
    void Hold(F f) {
        if constexpr (std::is_invocable_v<F&, const Args&...>) {
            function = std::make_shared<Function>(std::move(f));
        } else {
            function = std::make_shared<Function>([f = std::move(f)](const Args&...) mutable { f(); });
        }
    }

    std::shared_ptr<Function> function;
    Ref<Object> owner;
    Method method{};
    bool owned = false;
};
