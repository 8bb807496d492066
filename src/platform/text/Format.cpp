/*
 * Writes values as text under formats that arrive as data. FormatList copies the text and hands
 * each braced place to FillPlace, which picks the argument and sends it to FormatValue, FormatDate
 * or FormatSpan. FormatNumber turns a finite number into a Decimal and writes it through a
 * Pattern, into which the standard formats other than hexadecimal are translated first.
 * Pattern::Write then moves the point, rounds and lays the digits into their places, in that
 * order.
 */
#include "platform/text/Format.h"

#include "platform/content/TypeInfo.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Error.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Strings.h"

namespace {

/// A number as its decimal digits, so that rounding sees what a reader would.
struct Decimal {
    // fmt gives the shortest digits that read back as the same number. "1.5e-07" becomes the
    // digits "15" with the point at 1 - 7 = -6, so the point may lie outside the digits, and At
    // supplies zeros there.
    template <class T>
    explicit Decimal(T number) {
        std::string text = fmt::format("{}", number);
        negative = text.starts_with('-');
        const size_t exponent = std::min(text.find('e'), text.size());
        const int shift = exponent < text.size() ? std::stoi(text.substr(exponent + 1)) : 0;
        text = text.substr(negative, exponent - negative);
        point = static_cast<int>(std::min(text.find('.'), text.size())) + shift;
        digits = Replace(text, ".", "");
    }

    // Rounds halves away from zero on the decimal digits: 2.675 to two places is 2.68, although
    // its binary value lies slightly below. A carry out of the front adds a digit and moves the
    // point: 9.96 to one place goes from "99" to "00" to "100" with the point at 2, which is 10.0.
    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        // With `kept` at 0 the first digit can still round up: 0.00005 to four places becomes
        // 0.0001. Below 0 nothing is left to carry.
        bool carry = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (!carry) return;
        digits.insert(0, "1");
        ++point;
    }

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Leading zeros go first and then `least` puts back what the pattern demands, so 0.5 has an
    // empty whole part when `least` is 0.
    std::string Whole(size_t least) const {
        std::string text;
        for (int i = 0; i < point; ++i) text += At(i);
        text.erase(0, text.find_first_not_of('0'));
        return std::string(least - std::min(least, text.size()), '0') + text;
    }

    // Trailing zeros are dropped down to `least` digits. If there are only zeros the search gives
    // npos, and adding 1 wraps it to 0.
    std::string Fraction(size_t least) const {
        std::string text;
        for (int i = point; i < std::ssize(digits); ++i) text += At(i);
        text.resize(std::max(least, text.find_last_not_of('0') + 1), '0');
        return text;
    }

    bool negative;
    std::string digits;
    /// How many of the digits stand before the point.
    int point;
};

