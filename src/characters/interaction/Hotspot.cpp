/*
 * Gives a hotspot a cursor, a proximity indicator and head tracking, each run by a child object.
 * The settings stay in records on the Hotspot, which Create links with the child in both
 * directions, so a child reads them afresh at each event. Mouse events reach the cursor child
 * through TellCursor, while the other two answer the trigger volumes that they add in Initialize.
 */
#include "characters/interaction/Hotspot.h"

#include "characters/body/CharacterHeadTrack.h"
#include "platform/content/Copy.h"
#include "platform/render/Cursor.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

using Characters::CharacterHeadTrack;

void HotspotBehaviour::IData::Describe(Type<IData>& type) {
    type.Field("enabled", &IData::enabled);
}

template <class C>
void HotspotBehaviour::Create(Ref<Hotspot> hotspot, IData& data) {
    data.hotspot = hotspot;
    data.instance = SceneObject::Make(TypeOf<C>().fullName, hotspot->Owner())->template Add<C>();
    data.instance->hotspot = hotspot;
    // The links come first because the overrides read their radius through hotspot. A child that
    // starts out disabled still exists, but gets no trigger volume.
    if (data.enabled) data.instance->Initialize();
}

// Measures between the positions of the two objects, limit included: at radius 2, a distance of 2
// passes. While the limit applies, a scene without a marked player fails.
bool HotspotBehaviour::IsWithinConstrainedRadius() const {
    if (!hotspot->proximityData.enabled) return true;
    const Ref<SceneObject> player = HookPlayer::Marked();
    return player && glm::distance(player->Position(), Owner()->Position()) <= hotspot->proximityData.radius;
}

void HotspotBehaviour::AddVolume(Layer layer, float radius) {
    Owner()->layer = static_cast<int>(layer);
    SphereCollider& volume = *Owner()->Add<SphereCollider>();
    volume.isTrigger = true;
    volume.radius = radius;
}

void HPCursor::Data::Describe(Type<Data>& type) {
    type.Base<IData>()
        .Field("mouseOverCursor", &Data::mouseOverCursor)
        .Field("cursorPosition", &Data::cursorPosition);
}

void HPCursor::PointerEnter() {
    const Data& data = hotspot->cursorData;
    if (data.mouseOverCursor) Cursor::Set(data.mouseOverCursor, data.cursorPosition);
}

void HPCursor::PointerExit() {
    Cursor::Set(nullptr);
}

// The range is tested again on each call, so the cursor also changes when the player walks in or
// out under a resting pointer.
void HPCursor::PointerOver() {
    if (IsWithinConstrainedRadius()) return PointerEnter();
    PointerExit();
}

void HPProximity::Data::Describe(Type<Data>& type) {
    type.Base<IData>().Field("template", &Data::template_).Field("offset", &Data::offset);
    type.Field("radius", &Data::radius)
        .Field("targetPlayer", &Data::targetPlayer)
        .Field("target", &Data::target);
}

void HPProximity::Initialize() {
    AddVolume(Layer::IgnoreRaycast, hotspot->proximityData.radius);
}

void HPProximity::Show(const Collider& other, bool shown) {
    if (!hotspot) return;
    Data& data = hotspot->proximityData;
    if (!data.template_ || other.Owner() != (data.targetPlayer ? HookPlayer::Marked() : data.target)) return;
    // The copy is made at the first match and then reused, so later events only switch it on or
    // off. Its local transform is reset so that just the offset places it.
    if (!data.templateInstance) {
        data.templateInstance = CopyOf(data.template_, Owner());
        data.templateInstance->SetLocalPosition(data.offset);
        data.templateInstance->SetLocalRotation({});
        data.templateInstance->SetLocalScale(Vec3(1));
    }
    data.templateInstance->SetActive(shown);
}

void HPHeadTrack::Data::Describe(Type<Data>& type) {
    type.Base<IData>().Field("characters", &Data::characters).Field("radius", &Data::radius);
}

void HPHeadTrack::Initialize() {
    AddVolume(Layer::Water, hotspot->headTrackData.radius);
}

// Looks the listed characters up anew at each event, and the first match wins. A match may still
// yield no tracker, so both callers test the result.
Ref<CharacterHeadTrack> HPHeadTrack::TrackerOf(const Collider& other) const {
    if (!hotspot) return {};
    for (const TargetCharacter& listed : hotspot->headTrackData.characters) {
        const auto character = listed.GetCharacter(hotspot->Owner());
        if (character && character->Owner() == other.Owner()) return character->GetHeadTracker();
    }
    return {};
}

void HPHeadTrack::WhenTriggerEntered(Ref<Collider> other) {
    if (const auto tracker = TrackerOf(*other)) tracker->Track(hotspot->Owner(), HEAD_SPEED);
}

void HPHeadTrack::WhenTriggerExited(Ref<Collider> other) {
    if (const auto tracker = TrackerOf(*other)) tracker->Untrack(CharacterHeadTrack::MOVE_HEAD_SPEED);
}

void Hotspot::Describe(Type<Hotspot>& type) {
    type.Field("cursorData", &Hotspot::cursorData).Field("proximityData", &Hotspot::proximityData);
    type.Field("headTrackData", &Hotspot::headTrackData);
}

void Hotspot::WhenCreated() {
    trigger = Owner()->Get<Trigger>();
    HotspotBehaviour::Create<HPCursor>(this, cursorData);
    HotspotBehaviour::Create<HPProximity>(this, proximityData);
    HotspotBehaviour::Create<HPHeadTrack>(this, headTrackData);
}

// The call is virtual, so a pointer to the base method reaches the override in HPCursor.
void Hotspot::TellCursor(void (HotspotBehaviour::*hook)()) const {
    if (cursorData.enabled && cursorData.instance) (*cursorData.instance.*hook)();
}

}  // namespace Tessarin::Core
