#pragma once

#include "platform/content/Type.h"

/// The JSON text of a described record's fields.
std::string ToJson(const AnyRecord& record);

template <class T>
std::string ToJson(const T& record) {
    return WriteJson(Coding<T>::Write(record, Form::Record));
}

/// Fields that the text lacks keep their defaults, and unknown ones are passed over. Raises a `ContentError`
/// for a text that is not such a record.
AnyRecord FromJson(std::string_view text, const TypeInfo& type);

template <class T>
T FromJson(std::string_view text) {
    T record{};
    Reader reader(Form::Record);
    Coding<T>::Read(record, ParseJson(text), reader);
    return record;
}

/// While one lives, a record that several holders share is copied only once on this thread, so that the
/// copies of its holders share it too.
class KeepSharing {
public:
    KeepSharing();
    ~KeepSharing();
    KeepSharing(const KeepSharing&) = delete;
    KeepSharing& operator=(const KeepSharing&) = delete;
};

/// A deep copy of a record's described fields. References to objects stay as they are.
template <class T>
T CopyRecord(const T& record) {
    T copy{};
    Coding<T>::Copy(copy, record);
    return copy;
}
