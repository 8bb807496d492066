/*
 * Registers the settings' fields by name and resolves the data provider, which is loaded from
 * resources the first time it is asked for unless one was already set.
 */
#include "scripting/core/DatabaseGeneral.h"

namespace Tessarin::Core {

void DatabaseGeneral::Describe(Type<DatabaseGeneral>& type) {
    using D = DatabaseGeneral;
    type.Field("generalRenderMode", &D::generalRenderMode);
    type.Field("templateSimpleMessage", &D::templateSimpleMessage);
    type.Field("templateFloatingMessage", &D::templateFloatingMessage);
    type.Field("templateTouchstick", &D::templateTouchstick);
    type.Field("musicAudioMixer", &D::musicAudioMixer).Field("soundAudioMixer", &D::soundAudioMixer);
    type.Field("voiceAudioMixer", &D::voiceAudioMixer);
    type.Field("saveScenes", &D::saveScenes).Field("provider", &D::provider);
    type.Field("forceDisplayInEditor", &D::forceDisplayInEditor);
    type.Field("toolbarPositionX", &D::toolbarPositionX).Field("toolbarPositionY", &D::toolbarPositionY);
}

Ref<IDataProvider> DatabaseGeneral::GetDataProvider() {
    // A provider from content or from `ChangeDataProvider` takes precedence. The result is kept in
    // the field, and if the load finds none, the next call tries again.
    if (!provider) provider = Resources::Load<IDataProvider>(PROVIDER_PATH);
    return provider;
}

void DatabaseGeneral::ChangeDataProvider(Ref<IDataProvider> newProvider) {
    if (newProvider) provider = newProvider;
}

}  // namespace Tessarin::Core
