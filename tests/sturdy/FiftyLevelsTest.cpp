#include <malloc.h>

#include "support/PlayTest.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SIREN_SANITIZED 1
#endif
#endif

namespace {

/// The bytes that the game has taken from the heap and not given back.
size_t HeapInUse() {
#ifdef SIREN_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class FiftyLevels : public PlayTest {
protected:
    /// From the menu, through a level that is left to be lost and skipped, or won, back to the menu.
    void PlayOne() {
        PassMoments();
        Answer();
        if (Won(90)) {
            GoOn();
        } else {
            Press("Skip");
            CloseAdvert();
            WaitForScene([](const std::string& name) { return name == "Menu"; });
        }
        // Let the menu's entrance end.
        Wait(3);
        PassMoments();
        Wait(1);
    }

    std::map<std::string, int> Counts() {
        const Node stats = ParseJson(Ask("stats"));
        std::map<std::string, int> counts;
        for (const char* name : {"objects", "components", "routines", "tweens", "particles", "listeners"})
            counts[name] = static_cast<int>(stats.Find(name)->AsInteger(0, INT32_MAX));
        return counts;
    }
};

TEST_F(FiftyLevels, LeaveTheMenuAsItWasAfterTheFirstFew) {
    Boot();
    std::map<std::string, int> early;
    size_t heapEarly = 0;
    for (int played = 1; played <= 50; ++played) {
        PlayOne();
        if (played == 5) early = Counts();
        // Every scene has been loaded once by then, and what they keep is kept.
        if (played == 25) heapEarly = HeapInUse();
    }
    EXPECT_EQ(Level(), 51);
    EXPECT_EQ(Counts(), early);
    const size_t heapLate = HeapInUse();
    RecordProperty("heapAfter25", std::to_string(heapEarly));
    RecordProperty("heapAfter50", std::to_string(heapLate));
    EXPECT_LT(static_cast<double>(heapLate), static_cast<double>(heapEarly) * 1.02);
}

}  // namespace
