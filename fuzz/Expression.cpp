/*
 * Evaluates arbitrary text as an expression in which each lookup answers 2; an Error counts as a
 * normal outcome.
 */
#include "platform/core/Error.h"
#include "platform/text/ExpressionEvaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    try {
        ExpressionEvaluator::Evaluate({bytes, size}, [](std::string_view) { return 2.0f; });
    } catch (const Error&) {
        return 0;
    }
    return 0;
}
