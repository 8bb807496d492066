#include "platform/content/Node.h"
#include "platform/storage/Files.h"
#include "support/PlayTest.h"

namespace {

/// What a stored value may become: garbage, another kind, the JSON of something else, or an extreme.
struct Bad {
    const char* name;
    const char* json;
};
const Bad BadValues[] = {
    {"Garbage", R"("}{ not json [")"},
    {"OtherRecord", R"("{\"items\":7,\"keys\":null,\"variables\":[{\"name\":5}],\"values\":\"x\"}")"},
    {"Float", "-1.5"},
    {"Largest", "2147483647"},
    {"Smallest", "-2147483648"},
    {"OutOfRange", "99999999999999999999999"},
    {"HugeFloat", "3.4e38"},
    {"List", "[1, 2]"},
};

/// Read by the game, though a short play may not have stored them yet.
const char* const KnownKeys[] = {
    "Money",
    "TotalRevenue",
    "PendingAbsence",
    "PayoutOwed",
    "OfficeLevel",
    "IdleOfficeItemsQty",
    "Officer-1",
    "FreeCoinsTimer",
    "BossCooldown",
    "TimePlayed",
    "TodayTimePlayed",
    "DayStart",
    "FirstSessionDate",
    "SuspendTime",
    "UserLanguage",
    "AnalyticsConsent",
};

class DamagedPreferences : public PlayTest, public testing::WithParamInterface<std::tuple<Bad, int>> {
protected:
    /// The file as a player has it well into the career, with a salary taken and a level played.
    std::string Played() {
        BootAt(20);
        PassMoments();
        Answer();
        Wait(3);
        Press("Home");
        WaitForScene([](const std::string& name) { return name == "Menu"; });
        Quit();
        return Files::Read(File());
    }

    std::filesystem::path File() const { return data.path / "preferences.json"; }

    /// Boots, reaches the menu, answers a call, plays a little and goes home; the errors on the way.
    std::vector<std::string> ErrorsOfAPlay() {
        std::vector<std::string> errors;
        try {
            Boot();
            // What was earned while away, if the damaged value has the game think so.
            if (game->WaitUntil([&] { return CanPress("Popup Button 1"); }, 1)) {
                EXPECT_FALSE(Shows("-")) << Ask("texts");
                Press("Popup Button 1");
            }
            Answer();
            for (int i = 0; i < 6; ++i) {
                game->Tap({0.5f, 0.3f + 0.08f * static_cast<float>(i)});
                Wait(0.3);
            }
            Press("Home");
            WaitForScene([](const std::string& name) { return name == "Menu"; });
        } catch (const Error& error) {
            errors.emplace_back(error.what());
        }
        Quit();
        for (const Log::Entry& entry : Log::Take()) {
            if (entry.level == Log::Level::Error) errors.push_back(entry.text);
        }
        return errors;
    }
};

/// The keys are played in this many parts, which can run side by side.
constexpr int Parts = 4;

TEST_P(DamagedPreferences, AnyStoredValueStillGivesAPlayableGame) {
    const auto [value, part] = GetParam();
    const char* bad = value.json;
    const std::string good = Played();
    const Node stored = ParseJson(good);
    std::vector<std::string> keys = stored.keys;
    for (const char* key : KnownKeys) {
        if (std::ranges::find(keys, key) == keys.end()) keys.emplace_back(key);
    }
    ASSERT_GT(keys.size(), 20u);
    for (auto k = static_cast<size_t>(part); k < keys.size(); k += Parts) {
        const std::string& key = keys[k];
        std::vector<std::string> lines;
        for (size_t i = 0; i < stored.keys.size(); ++i) {
            if (stored.keys[i] != key)
                lines.push_back(WriteJson(Node::Text(stored.keys[i])) + ": " + WriteJson(stored.items[i]));
        }
        lines.push_back(WriteJson(Node::Text(key)) + ": " + bad);
        Files::Replace(File(), fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
        EXPECT_THAT(ErrorsOfAPlay(), IsEmpty()) << key << " = " << bad;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedPreferences,
                         testing::Combine(testing::ValuesIn(BadValues), testing::Range(0, Parts)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param));
                         });

}  // namespace
