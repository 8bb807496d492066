/*
 * Turns a call written in content, such as "Door.Open", into a `BoundCall` and later runs it.
 * `Bind` gathers everything the name may mean on the type, picks the first meaning that fits the
 * given arguments or the event's, and then settles the target. `Run` has only to find the object
 * and pass the arguments on.
 */
#include "platform/content/BoundCall.h"

#include "platform/content/Reader.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Nesting.h"
#include "platform/core/Scenes.h"

namespace {

/// One thing that a name may mean.
struct Candidate {
    BoundCall call;
    std::vector<const Codec*> parameters;
};

// Operations come before a settable member of the same name, and this order decides between them
// later. The list is never returned empty: an unknown name ends in an error that draws its
// suggestion from the whole base chain.
std::vector<Candidate> Candidates(const TypeInfo& type, const Node& call, std::string_view name) {
    std::vector<Candidate> candidates;
    for (const auto [declaring, operation] : type.FindOperations(name)) {
        candidates.push_back({{.declaring = declaring, .operation = operation}, operation->parameters});
    }
    if (const auto [declaring, member] = type.FindMember(name); member && member->IsSettable()) {
        candidates.push_back({{.declaring = declaring, .member = member}, {member->codec}});
    }
    if (!candidates.empty()) return candidates;

    std::vector<std::string_view> known;
    for (const TypeInfo* part = &type; part; part = part->base) {
        for (const OperationInfo& operation : part->operations) known.push_back(operation.name);
        for (const MemberInfo& member : part->members) {
            if (member.IsSettable()) known.push_back(member.name);
        }
    }
    call.Fail("{} has no operation \"{}\"{}", type.name, name, Suggestion(name, known));
}

BoundCall ChooseForGiven(const std::vector<Candidate>& candidates, const Node& with, Reader& reader) {
    std::optional<ContentError> firstMistake;
    for (auto [call, parameters] : candidates) {
        const bool several = parameters.size() > 1;
        // A lone parameter takes the whole node, even a list: [1, 2, 3] is one argument for a
        // vector, but three for an operation with three parameters. An operation with two is
        // passed over.
        if (parameters.empty() || (several && (!with.IsList() || with.items.size() != parameters.size())))
            continue;
        // Reading is the test of fit. `call` is this round's own copy, so arguments read before a
        // mistake are dropped with it.
        try {
            for (size_t i = 0; i < parameters.size(); ++i) {
                call.arguments.push_back(parameters[i]->readValue(several ? with.items[i] : with, reader));
            }
            return call;
        } catch (const ContentError& mistake) {
            if (!firstMistake) firstMistake = mistake;
        }
    }
    if (firstMistake) throw *firstMistake;
    with.Fail("the operation does not take this many arguments");
}

// Tries every candidate with the event's argument before any without, so of two operations with
// one name, the one that takes the argument wins.
BoundCall ChooseForEvent(const std::vector<Candidate>& candidates, const Node& name,
                         const std::optional<Value>& eventArgument) {
    for (auto [call, parameters] : candidates) {
        call.passesEventArgument =
            eventArgument && parameters.size() == 1 && parameters[0]->accepts(*eventArgument);
        if (call.passesEventArgument) return call;
    }
    for (const auto& [call, parameters] : candidates) {
        if (parameters.empty()) return call;
    }
    name.Fail("{} needs an argument: give it under \"with\"", name.text);
}

}  // namespace

BoundCall BoundCall::Bind(Ref<Object> target, const Node& call, const Node* with,
                          const std::optional<Value>& eventArgument, Reader& reader) {
    const size_t dot = call.AsText().rfind('.');
    if (dot == std::string::npos && !target) call.FailExpecting("Type.Operation");
    const TypeInfo& type = dot == std::string::npos
                               ? target->GetType()
                               : Application::Types().Require(call.InPlace(call.text.substr(0, dot)));
    // Without a dot, npos + 1 wraps to 0 and the whole text is the name. In "Door.Open" the dot is
    // at 4 and the name starts at 5.
    const auto candidates = Candidates(type, call, std::string_view(call.text).substr(dot + 1));
    BoundCall bound =
        with ? ChooseForGiven(candidates, *with, reader) : ChooseForEvent(candidates, call, eventArgument);
    if (bound.operation && bound.operation->isStatic) return bound;

    if (!target) {
        // Only components are looked up at the time of the call, so other types must have a target
        // now.
        if (type.family != TypeInfo::Family::Component) call.Fail("{} needs a target", call.text);
        bound.sought = &type;
    } else if (type.Includes(*target)) {
        bound.target = target;
    } else {
        if (const auto object = target.As<SceneObject>()) bound.target = object->Get(type);
        if (!bound.target) call.Fail("{} has no {}", target->Path(), type.name);
    }
    return bound;
}

Value BoundCall::Run(const std::optional<Value>& eventArgument) const {
    const Nesting level;
    // A call bound to the event's argument must be run with one, or `value` throws.
    const std::span<const Value> given =
        passesEventArgument ? std::span(&eventArgument.value(), 1) : arguments;
    if (operation && operation->isStatic) return operation->invoke(nullptr, given);

    Ref<Object> object = target;
    if (sought) {
        const auto found = FindAll(*sought);
        if (found.empty()) throw Error("there is no active {} to call", sought->name);
        object = found.front();
    }
    if (!object) return {};
    void* self = declaring->PartOf(*object);
    if (operation) return operation->invoke(self, given);
    // A member is a candidate with exactly one parameter, so there is one argument here, either
    // given or from the event.
    member->Set(self, given.front());
    return {};
}

// Takes the list by value: the shared pointer keeps it alive even if a call replaces the event's
// own list. It must not be null.
void RunCalls(BoundCalls calls, const std::optional<Value>& eventArgument) {
    for (const BoundCall& call : *calls) Guarded(call.target.Get(), [&] { call.Run(eventArgument); });
}
