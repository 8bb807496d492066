#include "meta/loop/MiniGamesData.h"
#include "support/GameTest.h"

using AllContent = GameTest;

TEST_F(AllContent, Loads) {
    StartIn("");
    for (const std::string& file : ContentFiles::List("")) {
        const std::string path = file.substr(0, file.rfind('.'));
        const std::string scenes = "scenes/";
        EXPECT_EQ(ErrorOf([&] {
                      path.starts_with(scenes) ? void(Content::RequireScene(path.substr(scenes.size())))
                                               : void(Content::Find(path));
                  }),
                  "");
    }
}

// While the catalogue has as many entries as the level's number, only entries of exactly that level are
// played: a level without one would leave the player in the menu.
TEST_F(AllContent, EveryLevelUpToTheCatalogueSizeHasAMinigame) {
    StartIn("");
    for (const auto& version : MiniGamesData::Instance()->dataMultipleList) {
        const std::vector<MiniGamesData::Data>& entries = version.dataList;
        for (int level = 1; level <= std::ssize(entries); ++level) {
            const auto entry = std::ranges::find(entries, level, &MiniGamesData::Data::unlockLevel);
            ASSERT_NE(entry, entries.end()) << version.version << " has no minigame for level " << level;
            EXPECT_EQ(ErrorOf([&] { Content::RequireScene(entry->sceneName); }), "") << entry->name;
        }
    }
}
