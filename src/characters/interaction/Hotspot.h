#pragma once

#include "characters/TargetCharacter.h"
#include "platform/physics/Contacts.h"
#include "platform/render/Texture2D.h"
#include "scripting/triggers/Trigger.h"

namespace Tessarin::Core {

class Hotspot;

/// One of a hotspot's three children. It works from the hotspot's own record for it.
class HotspotBehaviour : public Component {
public:
    struct IData {
        static void Describe(Type<IData>& type);

        bool enabled = false;
        Ref<Hotspot> hotspot;
        Ref<HotspotBehaviour> instance;
    };

    template <class C>
    static void Create(Ref<Hotspot> hotspot, IData& data);

    /// The player is near enough, or the hotspot does not care.
    bool IsWithinConstrainedRadius() const;

    virtual void Initialize() {}
    virtual void PointerEnter() {}
    virtual void PointerExit() {}
    virtual void PointerOver() {}

protected:
    void AddVolume(Layer layer, float radius);

    Ref<Hotspot> hotspot;
};

/// Changes the cursor while the pointer is over the hotspot.
class HPCursor final : public HotspotBehaviour {
public:
    struct Data : IData {
        static void Describe(Type<Data>& type);

        Ref<Texture2D> mouseOverCursor;
        Vec2 cursorPosition;
    };

    void PointerEnter() override;
    void PointerExit() override;
    void PointerOver() override;
};

/// Shows an indicator while the player, or another target, is near.
class HPProximity final : public HotspotBehaviour, public TriggerListener {
public:
    struct Data : IData {
        static void Describe(Type<Data>& type);

        Ref<SceneObject> template_;
        Vec3 offset;
        Ref<SceneObject> templateInstance;
        float radius = 1;
        bool targetPlayer = true;
        Ref<SceneObject> target;
    };

    void Initialize() override;
    void WhenTriggerEntered(Ref<Collider> other) override { Show(*other, true); }
    void WhenTriggerExited(Ref<Collider> other) override { Show(*other, false); }

private:
    void Show(const Collider& other, bool shown);
};

/// Makes the listed characters look at the hotspot while they are near.
class HPHeadTrack final : public HotspotBehaviour, public TriggerListener {
public:
    static constexpr float HEAD_SPEED = 0.5f;

    struct Data : IData {
        static void Describe(Type<Data>& type);

        std::vector<TargetCharacter> characters;
        float radius = 0;
    };

    void Initialize() override;
    void WhenTriggerEntered(Ref<Collider> other) override;
    void WhenTriggerExited(Ref<Collider> other) override;

private:
    /// None unless the collider is that of a listed character.
    Ref<Characters::CharacterHeadTrack> TrackerOf(const Collider& other) const;
};

/// Draws attention to its object.
class Hotspot final : public Component, public MouseListener {
public:
    HPCursor::Data cursorData;
    HPProximity::Data proximityData;
    HPHeadTrack::Data headTrackData;
    Ref<Trigger> trigger;

    static void Describe(Type<Hotspot>& type);

    void WhenCreated() override;
    void WhenDestroyed() override { WhenMouseExited(); }
    void WhenMouseEntered() override { TellCursor(&HotspotBehaviour::PointerEnter); }
    void WhileMouseOver() override { TellCursor(&HotspotBehaviour::PointerOver); }
    void WhenMouseExited() override { TellCursor(&HotspotBehaviour::PointerExit); }

private:
    void TellCursor(void (HotspotBehaviour::*hook)()) const;
};

}  // namespace Tessarin::Core
