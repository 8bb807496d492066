/*
 * Reads animator controllers and checks that they hang together before anything plays them.
 * Content gives states, transitions and blends by name; the base layer's states stand at the top
 * level and are gathered into `base`. Once all is read, `WhenLoaded` goes through each layer and
 * raises an error for a name that leads nowhere, so that a typing mistake shows at loading. The
 * rest answers questions about a loaded controller.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/content/Type.h"
#include "platform/text/Strings.h"

namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

bool ReadCondition(Controller::Condition& condition, const Node& node, Reader&) {
    // Anything but plain text is left to be read field by field.
    if (!node.IsScalar()) return false;
    const auto words = Split(node.text, ' ');
    const std::map<std::string_view, Test> tests{
        {"<", Test::Less}, {">", Test::Greater}, {"==", Test::Equal}, {"!=", Test::NotEqual}};
    if (words.size() == 1) {
        // A bare name asks whether the value differs from the threshold a condition starts with,
        // and `not` whether it equals it. "Speed > 0.5" gives the test and threshold itself.
        condition = {std::string(words[0]), Test::NotEqual};
    } else if (words.size() == 2 && words[0] == "not") {
        condition = {std::string(words[1]), Test::Equal};
    } else if (words.size() == 3 && tests.contains(words[1])) {
        // Parsed as a node in the same place, so that a bad number is reported where the condition
        // stands.
        const double threshold = node.InPlace(std::string(words[2])).AsNumber();
        condition = {std::string(words[0]), tests.at(words[1]), static_cast<float>(threshold)};
    } else {
        node.FailExpecting("Name, not Name, or a comparison such as Name > 0.5");
    }
    return true;
}

void RequireParameter(const Controller& controller, const std::string& name) {
    // A name may be declared in either list; conditions treat parameters and triggers alike.
    if (!controller.parameters.contains(name) && !controller.IsTrigger(name))
        throw Error("there is no parameter or trigger \"{}\"", name);
}

void Check(const Controller& controller, const Controller::Layer& layer,
           const std::vector<Controller::Transition>& transitions) {
    for (const Controller::Transition& transition : transitions) {
        // The target is looked for in the transition's own layer, so a state of another layer does
        // not count.
        if (layer.IndexOf(transition.to) < 0) throw Error("there is no state \"{}\"", transition.to);
        for (const auto& condition : transition.when) RequireParameter(controller, condition.parameter);
    }
}

}  // namespace

void Controller::Condition::Describe(Type<Condition>& type) {
    type.Field("parameter", &Condition::parameter).Field("test", &Condition::test);
    type.Field("threshold", &Condition::threshold).ShortForm(ReadCondition);
}

bool Controller::Condition::Holds(float value) const {
    switch (test) {
        // Equality is exact. That suits truths and small whole numbers, which the animator stores
        // as floats, but hardly a value that is computed or smoothed.
        case Test::NotEqual: return value != threshold;
        case Test::Equal: return value == threshold;
        case Test::Less: return value < threshold;
        case Test::Greater: return value > threshold;
    }
    return false;
}

void Controller::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to).Field("when", &Transition::when);
    type.Field("exitTime", &Transition::exitTime).Field("fade", &Transition::fade);
}

void Controller::BlendPoint::Describe(Type<BlendPoint>& type) {
    type.Field("at", &BlendPoint::at).Field("clip", &BlendPoint::clip);
}

void Controller::State::Describe(Type<State>& type) {
    type.Field("name", &State::name).Field("clip", &State::clip).Field("blend", &State::blend);
    type.Field("clips", &State::clips)
        .Field("speed", &State::speed)
        .Field("transitions", &State::transitions);
    // Content may list the points in any order: 1, 0, 0.5 becomes 0, 0.5, 1. Points at the same
    // place keep the order they were written in.
    type.AfterRead([](State& state) { std::ranges::stable_sort(state.clips, {}, &BlendPoint::at); });
}

void Controller::Layer::Describe(Type<Layer>& type) {
    type.Field("weight", &Layer::weight).Field("mask", &Layer::mask);
    type.Field("states", &Layer::states).Field("anyState", &Layer::anyState);
}

int Controller::Layer::IndexOf(std::string_view state) const {
    // The first match counts, so a second state of the same name cannot be reached by it. -1 means
    // that there is none.
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void Controller::Describe(Type<Controller>& type) {
    type.Field("parameters", &Controller::parameters).Field("triggers", &Controller::triggers);
    type.Field("base", &Controller::base).Field("layers", &Controller::layers);
    type.ShortForm([](Controller& controller, const Node& node, Reader& reader) {
        // The keys are those of content and not the fields above: `states` and `anyState` fill the
        // base layer, whose weight and mask keep their defaults.
        node.ExpectKeys("AnimatorController", {"parameters", "triggers", "states", "anyState", "layers"});
        reader.ReadKey(controller.parameters, node, "parameters");
        reader.ReadKey(controller.triggers, node, "triggers");
        reader.ReadKey(controller.base.states, node, "states");
        reader.ReadKey(controller.base.anyState, node, "anyState");
        reader.ReadKey(controller.layers, node, "layers");
        return true;
    });
}

// Runs after reading and not during it, because a transition may name a state that is written
// further down.
void Controller::WhenLoaded() {
    for (int index = 0; index < LayerCount(); ++index) {
        const Layer& layer = LayerAt(index);
        // A layer has to start somewhere, so it needs at least one state.
        if (layer.states.empty()) throw Error("layer {} has no states", index);
        Check(*this, layer, layer.anyState);
        for (const State& state : layer.states) {
            Check(*this, layer, state.transitions);
            // The blend parameter matters only to a state with blend points; one with a single
            // clip may leave it out.
            if (!state.clips.empty()) RequireParameter(*this, state.blend);
            // Each point needs its clip, whereas a state's single `clip` may be empty and passes
            // unchecked.
            if (!std::ranges::all_of(state.clips, [](const BlendPoint& point) { return bool(point.clip); }))
                throw Error("a blend of \"{}\" lacks a clip", state.name);
        }
    }
}

bool Controller::IsTrigger(std::string_view name) const {
    return std::ranges::find(triggers, name) != triggers.end();
}

float Controller::LongestClip() const {
    float longest = 0;
    const auto consider = [&](Ref<AnimationClip> clip) {
        // A missing clip counts as 0, so a controller without clips gives 0.
        longest = std::max(longest, clip ? clip->length : 0);
    };
    // Takes the clips' own lengths in all layers and leaves the states' speeds out: a clip of 2
    // seconds in a state at speed 2 still counts as 2.
    for (int index = 0; index < LayerCount(); ++index) {
        for (const State& state : LayerAt(index).states) {
            consider(state.clip);
            for (const BlendPoint& point : state.clips) consider(point.clip);
        }
    }
    return longest;
}
