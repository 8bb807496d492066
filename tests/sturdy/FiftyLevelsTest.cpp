#include <random>

#include <malloc.h>

#include "meta/loop/LevelsManager.h"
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
    /// From the menu, through a level played by chance taps, back to the menu. A loss is skipped; a level
    /// that chance does not end is left by its home button, and the next one is called for.
    void PlayOne() {
        PassMoments();
        Answer();
        const auto ended = [] { return Find("Endings/Win")->IsActive() || Find("Endings/Loss")->IsActive(); };
        for (int tap = 0; tap < 30 && !ended(); ++tap) {
            game->Tap({std::uniform_real_distribution(0.1f, 0.9f)(chance),
                       std::uniform_real_distribution(0.2f, 0.8f)(chance)});
            Wait(0.25);
        }
        if (!ended()) {
            Press("Home");
            WaitForScene([](const std::string& name) { return name == "Menu"; });
            LevelsManager::SetCurrentLevel(Level() + 1);
            ++left;
        } else if (Won(1)) {
            GoOn();
            ++won;
        } else {
            ++lost;
            Press("Skip");
            CloseAdvert();
            WaitForScene([](const std::string& name) { return name == "Menu"; });
        }
        // Let the menu's entrance end.
        Wait(2);
        PassMoments();
    }

    std::map<std::string, int> Counts() {
        const Node stats = ParseJson(Ask("stats"));
        std::map<std::string, int> counts;
        for (const char* name : {"objects", "components", "routines", "tweens", "particles", "listeners"})
            counts[name] = static_cast<int>(stats.Find(name)->AsInteger(0, INT32_MAX));
        return counts;
    }

    std::mt19937 chance;
    int won = 0, lost = 0, left = 0;
};

/// Each count, at its lowest over a few levels: a tween or a listener that comes and goes with the menu's
/// animations is not kept.
using Counted = std::map<std::string, int>;
Counted Lowest(const std::vector<Counted>& counts) {
    Counted lowest = counts.front();
    for (const Counted& each : counts) {
        for (auto& [name, count] : lowest) count = std::min(count, each.at(name));
    }
    return lowest;
}

TEST_F(FiftyLevels, LeaveTheMenuAsItWasAfterTheFirstFew) {
    // Fifty take too long under the sanitizers, where only the counts are checked; LEVELS asks for another
    // number.
#ifdef SIREN_SANITIZED
    constexpr int Usual = 7;
#else
    constexpr int Usual = 50;
#endif
    const char* wanted = std::getenv("LEVELS");
    const int levels = wanted && *wanted ? std::stoi(wanted) : Usual;
    ASSERT_GE(levels, 7);
    Boot();
    std::vector<Counted> counts;
    size_t heapEarly = 0;
    for (int played = 1; played <= levels; ++played) {
        PlayOne();
        counts.push_back(Counts());
        // By then each kind of level has been loaded, and what a scene keeps for the next time is kept.
        if (played == levels / 2) heapEarly = HeapInUse();
    }
    const size_t heapLate = HeapInUse();
    EXPECT_EQ(Lowest({counts.end() - 3, counts.end()}), Lowest({counts.begin() + 1, counts.begin() + 4}));
    // Each kind of level adds what its loaded scene keeps, and by the twentieth every kind has come.
    if (levels >= 40) {
        EXPECT_LT(static_cast<double>(heapLate), static_cast<double>(heapEarly) * 1.02)
            << "from " << heapEarly << " bytes after " << levels / 2 << " levels to " << heapLate;
    }
    std::cout << fmt::format(
        "{} levels, {} won, {} lost and {} left; counts after the last {}; heap {} bytes after {} and {} "
        "after all\n",
        levels, won, lost, left, Ask("stats"), heapEarly, levels / 2, heapLate);
}

}  // namespace
