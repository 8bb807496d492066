#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "ui/Families.h"

namespace {

/// Draws the particles of the effect beside it to a point of the screen, which they reach as they die.
class MoveParticleToUIElementController final : public Component {
public:
    /// As fractions of the screen.
    Vec3 customTargetScreenViewPosition{0.1f, 0.9f, 0};
    /// The seconds of life that a particle has left when it sets off.
    float startToFlyTime = 7;

    static void Describe(Type<MoveParticleToUIElementController>& type) {
        using M = MoveParticleToUIElementController;
        type.Field("customTargetScreenViewPosition", &M::customTargetScreenViewPosition)
            .Field("startToFlyTime", &M::startToFlyTime);
    }

    void AfterFrame() override {
        ParticleEffect& coins = *Owner()->Get<ParticleEffect>();
        for (Particle& coin : coins.particles) {
            if (coin.remainingLifetime > startToFlyTime || coin.remainingLifetime <= 0) continue;
            coin.velocity = {};
            coin.position =
                Lerp(coin.position, TargetFor(coins, coin), Time::Delta() / coin.remainingLifetime);
        }
    }

private:
    Vec3 TargetFor(const ParticleEffect& coins, const Particle& coin) const {
        const Vec2 view = customTargetScreenViewPosition;
        const Ref<Camera> camera = coins.look.screenOrder ? nullptr : Camera::Main();
        if (!camera) return {view * Screen::Size(), 0};
        return camera->ViewportToWorldPoint({view, camera->WorldToViewportPoint(coin.position).z});
    }
};

}  // namespace

void RegisterCoinFlight(TypeRegistry& types) {
    types.Add<MoveParticleToUIElementController>("MoveParticleToUIElementController");
}