/// What a pattern such as "$#,##0.0#" asks for.
struct Pattern {
    // `literal` gathers text until the next digit place, the point or the end claims it. Escaped
    // and quoted characters go straight into it and so lose their special meaning.
    explicit Pattern(std::string_view text) {
        std::string literal;
        int commas = 0;
        bool pastPoint = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '0' || c == '#') {
                // A comma groups only if another digit place follows it before the point. In
                // "#,##0,," the first one groups and the last two remain counted, so 1234567890 is
                // written as "1,235".
                grouped |= !pastPoint && std::exchange(commas, 0) > 0;
                (pastPoint ? beforeDecimal : beforeWhole).push_back(std::exchange(literal, ""));
                // The last '0' decides: "0.0#0" asks for at least three decimals.
                if (pastPoint && c == '0') leastDecimals = beforeDecimal.size();
                // From the first '0' on, every place before the point is required, also a '#'.
                if (!pastPoint && (c == '0' || leastWhole > 0)) ++leastWhole;
            } else if (c == '.' && !pastPoint) {
                pastPoint = true;
                beforePoint = std::exchange(literal, "");
            } else if (c == ',') {
                commas += !pastPoint && !beforeWhole.empty();
            } else if (c == '\\' && i + 1 < text.size()) {
                literal += text[++i];
            } else if (c == '\'' || c == '"') {
                for (++i; i < text.size() && text[i] != c; ++i) literal += text[i];
            } else {
                // The sign stays in the text and moves the point two places, so 0.25 under "0%" is
                // "25%".
                shift += c == '%' ? 2 : 0;
                literal += c;
            }
        }
        // Commas that no digit follows each divide by a thousand.
        shift -= 3 * commas;
        after = literal;
    }

    std::string Write(Decimal number, const Culture& culture) const {
        // The shift must come before the rounding, which counts places in the number as shown:
        // 0.256 under "0%" is 25.6 and then "26%".
        number.point += shift;
        number.Round(static_cast<int>(beforeDecimal.size()));
        // Zero is tested after rounding, so -0.004 under "0.00" has no minus.
        std::string text = number.negative && !number.IsZero() ? "-" : "";
        if (beforeWhole.empty() && beforeDecimal.empty()) return text + beforePoint + after;

        const std::string whole = number.Whole(leastWhole);
        // The first place's literal goes before all the digits, even when the number has more of
        // them than the pattern has places.
        text += beforeWhole.empty() ? beforePoint : beforeWhole.front();
        // `left` counts positions from the right, which lines digits up with places. 1234567 under
        // "000-0000" writes the "-" when `left` is 4, giving "123-4567".
        for (size_t left = std::max(whole.size(), beforeWhole.size()); left > 0; --left) {
            if (left < beforeWhole.size()) text += beforeWhole[beforeWhole.size() - left];
            // A place with no digit for it writes its literal only.
            if (left > whole.size()) continue;
            text += whole[whole.size() - left];
            // A separator follows a digit when a multiple of three digits is still to come.
            if (grouped && left % 3 == 1 && left > 1) text += culture.groupSeparator;
        }
        // Without a place before the point this text has already gone out as the opening literal.
        if (!beforeWhole.empty()) text += beforePoint;

        const std::string fraction = number.Fraction(leastDecimals);
        if (!fraction.empty()) text += culture.decimalSeparator;
        for (size_t i = 0; i < beforeDecimal.size(); ++i) {
            text += beforeDecimal[i] + (i < fraction.size() ? fraction.substr(i, 1) : "");
        }
        return text + after;
    }

    /// The literal text before each place for a digit.
    std::vector<std::string> beforeWhole;
    std::vector<std::string> beforeDecimal;
    std::string beforePoint;
    std::string after;
    size_t leastWhole = 0;
    size_t leastDecimals = 0;
    bool grouped = false;
    /// Places by which the point moves right.
    int shift = 0;
};

template <class T>
std::string FormatNumber(T number, std::string_view format, const Culture& culture) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    Decimal decimal(number);
    if (format.empty() || format == "G" || format == "R") {
        // One '#' for each decimal the number has keeps them all: 1.5e-07 gets eight and is
        // written as 0.00000015.
        return Pattern("0." + std::string(decimal.Fraction(0).size(), '#')).Write(decimal, culture);
    }
    const auto precision = ParseInteger(format.substr(1));
    // A standard format is a letter alone or with up to two characters that read as a number. "00"
    // passes this test too, and the letter test below sends it to the patterns.
    const bool isStandard = format.size() == 1 || (format.size() <= 3 && precision && *precision >= 0);
    if (!isStandard || !std::isalpha(static_cast<unsigned char>(format[0]))) {
        // A second section is for negative numbers, and a third for zero.
        const auto sections = Split(format, ';');
        size_t section = decimal.IsZero() ? 2 : decimal.negative;
        if (section >= sections.size() || sections[section].empty()) section = 0;
        // The negative section writes its own sign, if it wants one: -5 under "0;(0)" is "(5)".
        // When that section is missing or empty the first one serves and the minus stays.
        decimal.negative &= section == 0;
        return Pattern(sections[section]).Write(decimal, culture);
    }

    const std::string decimals(precision.value_or(2), '0');
    switch (std::toupper(format[0])) {
        case 'F': return Pattern("0." + decimals).Write(decimal, culture);
        case 'N': return Pattern("#,0." + decimals).Write(decimal, culture);
        case 'P': return Pattern("#,0." + decimals + " %").Write(decimal, culture);
        default: break;
    }
    // D and X exist for integers only. For other numbers they fall through to the error.
    if constexpr (std::is_integral_v<T>) {
        const int64_t width = std::max<int64_t>(precision.value_or(1), 1);
        if (std::toupper(format[0]) == 'D') return Pattern(std::string(width, '0')).Write(decimal, culture);
        if (format[0] == 'X') return fmt::format("{:0{}X}", number, width);
        if (format[0] == 'x') return fmt::format("{:0{}x}", number, width);
    }
    throw Error("\"{}\" is not a format for {}", format, number);
}

