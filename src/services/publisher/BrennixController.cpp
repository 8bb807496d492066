/*
 * Passes the publisher service's two notices on to the game as events. The service calls static
 * handlers on its own thread; these post a task, and the event is raised when the game's thread
 * runs it. The subscription lasts from creation to destruction.
 */
#include "services/publisher/BrennixController.h"

#include "platform/content/Type.h"
#include "platform/core/MainThread.h"
#include "platform/vendors/Publisher.h"
#include "platform/vendors/Vendor.h"

namespace {

void PostRaise(Ref<BrennixController> controller, Event<> BrennixController::* event) {
    MainThread::Post([=] {
        // Tested inside the task, on the game's thread, as the controller may be destroyed between
        // the notice and this moment.
        if (controller) (*controller.*event).Raise();
    });
}

}  // namespace

void BrennixController::Describe(Type<BrennixController>& type) {
    type.Field("onReadyGameStart", &BrennixController::onReadyGameStart);
    type.Field("onLoadedRemoteConfig", &BrennixController::onLoadedRemoteConfig);
    type.Operation("InitializeMe", &BrennixController::InitializeMe);
}

void BrennixController::InitializeMe() {
    Vendor<PublisherService>()->Initialize();
}

void BrennixController::WhenCreated() {
    const Ref<BrennixController> self = this;
    // The order matters: the loaded handler comes first, then the ready one. The instance id is
    // the key by which `WhenDestroyed` ends this same subscription.
    Vendor<PublisherService>()->Subscribe(InstanceId(), {std::bind_front(OnVelmoraLoadedEvent, self),
                                                         std::bind_front(OnVelmoraReadyEvent, self)});
}

void BrennixController::WhenDestroyed() {
    Vendor<PublisherService>()->Unsubscribe(InstanceId());
}

void BrennixController::OnVelmoraReadyEvent(Ref<BrennixController> self) {
    PostRaise(self, &BrennixController::onReadyGameStart);
}

void BrennixController::OnVelmoraLoadedEvent(Ref<BrennixController> self, bool, bool) {
    PostRaise(self, &BrennixController::onLoadedRemoteConfig);
}
