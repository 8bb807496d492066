/*
 * Holds the settings that other code reads through `Load`, such as the canvas render mode and the
 * mixer group for `AudioManager::Play`, along with their defaults.
 */
#pragma once

#include "platform/audio/AudioMixer.h"
#include "scripting/core/IDatabase.h"
#include "scripting/saves/IDataProvider.h"

namespace Tessarin::Core {

/// The framework's general settings.
class DatabaseGeneral final : public IDatabase {
public:
    NESTED_ENUM(GENERAL_SCREEN_SPACE, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpaceCamera);
    static constexpr const char* PROVIDER_PATH = "Tessarin/provider.tessarin.default";

    GENERAL_SCREEN_SPACE generalRenderMode = GENERAL_SCREEN_SPACE::ScreenSpaceOverlay;
    Ref<SceneObject> templateSimpleMessage;
    Ref<SceneObject> templateFloatingMessage;
    Ref<SceneObject> templateTouchstick;
    Ref<AudioMixerGroup> musicAudioMixer;
    Ref<AudioMixerGroup> soundAudioMixer;
    Ref<AudioMixerGroup> voiceAudioMixer;
    bool saveScenes = true;
    // May be none until `GetDataProvider` has filled it, so read it through that method.
    Ref<IDataProvider> provider;

    // Accepted from content, and of no effect in play.
    bool forceDisplayInEditor = false;
    float toolbarPositionX = 10;
    float toolbarPositionY = 10;

    static void Describe(Type<DatabaseGeneral>& type);
    // With no stored asset, each call makes a new object with the defaults, so keep the reference
    // if changes to it matter.
    static Ref<DatabaseGeneral> Load() { return LoadDatabase<DatabaseGeneral>(); }

    Ref<IDataProvider> GetDataProvider();
    /// None changes nothing.
    void ChangeDataProvider(Ref<IDataProvider> newProvider);
};

}  // namespace Tessarin::Core
