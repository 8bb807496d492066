/*
 * Holds the arithmetic behind ranges, angles, rounding, weighted choice and reading vectors; the
 * functions keep no state of their own beyond a compiled pattern.
 */
#include "foundation/utils/MathUtils.h"

#include <regex>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/text/Culture.h"
#include "platform/text/Strings.h"

namespace Utils::MathUtils {

float Map(float value, float startA, float endA, float startB, float endB) {
    return (value - startA) * (endB - startB) / (endA - startA) + startB;
}

float AngleDifference(float angleA, float angleB) {
    float difference = angleA - angleB;
    // Takes the short way round: 350 and 10 differ by 340, which becomes -20 and so 20.
    if (difference < -180) difference += 360;
    if (difference > 180) difference -= 360;
    return std::abs(difference);
}

float SignedAngleXZ(Quat q1, Quat q2) {
    const auto heading = [](Quat rotation) {
        const Vec3 forward = rotation * Axis::Forward;
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    return DeltaAngle(heading(q1), heading(q2));
}

bool NearlyEqual(float a, float b, float epsilon) {
    if (a == b) return true;
    return a != 0 && b != 0 && std::abs(a - b) / (std::abs(a) + std::abs(b)) < epsilon;
}

int RoundToValue(double currency, double value) {
    // For a `value` of 5, 7 gives 5 and 12.5 gives 10; 2 rounds to 0 and is raised to 5.
    return TruncateToInt(std::max(RoundToInt(currency / value) * value, value));
}

int RandomRangeRoundUp(float valueMin, float valueMax, float roundUp) {
    return RoundUp(Random().Range(valueMin, valueMax), roundUp);
}

float RoundUpHalfDecimal(float value) {
    const float whole = std::trunc(value);
    const float rest = value - whole;
    if (Approximately(rest, 0)) return whole;
    return whole + (rest < 0.5f ? 0.5f : 1);
}

int64_t GetRemainder(int64_t currency, int64_t value) {
    if (value == 0) return currency;
    // Dividing the lowest 64-bit number by -1 overflows, so this case is answered without
    // dividing.
    return value == -1 ? 0 : currency % value;
}

int GetRandomWeightedIndex(std::span<const float> weights) {
    float sum = 0;
    for (const float weight : weights) sum += std::max(weight, 0.0f);
    if (sum <= 0) return -1;
    // Scaling the draw, not the weights, makes the last total exactly the sum: no draw falls past it.
    const float drawn = Random().Fraction() * sum;
    float total = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Without this, a draw of exactly 0 would choose a leading entry of no weight. For weights
        // 1, 0, 3 a draw of 2.5 passes the total 1 and gives index 2.
        if (weights[i] <= 0) continue;
        total += weights[i];
        if (drawn <= total) return i;
    }
    return -1;
}

int GetRandomWeightedIndex(std::span<const int> weights) {
    return GetRandomWeightedIndex(std::vector<float>(weights.begin(), weights.end()));
}

Vec3 Parse(std::string_view vector) {
    static const std::regex pattern("(-*[0-9]+.[0-9]+)");
    const std::string text(vector);
    std::vector<std::optional<double>> numbers;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        numbers.push_back(ParseNumber(Replace(match->str(), Culture::Current().decimalSeparator, ".")));
    }
    // Exactly three matches are needed, and each must parse. A caller cannot tell the zero of a
    // failure from a vector that was really zero.
    if (numbers.size() == 3 && numbers[0] && numbers[1] && numbers[2]) {
        return {*numbers[0], *numbers[1], *numbers[2]};
    }
    Log::Error("Error parsing string {} into a Vector3", vector);
    return {};
}

}  // namespace Utils::MathUtils
