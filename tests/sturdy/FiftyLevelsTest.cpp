#include <malloc.h>

#include "platform/core/Scenes.h"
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
    /// From the menu, through a level won by touches as a player wins it, back to the menu.
    void PlayOne() {
        const int level = Level();
        PassMoments();
        Answer();
        const std::string scene = Scenes::Active()->Name();
        PlayLevel();
        ASSERT_TRUE(Won()) << scene << " at level " << level;
        GoOn();
        ASSERT_EQ(Level(), level + 1) << scene;
        // Let the menu's entrance end.
        Wait(2);
        PassMoments();
        // The catalogue announces each level with a warning.
        EXPECT_THAT(Problems(), testing::Each("Instantiating level")) << scene;
    }

    std::map<std::string, int> Counts() {
        const Node stats = ParseJson(Ask("stats"));
        std::map<std::string, int> counts;
        for (const char* name : {"objects", "components", "routines", "tweens", "particles", "listeners"})
            counts[name] = static_cast<int>(stats.Find(name)->AsInteger(0, INT32_MAX));
        return counts;
    }
};

using Counted = std::map<std::string, int>;

TEST_F(FiftyLevels, LeaveTheMenuAsItWasAfterTheFirstFew) {
    // Fifty take too long under the sanitizers, where only the counts of two weeks are checked; LEVELS asks
    // for another number.
#ifdef SIREN_SANITIZED
    constexpr int Usual = 8;
#else
    constexpr int Usual = 50;
#endif
    const char* wanted = std::getenv("LEVELS");
    const int levels = wanted && *wanted ? std::stoi(wanted) : Usual;
    ASSERT_GE(levels, 8);
    Boot();
    std::vector<Counted> counts;
    size_t heapEarly = 0;
    for (int played = 1; played <= levels; ++played) {
        ASSERT_NO_FATAL_FAILURE(PlayOne());
        counts.push_back(Counts());
        // By then each kind of level has been loaded, and what a scene keeps for the next time is kept.
        if (played == levels / 2) heapEarly = HeapInUse();
    }
    const size_t heapLate = HeapInUse();
    // The menu differs from one day of the week to the next, and over the first three weeks, which bring
    // the unlocks. So each day of the last week is held against the same day of the first week after those;
    // in a shorter run, the first day of the second week, once its salary is paid, against the first.
    if (levels >= 29) {
        for (int level = levels - 6; level <= levels; ++level) {
            const int sameDay = 22 + (level - 22) % 7;
            EXPECT_EQ(counts[level - 1], counts[sameDay - 1])
                << "after level " << level << " and " << sameDay;
        }
    } else {
        EXPECT_EQ(counts[7], counts[0]) << "after levels 8 and 1";
    }
    // Each kind of level adds what its loaded scene keeps, and by the twentieth every kind has come.
    if (levels >= 40) {
        EXPECT_LT(static_cast<double>(heapLate), static_cast<double>(heapEarly) * 1.02)
            << "from " << heapEarly << " bytes after " << levels / 2 << " levels to " << heapLate;
    }
    std::cout << fmt::format("{} levels; counts after the last {}; heap {} bytes after {} and {} after all\n",
                             levels, Ask("stats"), heapEarly, levels / 2, heapLate);
}

}  // namespace
