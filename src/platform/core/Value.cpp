/*
 * Reads, compares and prints values whose kind is known only at run time. The templates in the
 * header come down to `Number` and `Whole` for numeric kinds, and `IsNone` decides what counts as
 * empty for comparisons and error texts.
 */
#include "platform/core/Value.h"

#include "platform/content/TypeInfo.h"
#include "platform/core/Error.h"
#include "platform/text/Format.h"

void* AnyRecord::Part(const TypeInfo& wanted) const {
    return record ? type->Upcast(record.get(), wanted) : nullptr;
}

bool Value::IsNone() const {
    const auto* object = std::get_if<Ref<Object>>(&held);
    return object ? !*object : held.index() == 0;
}

std::optional<double> Value::Number() const {
    if (const auto* number = std::get_if<float>(&held)) return *number;
    if (const auto* number = std::get_if<double>(&held)) return *number;
    if (const auto* number = std::get_if<int64_t>(&held)) return static_cast<double>(*number);
    return std::nullopt;
}

std::optional<int64_t> Value::Whole(int64_t low, uint64_t high) const {
    // `high` is unsigned so that the limit of `uint64_t` can be passed; it is cut to what the
    // stored `int64_t` can reach.
    const auto top = static_cast<int64_t>(std::min<uint64_t>(high, std::numeric_limits<int64_t>::max()));
    if (const auto* exact = std::get_if<int64_t>(&held)) return std::clamp(*exact, low, top);
    const auto number = Number();
    if (!number) return std::nullopt;
    // The limits are tested before the cast, because casting a double that is out of range is
    // undefined. NaN fails both tests and becomes 0.
    if (*number <= static_cast<double>(low)) return low;
    if (*number >= static_cast<double>(top)) return top;
    return std::isnan(*number) ? 0 : static_cast<int64_t>(*number);
}

std::string Value::ToString() const {
    return FormatValue(*this, "", Culture::Current());
}

bool Value::operator==(const Value& other) const {
    // A reference to a destroyed object therefore equals an empty value.
    if (IsNone() || other.IsNone()) return IsNone() == other.IsNone();
    // Mixed kinds compare as doubles, so whole 1 equals float 1. Two whole numbers skip this and
    // compare exactly.
    if (held.index() != other.held.index() && IsNumber()) return Number() == other.Number();
    return held == other.held;
}

void Value::FailCast(const std::type_info& wanted) const {
    const std::string name = wanted == typeid(std::string) ? "text" : FullTypeName(wanted);
    throw InvalidCast("Invalid cast: {} is no {}", IsNone() ? "none" : '"' + ToString() + '"', name);
}
