/*
 * Registers the boss rounds, the boss button and the window under their class names. The second
 * type argument names a base, and `PlayBossMinigame` is added before the two rounds that build on
 * it.
 */
#include "minigames/boss/Register.h"

#include "minigames/boss/BossWindowController.h"
#include "minigames/boss/PlayBossMinigameCollectables.h"
#include "minigames/boss/TimedEnablePlayBossButton.h"
#include "platform/content/TypeRegistry.h"

void RegisterBossRounds(TypeRegistry& types) {
    types.Add<PlayBossMinigame, MinigameManager>("PlayBossMinigame");
    types.Add<PlayBossBrokenMinigame, PlayBossMinigame>("PlayBossBrokenMinigame");
    types.Add<PlayBossMinigameCollectables, PlayBossMinigame>("PlayBossMinigameCollectables");
    types.Add<TimedEnablePlayBossButton, TimedEnable>("TimedEnablePlayBossButton");
    types.Add<Game::Scripts::UI::BossWindowController>("BossWindowController");
}
