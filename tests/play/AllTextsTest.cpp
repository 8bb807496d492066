/*
 * Gathers localization tags from three places, the text files, the loaded content and the C++
 * sources, and checks that each has an entry in every language. Whatever the source, the tags end
 * in ExpectGiven, which asks the LocalizationData that SetUp fetched after starting the game. The
 * checks on tags are expectations rather than assertions, so one run can report many tags that
 * lack a text.
 */
#include <regex>
#include <set>

#include "foundation/localization/LocalizationData.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"

namespace {

/// What the first group of `pattern` matches, anywhere in `text`.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    // The 1 picks the captured group and the empty braces are the end iterator. The set drops
    // order and repeats, so a translation that uses {1} before {0} still compares equal.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

struct AllTexts : GameTest {
    void SetUp() override {
        StartIn("");
        texts = LocalizationData::Instance();
        ASSERT_TRUE(texts);
    }

    void ExpectGiven(const std::string& tag, const std::string& user) {
        for (const auto& [id, name] : texts->languages) {
            EXPECT_TRUE(texts->HasLocalizedEntry(tag, id))
                << user << ": \"" << tag << "\" has no text in " << name;
        }
    }

    // Recurses through the nested items, so a tag is found at any depth; an empty tagId counts as
    // no tag.
    void ExpectTagsGiven(const Node& fields, const std::string& user) {
        const Node* tag = fields.Find("tagId");
        if (tag && !tag->text.empty()) ExpectGiven(tag->text, user);
        for (const Node& item : fields.items) ExpectTagsGiven(item, user);
    }

    /// In a scene, a template, a component or an asset.
    void ExpectTagsGiven(Ref<Object> loaded, const std::string& user) {
        const auto expectInEach = [&](const auto& parts) {
            for (const Ref<Object> part : parts) ExpectTagsGiven(part, user);
        };
        if (const auto scene = loaded.As<Scene>()) {
            expectInEach(scene->Roots());
        } else if (const auto object = loaded.As<SceneObject>()) {
            expectInEach(object->Components());
            expectInEach(object->Children());
        } else if (loaded) {
            // The cast to void* yields the address of the most derived object, whichever base the
            // Ref points to.
            ExpectTagsGiven(loaded->GetType().Write(dynamic_cast<void*>(loaded.Get()), Form::Content), user);
        }
    }

    Ref<LocalizationData> texts;
};

TEST_F(AllTexts, EachTagIsGivenOnceInEveryLanguageWithTheSamePlaces) {
    const std::regex place(R"(\{(\d+))");
    std::map<std::string, std::string> homes;
    for (const std::string& file : ContentFiles::List(texts->textsFolder)) {
        for (const std::string& tag :
             ContentFiles::Parsed(file.substr(0, file.rfind('.')))->Require("value").keys) {
            // On a repeated tag emplace keeps the first file, so the message names both homes.
            EXPECT_TRUE(homes.emplace(tag, file).second) << tag << " is in " << file << " and " << homes[tag];
            ExpectGiven(tag, file);
            for (const int language : texts->GetLanguagesIds()) {
                EXPECT_EQ(Matches(texts->GetLocalizedEntry(tag, language), place),
                          Matches(texts->GetLocalizedEntry(tag), place))
                    << tag;
            }
        }
    }
    // Without this, a folder with no texts would pass, as the loops would check nothing.
    EXPECT_FALSE(homes.empty());
}

TEST_F(AllTexts, EveryTagThatContentNamesIsGiven) {
    const std::string scenes = "scenes/";
    for (const std::string& file : ContentFiles::List("")) {
        if (!file.ends_with(".yaml")) continue;
        const std::string path = file.substr(0, file.rfind('.'));
        const bool isScene = path.starts_with(scenes);
        ExpectTagsGiven(
            isScene ? Ref<Object>(Content::RequireScene(path.substr(scenes.size()))) : Content::Find(path),
            file);
    }
}

TEST_F(AllTexts, EveryTagThatCodeNamesIsGiven) {
    // Finds only tags written as a literal in the call or the declaration; one put together at run
    // time is not seen.
    const std::regex use(R"x((?:GetLocalizedEntry\(|LocalizationTagId\s*\w*\s*[{(])\s*"([^"]+)"\s*[)}])x");
    // Three steps up: from the file to scenes, to the content folder, to the project.
    const auto project = ContentFiles::Locate("scenes/Boot.yaml")->parent_path().parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
        const std::string source = entry.is_regular_file() ? Files::Read(entry.path()) : "";
        if (source.find("Locali") == std::string::npos) continue;
        for (const std::string& tag : Matches(source, use))
            ExpectGiven(tag, entry.path().filename().string());
    }
}

}  // namespace
