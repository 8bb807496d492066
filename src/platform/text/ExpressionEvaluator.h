#pragma once

#include <functional>
#include <string_view>

/// Arithmetic in floats with + - * / and parentheses.
namespace ExpressionEvaluator {

using NameResolver = std::function<float(std::string_view name)>;

/// Raises an error for a text that does not parse. Names are allowed only if `valueOf` is given.
float Evaluate(std::string_view text, const NameResolver& valueOf = {});

}  // namespace ExpressionEvaluator
