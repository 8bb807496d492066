#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

class Object;
struct TypeInfo;

namespace Detail {

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

/// Slot 0 is always empty: it is what a none refers to.
extern HandleSlot* handleSlots;

[[noreturn]] void FollowedNone(const std::type_info& type);

}  // namespace Detail

/// Whatever a `Ref` can refer to: a scene, a scene object, a component or a data asset. The platform owns
/// them all, and `Destroy` ends one.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique in the run, never 0, and rising in the order of creation.
    int InstanceId() const { return instanceId; }
    const TypeInfo& GetType() const { return *type; }
    /// Only ever true for code that a `Pin` or a running routine lets outlive the object.
    bool IsDestroyed() const { return slot == 0; }
    /// Where it is, for messages.
    virtual std::string Path() const = 0;

    /// Runs once all of its content file is read, to fill in what the file left unset. Scenes and templates
    /// are read once and copied from then on, so whatever this sets must be a described field.
    virtual void WhenLoaded() {}
    /// Runs on a copy once its fields are set, before any other hook.
    virtual void WhenCopied(const Object& /*source*/) {}

protected:
    Object();
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Pin;
    friend class Copier;
    friend class Lifecycle;
    friend struct TypeInfo;

    /// Turns every `Ref` to it into none, and frees it as soon as nothing pins it.
    void Release();
    void Unpin();

    uint32_t slot = 0;
    uint32_t generation = 0;
    int instanceId = 0;
    uint32_t pins = 0;
    const TypeInfo* type = nullptr;
    /// Its counterpart while a copy is being made.
    Object* twin = nullptr;
};

/// A checked handle that owns nothing. It reads as none once its target is destroyed, and following a none
/// raises an error. `T` may also be an interface that objects implement.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const auto* object = dynamic_cast<const Object*>(target)) {
            slot = object->slot;
            generation = object->generation;
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : slot(other.slot), generation(other.generation) {}

    /// The target or null, to use at once and never to store.
    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) Detail::FollowedNone(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Target() != nullptr; }

    /// The target as a `U`, or none if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// Where finding the target reads, for code that has it fetched into the cache ahead of time.
    const void* Lookup() const { return &Detail::handleSlots[slot]; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Object* other) const { return Target() == other; }

private:
    template <class>
    friend class Ref;

    Object* Target() const {
        const Detail::HandleSlot& entry = Detail::handleSlots[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Keeps an object's memory, not the object: once it is destroyed its fields can still be used through the
/// pin, while every `Ref` to it is none. For work that must finish after its object has gone.
template <class T>
class Pin {
public:
    Pin() = default;
    explicit Pin(T* target) : target(target) {
        if (target) ++static_cast<Object*>(target)->pins;
    }
    Pin(const Pin& other) : Pin(other.target) {}
    Pin& operator=(Pin other) {
        std::swap(target, other.target);
        return *this;
    }
    ~Pin() {
        if (target) static_cast<Object*>(target)->Unpin();
    }

    T* Get() const { return target; }
    T* operator->() const { return target; }

private:
    T* target = nullptr;
};

/// Ends a scene object (with its components and children), a component or an asset at the end of the frame,
/// or of the first frame after `delay` seconds of game time. A none is ignored.
void Destroy(Ref<Object> object, float delay = 0);