// The invariant culture keeps a decimal comma from being confused with the commas between the
// parts.
std::string FormatParts(std::initializer_list<float> parts, std::string_view format) {
    std::vector<std::string> texts;
    for (const float part : parts)
        texts.push_back(FormatNumber(part, format.empty() ? "F2" : format, Culture::Invariant()));
    return fmt::format("({})", fmt::join(texts, ", "));
}

std::string NameOf(Ref<Object> object) {
    if (const auto sceneObject = object.As<SceneObject>()) return sceneObject->name;
    if (const auto asset = object.As<DataAsset>()) return asset->AssetName();
    return object ? object->Path() : "";
}

/// `place` is what stands between the braces: an index, then perhaps ",width" and ":format".
std::string FillPlace(std::string_view place, std::span<const FormatArgument> arguments,
                      const Culture& culture) {
    constexpr int MaxWidth = 1000;
    // Only the first colon divides, so a format may hold more of them, as in "{0:HH:mm}".
    const size_t colon = std::min(place.find(':'), place.size());
    const std::string_view format = place.substr(std::min(colon + 1, place.size()));
    const auto numbers = Split(place.substr(0, colon), ',');
    const auto index = ParseInteger(numbers[0]);
    // An absent width counts as 0, while one that cannot be read is empty and raises the error
    // below.
    const auto width = numbers.size() > 1 ? ParseInteger(numbers[1]) : 0;
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth ||
        *width > MaxWidth) {
        throw Error("{{{}}} cannot be filled from {} values", place, arguments.size());
    }
    const FormatArgument& argument = arguments[*index];
    const auto* value = std::get_if<Value>(&argument);
    const auto* date = std::get_if<DateTime>(&argument);
    const std::string text = value  ? FormatValue(*value, format, culture)
                             : date ? FormatDate(*date, format, culture)
                                    : FormatSpan(std::get<TimeSpan>(argument), format);
    // A negative width aligns to the left, a positive one to the right. Longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view format, const Culture& culture) {
    // Only numbers, vectors and quaternions use the format, and other kinds ignore it.
    const auto write = [&]<class T>(const T& v) -> std::string {
        if constexpr (std::same_as<T, bool>) return v ? "True" : "False";
        // Each number keeps its own type: a float 0.1 widened to double would show as
        // 0.10000000149011612.
        if constexpr (OneOf<T, int64_t, float, double>) return FormatNumber(v, format, culture);
        if constexpr (std::same_as<T, std::string>) return v;
        if constexpr (std::same_as<T, Vec2>) return FormatParts({v.x, v.y}, format);
        if constexpr (std::same_as<T, Vec3>) return FormatParts({v.x, v.y, v.z}, format);
        if constexpr (OneOf<T, Vec4, Quat>) return FormatParts({v.x, v.y, v.z, v.w}, format);
        if constexpr (std::same_as<T, Color>) return v.ToHex();
        if constexpr (std::same_as<T, Ref<Object>>) return NameOf(v);
        if constexpr (std::same_as<T, AnyRecord>) return v.GetType().fullName;
        return "";
    };
    return std::visit(write, value.Contents());
}

std::string FormatList(const Culture& culture, std::string_view text,
                       std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '{' && c != '}') {
            // A doubled brace stands for one, so "{{{0}}}" puts the value between single braces.
            result += c;
        } else if (i + 1 < text.size() && text[i + 1] == c) {
            result += text[++i];
        } else {
            const size_t end = text.find('}', i);
            if (c == '}' || end == std::string_view::npos) throw Error("\"{}\" has an unmatched brace", text);
            result += FillPlace(text.substr(i + 1, end - i - 1), arguments, culture);
            i = end;
        }
    }
    return result;
}
