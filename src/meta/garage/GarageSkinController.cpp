/*
 * Dresses a showroom model in a skin by setting shader properties on its renderers and showing the
 * skin's extra objects. At creation it looks up its unit in the dispatch store, subscribes to the
 * unit's skin changes and applies the current skin. All changes go through ApplySkin(), which can
 * also be called directly to show a skin the unit does not have. _currentSkin remembers whose
 * objects must be hidden at the next change.
 */
#include "meta/garage/GarageSkinController.h"

namespace Game::Scripts::Runtime::Garage {

using SkinData = GarageSkinController::SkinData;

void SkinData::RendererData::Describe(Type<RendererData>& type) {
    using R = RendererData;
    type.Field("renderers", &R::renderers);
    type.Field("textureShaderPropertyName", &R::textureShaderPropertyName).Field("texture", &R::texture);
    type.Field("colorShaderPropertyName", &R::colorShaderPropertyName).Field("color", &R::color);
}

void SkinData::RendererData::Apply() {
    // The block is made at the first use and reused by later calls.
    if (!block) block.emplace();
    block->SetTexture(textureShaderPropertyName, texture);
    block->SetColor(colorShaderPropertyName, color);
    for (const Ref<Renderer> renderer : renderers) renderer->SetPropertyBlock(*block);
}

void SkinData::Describe(Type<SkinData>& type) {
    type.Field("type", &SkinData::type).Field("rendererDataArray", &SkinData::rendererDataArray);
    type.Field("skinObjects", &SkinData::skinObjects);
}

void SkinData::ShowObjects(bool shown) const {
    for (const Ref<SceneObject> object : skinObjects) object->SetActive(shown);
}

void GarageSkinController::Describe(Type<GarageSkinController>& type) {
    using C = GarageSkinController;
    type.Field("dispatchName", &C::dispatchName).Field("skins", &C::skins);
    type.Property("currentSkin",
                  [](C& c) { return c._currentSkin ? c._currentSkin->type : SkinType::Default; });
    type.Operation("ApplySkin", &C::ApplySkin).Operation("RemoveCurrentSkin", &C::RemoveCurrentSkin);
}

void GarageSkinController::WhenCreated() {
    data = DispatchData::Instance()->GetDispatchData(dispatchName);
    // A misspelt dispatchName stops here, before anything is subscribed.
    if (!data) throw Error("there is no unit \"{}\"", dispatchName);
    data->OnSkinChanged.Add(this, &GarageSkinController::ApplyCurrentSkin);
    ApplyCurrentSkin();
}

void GarageSkinController::WhenDestroyed() {
    // The unit is null if the lookup failed, and then there is no subscription to remove.
    if (data) data->OnSkinChanged.Remove(this, &GarageSkinController::ApplyCurrentSkin);
}

void GarageSkinController::ApplyCurrentSkin() {
    if (data) ApplySkin(data->CurrentSkin().skinType);
}

void GarageSkinController::ApplySkin(SkinType type) {
    const auto skin = std::ranges::find(skins, type, &SkinData::type);
    // Leaving before the old skin is removed keeps the model as it was.
    if (skin == skins.end()) return;
    // Hide first, then show: an object listed in both skins ends up visible, while the reverse
    // order would hide it.
    RemoveCurrentSkin();
    // Taken by reference, so the block made in Apply() stays in skins for the next time.
    for (SkinData::RendererData& paint : skin->rendererDataArray) paint.Apply();
    skin->ShowObjects(true);
    // The copy refers to the same scene objects, so hiding through it later works on the real
    // ones.
    _currentSkin = *skin;
}

void GarageSkinController::RemoveCurrentSkin() const {
    // Just the extra objects are hidden. The paint stays on the renderers, and currentSkin still
    // reports this skin.
    if (_currentSkin) _currentSkin->ShowObjects(false);
}

}  // namespace Game::Scripts::Runtime::Garage
