#include "platform/core/PerRun.h"

#include <vector>

namespace {

struct Made {
    void* state;
    void (*reset)(void*);
};

// Never destroyed: state that is used outside any run stays reachable until the process ends.
std::vector<Made>& MadeStates() {
    static auto* made = new std::vector<Made>();
    return *made;
}

}  // namespace

void Detail::ResetWithRun(void* state, void (*reset)(void*)) {
    MadeStates().push_back({state, reset});
}

void ResetPerRunState() {
    auto& made = MadeStates();
    while (!made.empty()) {
        const Made last = made.back();
        made.pop_back();
        last.reset(last.state);
    }
}
