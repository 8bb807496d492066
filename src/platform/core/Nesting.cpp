#include "platform/core/Nesting.h"

#include "platform/core/Error.h"
#include "platform/core/PerRun.h"

namespace {

struct Levels {
    int depth = 0;
    /// Stays set until every level is left, or a loop that branches would go down each of its branches.
    bool runaway = false;
};

PerRun<Levels> levels;

}  // namespace

Nesting::Nesting() {
    constexpr int MaxDepth = 100;
    if (levels->depth == MaxDepth) levels->runaway = true;
    if (levels->runaway) throw Error("routines, calls or copies set one another off without end");
    ++levels->depth;
}

Nesting::~Nesting() {
    if (--levels->depth == 0) levels->runaway = false;
}
