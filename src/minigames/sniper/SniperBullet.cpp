/*
 * Reports a bullet's end to the manager, which holds back the next shot until then, whether the
 * bullet hit someone or outlived `lifeTime`.
 */
#include "minigames/sniper/SniperBullet.h"

#include "minigames/sniper/SniperMinigameGameManager.h"
#include "platform/content/Type.h"

namespace Game::Scripts::Sniper {

void SniperBullet::Describe(Type<SniperBullet>& type) {
    type.Field("lifeTime", &SniperBullet::lifeTime).Operation("Dispatch", &SniperBullet::Dispatch);
}

void SniperBullet::WhenDestroyed() {
    if (const auto manager = SniperMinigameGameManager::Instance()) manager->isBulletDead = true;
}

}  // namespace Game::Scripts::Sniper
