/*
 * Turns the catalogue into a queue of minigames and plays it out scene by scene. StartNewLevel
 * fills the queue for the current level, and each LoadNextGame takes one entry from its front, or
 * fades to the menu once it is empty. Separately, SetGameToUnlock finds the next minigame to
 * announce, and UpdateCurrentGameUnlockPercent publishes the progress towards it in variables.
 */
#include "meta/loop/MiniGamesData.h"

#include "foundation/scenes/SceneHelper.h"
#include "foundation/utils/Extensions.h"
#include "meta/loop/LevelsManager.h"
#include "platform/content/Content.h"
#include "platform/content/Copy.h"

namespace {

void FadeTo(const std::string& scene, Callback<> loaded = {}) {
    SceneHelper::LoadSceneFade(scene, LoadMode::Single, 1, Color::Black(), std::move(loaded));
}

}  // namespace

void MiniGamesData::Data::Describe(Type<Data>& type) {
    type.Field("name", &Data::name).Field("sceneName", &Data::sceneName).Field("sprite", &Data::sprite);
    type.Field("templatePath", &Data::templatePath).Field("unlockLevel", &Data::unlockLevel);
}

bool MiniGamesData::Data::Unlocked() const {
    return LevelsManager::CurrentLevel() >= unlockLevel;
}

void MiniGamesData::Data::Load() const {
    // The callback runs once the scene is loaded, when the entry it was called on may be gone
    // (LoadNextGame passes a local), so it carries its own copy.
    FadeTo(sceneName.empty() ? Scenes::Active()->Name() : sceneName,
           Callback<>::Unowned([entry = *this] { entry.SpawnTemplate(); }));
}

void MiniGamesData::Data::SpawnTemplate() const {
    Log::Warning("Instantiating level");
    // A path that yields no resource leaves the scene without a template and raises no error here.
    if (const auto source = Resources::Load<SceneObject>(templatePath)) CopyOf(source);
}

PerRun<int> MiniGamesData::MiniGamesCount;

void MiniGamesData::Describe(Type<MiniGamesData>& type) {
    using M = MiniGamesData;
    type.Field("randomLevels", &M::randomLevels)
        .Field("menuScene", &M::menuScene)
        .Field("currentDataVersion", &M::currentDataVersion);
    type.Field("coinsRewardSprite", &M::coinsRewardSprite).Field("dataMultipleList", &M::dataMultipleList);
    type.Field("currentGameToUnlockSprite", &M::currentGameToUnlockSprite)
        .Field("currentGameToUnlockPercent", &M::currentGameToUnlockPercent);
    type.Field("previousGameToUnlockPercent", &M::previousGameToUnlockPercent)
        .Field("currentGameToUnlockName", &M::currentGameToUnlockName);
    type.Field("allUnlocked", &M::allUnlocked).Static("Instance", &M::Instance);
    type.Operation("StartNewLevel", &M::StartNewLevel).Operation("LoadNextGame", &M::LoadNextGame);
    type.Operation("SetGameToUnlock", &M::SetGameToUnlock)
        .Operation("UpdateCurrentGameUnlockPercent", &M::UpdateCurrentGameUnlockPercent);
}

Ref<MiniGamesData> MiniGamesData::Instance() {
    return Resources::Load<MiniGamesData>("Mini Games Data");
}

void MiniGamesData::StartNewLevel(int subLevelsCount) {
    std::vector<Data>& all = dataList();
    // This reorders the catalogue's own list, not a copy; entries of equal level keep their order.
    std::ranges::stable_sort(all, {}, &Data::unlockLevel);
    const int level = LevelsManager::CurrentLevel();
    // With 10 entries, level 10 still takes only entries whose unlockLevel is 10, while level 11
    // draws from those unlocked by then. With randomLevels the draw is always from the unlocked
    // ones.
    const bool authored = !randomLevels && std::ssize(all) >= level;
    std::vector<Data> kept = all;
    std::erase_if(
        kept, [&](const Data& entry) { return authored ? entry.unlockLevel != level : !entry.Unlocked(); });
    // The queue may come out empty, for instance when no entry has exactly this level;
    // LoadNextGame then goes to the menu.
    _availableScenes = Utils::Extensions::PickRandom(std::move(kept), subLevelsCount);
    *MiniGamesCount = static_cast<int>(_availableScenes.size());
    LoadNextGame();
}

void MiniGamesData::LoadNextGame() {
    if (_availableScenes.empty()) return FadeTo(menuScene);
    // Copied before the erase, which would leave a reference pointing at the wrong entry or none.
    const Data next = _availableScenes.front();
    _availableScenes.erase(_availableScenes.begin());
    next.Load();
}

void MiniGamesData::SetGameToUnlock() {
    const std::vector<Data>& all = dataList();
    // An empty list has to stop here, because size() - 1 below would wrap around to a huge place.
    if (all.empty()) throw Error("the catalogue has no minigames");
    const auto next =
        std::ranges::find_if(all, [](const Data& entry) { return entry.sprite && !entry.Unlocked(); });
    Log::Info("{0} - CurrentLevel - {1}", next == all.end() ? -1 : next - all.begin(),
              LevelsManager::CurrentLevel());
    if (next == all.end()) {
        // Putting both places on the last entry is what makes UpdateCurrentGameUnlockPercent set
        // allUnlocked.
        _currentGameToUnlock = _lastGameUnLocked = all.size() - 1;
        return currentGameToUnlockSprite.Set(coinsRewardSprite);
    }
    _currentGameToUnlock = next - all.begin();
    _lastGameUnLocked = 0;
    // The last match in list order wins: if entries 0, 1 and 3 have sprites and are unlocked, the
    // place is 3.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].sprite && all[i].Unlocked()) _lastGameUnLocked = i;
    }
    currentGameToUnlockName.Set(next->name);
    currentGameToUnlockSprite.Set(next->sprite);
}

void MiniGamesData::UpdateCurrentGameUnlockPercent() {
    if (!_currentGameToUnlock) throw Error("SetGameToUnlock has not been called");
    // Places are kept, not entries, so the list must keep its order and version between
    // SetGameToUnlock and this call.
    const auto progress = UnlockProgress::Between(dataList().at(_lastGameUnLocked).unlockLevel,
                                                  dataList().at(*_currentGameToUnlock).unlockLevel);
    previousGameToUnlockPercent.Set(progress.previous);
    currentGameToUnlockPercent.Set(progress.current);
    allUnlocked.Set(_currentGameToUnlock == _lastGameUnLocked);
}
