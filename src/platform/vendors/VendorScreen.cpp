/*
 * Runs a screen that covers the game, made from a template. Show copies it, sets the count of
 * frames and makes Tick the application's cover; Tick counts down, and Close reports the outcome
 * once and takes the cover away.
 */
#include "platform/vendors/VendorScreen.h"

#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/vendors/OptionsConsole.h"
#include "platform/vendors/Publisher.h"

void VendorScreen::Describe(Type<VendorScreen>& type) {
    type.Field("duration", &VendorScreen::duration).Field("countdown", &VendorScreen::countdown);
    type.Field("onWatched", &VendorScreen::onWatched).Operation("Close", &VendorScreen::Close);
}

bool VendorScreen::Show(const std::string& path, std::function<void(bool)> closed) {
    const auto source = Resources::Load<VendorScreen>(path);
    if (!source || FindFirst<VendorScreen>()) return false;
    const Ref<VendorScreen> screen = CopyOf(source);
    Scenes::KeepAcrossLoads(screen->Owner());
    screen->closed = std::move(closed);
    screen->framesLeft = screen->duration * Time::FramesPerSecond;
    Application::SetCover([screen] { screen->Tick(); });
    return true;
}

void VendorScreen::Close(bool accepted) {
    // An empty `closed` marks a screen that is already closed, so Show must be given a real
    // function.
    if (!closed) return;
    Owner()->SetActive(false);
    Destroy(Owner());
    // Emptied before the call, so that a Close from inside it does nothing.
    std::exchange(closed, {})(accepted && framesLeft == 0);
    Application::SetCover({});
}

void VendorScreen::Tick() {
    // A duration of 0 ends here: onWatched is not raised, and Close can accept at once.
    if (framesLeft == 0) return;
    // Rounds up: at 60 frames a second, 61 frames left show 2 and 60 show 1, so 0 does not appear.
    if (countdown) countdown->text = std::to_string((framesLeft - 1) / Time::FramesPerSecond + 1);
    if (--framesLeft == 0) onWatched.Raise();
}

void RegisterVendors(TypeRegistry& types) {
    types.Add<VendorScreen>("VendorScreen");
    types.Add<OptionsConsole>("OptionsConsole");
    types.Add<PublisherSettings>("PublisherSettings");
    types.Add<PrivacyPolicyLink>("PrivacyPolicyLink");
    types.Add<CrossPromoView>("CrossPromoView");
}
