#pragma once

#include <memory>
#include <utility>

struct TypeInfo;

/// Defined in platform/content/Type.h.
template <class T>
const TypeInfo& TypeOf();

/// A plain record of any type, or none. Copies of it share the record.
class AnyRecord {
public:
    AnyRecord() = default;
    AnyRecord(const TypeInfo& type, std::shared_ptr<void> record) : type(&type), record(std::move(record)) {}

    template <class T>
    static AnyRecord Of(T record) {
        return {TypeOf<T>(), std::make_shared<T>(std::move(record))};
    }

    /// The record if it is a `T`, or has `T` as a described base; otherwise null.
    template <class T>
    std::shared_ptr<T> As() const {
        auto* part = static_cast<T*>(Part(TypeOf<T>()));
        return part ? std::shared_ptr<T>(record, part) : nullptr;
    }

    const TypeInfo& GetType() const { return *type; }
    void* Data() const { return record.get(); }
    explicit operator bool() const { return record != nullptr; }
    bool operator==(const AnyRecord& other) const { return record == other.record; }

private:
    void* Part(const TypeInfo& wanted) const;

    const TypeInfo* type = nullptr;
    std::shared_ptr<void> record;
};
