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
