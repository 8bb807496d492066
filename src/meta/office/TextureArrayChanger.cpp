/*
 * Cycles a screen through a shuffled list of pictures, and holds the virus picture for as long as
 * the alert is on. EachFrame drives both; SetVirusState changes the flag that it reads, and
 * restores the normal picture itself when the alert ends.
 */
#include "meta/office/TextureArrayChanger.h"

#include "foundation/utils/Extensions.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"

void TextureArrayChanger::Describe(Type<TextureArrayChanger>& type) {
    using T = TextureArrayChanger;
    type.Field("interval", &T::interval).Field("texture2DArray", &T::texture2DArray);
    type.Field("virus2DTexture", &T::virus2DTexture).Field("materialIndex", &T::materialIndex);
    type.Field("hasVirus", &T::hasVirus).Field("quickLock", &T::quickLock);
    type.Operation("SetVirusState", &T::SetVirusState).Operation("UpdateTime", &T::UpdateTime);
    type.Operation("UpdateIndex", &T::UpdateIndex);
}

void TextureArrayChanger::SetVirusState(bool state) {
    hasVirus = state;
    // Switching on just sets the flag, and the next EachFrame applies the picture. Switching off
    // clears the lock, so that a later alert is drawn again, and gives the interrupted picture a
    // full interval.
    if (state) return;
    quickLock = false;
    _currentTime = 0;
    ShowCurrent();
}

bool TextureArrayChanger::UpdateTime() {
    _currentTime += Time::Delta();
    return _currentTime < interval;
}

void TextureArrayChanger::UpdateIndex() {
    // Wraps at the end: with 3 pictures, index 2 is followed by 0.
    if (++_index >= texture2DArray.size()) _index = 0;
}

void TextureArrayChanger::WhenCreated() {
    Utils::Extensions::Shuffle(texture2DArray);
    _renderer = Owner()->Get<Renderer>();
    ShowCurrent();
}

void TextureArrayChanger::EachFrame() {
    if (hasVirus) {
        // The exchange lets the first frame of an alert through and skips the rest, so the picture
        // is not set again on each frame.
        if (!std::exchange(quickLock, true)) Show(virus2DTexture);
        return;
    }
    if (UpdateTime()) return;
    _currentTime = 0;
    UpdateIndex();
    ShowCurrent();
}

void TextureArrayChanger::Show(Ref<Texture2D> picture) const {
    // The existing block is read first, so that other properties set on this slot survive.
    MaterialPropertyBlock block = _renderer->GetPropertyBlock(materialIndex);
    block.SetTexture("_MainTex", picture);
    block.SetTexture("_EmissionMap", picture);
    _renderer->SetPropertyBlock(block, materialIndex);
}

void TextureArrayChanger::ShowCurrent() const {
    // Also catches an empty list, where even index 0 has no picture.
    if (_index >= texture2DArray.size()) throw Error("the screen has no picture {}", _index);
    Show(texture2DArray[_index]);
}
