#pragma once

#include <memory>
#include <vector>

#include "platform/content/BoundCall.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"

/// What every event has, so that the listeners of all of them can be counted.
class AnyEvent {
public:
    /// The listeners of every event, but those whose owner is gone.
    static size_t AllListeners();

protected:
    AnyEvent();
    AnyEvent(const AnyEvent&);
    AnyEvent& operator=(const AnyEvent&) { return *this; }
    ~AnyEvent();

    virtual size_t CountListeners() const = 0;

private:
    AnyEvent* previous = nullptr;
    AnyEvent* next = nullptr;
};

/// Tells its listeners, in the order in which they were added. As a described field it is a bound event:
/// content lists calls for it, and those run first.
///
/// Adding or removing a listener during a raise counts from the next raise. An error in one listener is
/// logged, and the others still hear.
template <class... Args>
class Event final : public AnyEvent {
public:
    using Listener = Callback<Args...>;

    /// One added twice hears twice.
    void Add(Listener listener) {
        RemoveIf([](const Listener&) { return false; });
        Editable().push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes every registration of it.
    void Remove(const Listener& listener) {
        RemoveIf([&](const Listener& other) { return other == listener; });
    }
    template <class Owner, class Method>
    void Remove(Owner owner, Method method) {
        Remove(Listener(owner, method));
    }

    /// Removes its first registration, and leaves any others.
    void RemoveOne(const Listener& listener) {
        if (!listeners) return;
        std::vector<Listener>& list = Editable();
        if (const auto found = std::ranges::find(list, listener); found != list.end()) list.erase(found);
    }

    /// Leaves the calls that content bound.
    void RemoveAllListeners() { listeners.reset(); }

    size_t ListenerCount() const {
        return listeners ? std::ranges::count_if(*listeners, [](const Listener& l) { return bool(l); }) : 0;
    }

    void Raise(const Args&... args) const {
        const auto hearing = listeners;
        if (calls) RunCalls(calls, FirstArgument(args...));
        if (!hearing) return;
        for (const Listener& listener : *hearing) Guarded(listener.Owner().Get(), [&] { listener(args...); });
    }

    /// What a bound call is passed when it has no argument of its own.
    static std::optional<Value> FirstArgument() { return std::nullopt; }
    template <class First, class... Rest>
    static std::optional<Value> FirstArgument(const First& first, const Rest&...) {
        if constexpr (Boxable<First>) return Value(first);
        return std::nullopt;
    }

    BoundCalls calls;

private:
    size_t CountListeners() const override { return ListenerCount(); }

    /// A raise in progress keeps the list that it began with.
    std::vector<Listener>& Editable() {
        if (listeners.use_count() != 1) {
            listeners = listeners ? std::make_shared<std::vector<Listener>>(*listeners)
                                  : std::make_shared<std::vector<Listener>>();
        }
        return *listeners;
    }

    /// Also drops those whose owner is gone.
    template <class Test>
    void RemoveIf(Test test) {
        if (listeners) std::erase_if(Editable(), [&](const Listener& l) { return !l || test(l); });
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};
