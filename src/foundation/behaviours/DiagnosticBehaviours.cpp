#include "foundation/Families.h"
#include "platform/core/Scenes.h"
#include "platform/input/Input.h"

namespace {

/// Logs the number of active objects when Space is pressed. Nothing can be hidden from that count.
class HidenObjectsFinder final : public Component {
public:
    void EachFrame() override {
        if (!Input::WentDown(KeyCode::Space)) return;
        Log::Info("**** SceneObject[] : {}", FindObjects([](const SceneObject&) { return true; }).size());
    }
};

/// A marker with no behaviour.
class TestCompression final : public Component {};

}  // namespace

void RegisterDiagnosticBehaviours(TypeRegistry& types) {
    types.Add<HidenObjectsFinder>("HidenObjectsFinder");
    types.Add<TestCompression>("TestCompression");
}
