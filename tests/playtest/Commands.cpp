/*
 * Carries out the text commands with which a playtest drives and inspects the running game. A line
 * is split into words, the first picks an entry from a table, the number of the rest is checked,
 * and the entry's function gets them with the driver. Its answer is a node, empty for commands
 * that only act. Whatever goes wrong is thrown as an error, which the caller has to turn into a
 * reply.
 */
#include "platform/content/Content.h"
#include "platform/core/Event.h"
#include "platform/core/Scenes.h"
#include "platform/core/WallClock.h"
#include "platform/input/Screen.h"
#include "platform/interface/Interface.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Picture.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tween.h"
#include "playtest/Driver.h"
#include "scripting/variables/GlobalVariablesManager.h"
#include "scripting/variables/VariablesManager.h"

namespace {

/// What follows the command's name.
using Words = std::vector<Node>;

// The two limits count the words after the name. They are checked before the function runs, so it
// may index up to the lower limit without looking.
struct Command {
    std::string_view name;
    size_t leastWords;
    size_t mostWords;
    std::function<Node(Driver&, const Words&)> run;
};

/// Quotes and backslashes work as in a shell.
Words SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    // Holds the quote character that is open, or 0 outside quotes, so the other kind of quote is
    // plain text within it.
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // accented letters can be.
        if (!quote && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        // A word begins at its first character even if that is a quote, so "" gives an empty word
        // instead of none. Quoted and bare parts that touch stay one word.
        if (!std::exchange(inWord, true)) words.push_back(Node::Plain(""));
        if (quote ? c == quote : c == '"' || c == '\'') {
            quote = quote ? 0 : c;
        } else {
            words.back().text += c == '\\' && quote != '\'' && i + 1 < line.size() ? line[++i] : c;
        }
    }
    if (quote) throw Error("a quote is not closed");
    return words;
}

/// Reads values as content has them, with `$path` for an object of the loaded scenes.
class LiveReader final : public Reader {
public:
    LiveReader() : Reader(Form::Content) {}

    Ref<Object> ReadReference(const Node& node, const RefKind& kind) override {
        // A word without the dollar sign is read as it would be in content; otherwise the sign is
        // cut off and the rest is looked up in the scenes.
        if (!node.IsReference()) return Reader::ReadReference(node, kind);
        return Pick(Driver::Find(std::string_view(node.text).substr(1)), kind, node);
    }
};

// Other words are parsed as YAML, so 4 becomes a number and [1, 2] a list. An empty word would
// parse as null, and is kept as empty text.
Node ValueIn(const Node& word) {
    // The quotes that a colour needs in content have gone with the splitting of words.
    return word.text.empty() || word.text.starts_with('#') ? Node::Text(word.text)
                                                           : ParseYaml(word.text, "value");
}

// Answers are written in the same form that LiveReader reads.
template <class T>
Node Show(const T& value) {
    return Coding<T>::Write(value, Form::Content);
}

// Takes the first two words as x and y, so a caller must have made sure that there are two.
Vec2 PointIn(const Words& words) {
    return {words[0].AsNumber(), words[1].AsNumber()};
}

// A word that is neither of the two is reported, so a misspelling is not taken for the second.
bool IsFirstOf(const Node& word, std::string_view first, std::string_view second) {
    if (word.text != first && word.text != second) word.FailExpecting(fmt::format("{} or {}", first, second));
    return word.text == first;
}

Ref<Object> ObjectOrAsset(const std::string& path) {
    try {
        return Driver::Find(path);
    } catch (const Error&) {
        // The scenes come first, then the path as an asset, then the same path under resources. If
        // all fail, the first error is thrown on, so the message speaks of the object that was
        // asked for.
        for (const char* folder : {"", "resources/"}) {
            if (const Ref<Object> asset = Content::Find(folder + path)) return asset;
        }
        throw;
    }
}

Node Get(Driver&, const Words& words) {
    Ref<Object> target = ObjectOrAsset(words[0].text);
    const std::string& name = words[1].text;
    const size_t dot = name.rfind('.');
    // The last dot parts the type from the field, as in Trigger.minDistanceToPlayer. Without a dot
    // the type is the target's own.
    const TypeInfo& type = dot == std::string::npos
                               ? target->GetType()
                               : Application::Types().Require(Node::Plain(name.substr(0, dot)));
    // A scene object that is not of the named type itself is asked for its component of that type.
    // An asset has no components and ends in the error below.
    if (!type.Includes(*target))
        target = target.As<SceneObject>() ? target.As<SceneObject>()->Get(type) : nullptr;
    if (!target) throw Error("{} has no {}", words[0].text, type.name);
    // Without a dot the position is the largest value there is, and adding 1 wraps it to 0, so the
    // whole word is the field's name.
    const auto [declaring, member] = type.FindMember(name.substr(dot + 1));
    if (!member) throw Error("{} has no field \"{}\"", type.name, name.substr(dot + 1));
    // The field may be declared by a base type, so it is read from that part of the object.
    return member->Show(declaring->PartOf(*target));
}

Node Call(Driver&, const Words& words) {
    LiveReader reader;
    const Node with = words.size() > 2 ? ValueIn(words[2]) : Node();
    // The argument goes in as a pointer so that leaving it out differs from giving an empty one.
    // The reader lets it name live objects with a dollar sign.
    const BoundCall call = BoundCall::Bind(ObjectOrAsset(words[0].text), words[1],
                                           words.size() > 2 ? &with : nullptr, {}, reader);
    return Show(call.Run({}));
}

Node GlobalVariable(Driver&, const Words& words) {
    using namespace Tessarin;
    const std::string& name = words[0].text;
    if (!VariablesManager::ExistsGlobal(name)) throw Error("there is no global variable \"{}\"", name);
    if (words.size() > 1) {
        // The new value is read under the type that the variable already has, so setting it cannot
        // change its type, and a name that does not exist is refused above instead of being
        // created. The answer is what the variable holds afterwards.
        Node definition = Node::Map()
                              .Add("type", Show(VariablesManager::GetGlobalType(name)))
                              .Add("value", ValueIn(words[1]));
        VariablesManager::SetGlobal(name, LiveReader().Read<Variable>(definition).Get());
    }
    return Show(VariablesManager::GetGlobal(name));
}

Node FindCarriers(Driver&, const Words& words) {
    const TypeInfo& type = Application::Types().Require(words[0]);
    // Looks for objects that carry a component of this type; an unknown type name is an error and
    // not an empty list.
    return Show(FindObjects([&](const SceneObject& object) { return bool(object.Get(type)); }));
}

Node Where(Driver&, const Words& words) {
    const Ref<SceneObject> object = Driver::Find(words[0].text);
    // The screen position may be missing, as not every object has one, while the world position
    // and the active state are given regardless.
    return Node::Map()
        .Add("world", Show(object->Position()))
        .Add("screen", Show(Driver::OnScreen(object)))
        .Add("active", Show(object->IsActive()));
}

Node Buttons(Driver&, const Words&) {
    Node buttons = Node::List();
    for (const auto& [object, point] : Interface::ReachableControls()) {
        // Dividing by the screen's size turns pixels into fractions, the form in which tap takes a
        // point, so an answer can be used as it is.
        buttons.items.push_back(
            Node::Map().Add("path", Node::Text(object->Path())).Add("screen", Show(point / Screen::Size())));
    }
    return buttons;
}

Node TakeLog(Driver&, const Words&) {
    // These are indexed by the number of the entry's level, so their order has to follow that of
    // the enumeration.
    constexpr const char* Levels[] = {"info", "warning", "error"};
    Node entries = Node::List();
    for (const Log::Entry& entry : Log::Take()) {
        entries.items.push_back(Node::Map()
                                    .Add("level", Node::Text(Levels[static_cast<int>(entry.level)]))
                                    .Add("text", Node::Text(entry.text)));
    }
    return entries;
}

Node Stats(Driver&, const Words&) {
    size_t objects = 0;
    size_t components = 0;
    for (const Ref<SceneObject> root : Scenes::Roots()) {
        // Objects and components are counted by walking down from each root; the other figures
        // come from counters that their own systems keep.
        root->Walk([&](const SceneObject& object) {
            ++objects;
            components += object.Components().size();
        });
    }
    Node stats = Node::Map();
    stats.Add("objects", Show(objects));
    stats.Add("components", Show(components));
    stats.Add("routines", Show(Routines::Count()));
    stats.Add("tweens", Show(Tweens::Count()));
    stats.Add("listeners", Show(AnyEvent::AllListeners()));
    stats.Add("particles", Show(ParticleEffect::LiveCount()));
    stats.Add("drawCalls", Show(Picture::LastCost().drawCalls));
    stats.Add("triangles", Show(Picture::LastCost().triangles));
    return stats;
}

Node Types(Driver&, const Words&) {
    Node all = Node::Map();
    for (const auto& [name, type] : Application::Types().All()) {
        Node fields = Node::List();
        for (const std::string_view field : type->FieldNames())
            fields.items.push_back(Node::Text(std::string(field)));
        all.Add(name, std::move(fields));
    }
    return all;
}

/// For the commands that have no answer.
auto Doing(void (*act)(Driver&, const Words&)) {
    // The empty node is what a reader of the answers sees as null. The action is a plain function
    // pointer, so the lambdas given to it in the table cannot capture anything.
    return [act](Driver& driver, const Words& words) {
        act(driver, words);
        return Node();
    };
}

const std::vector<Command>& Commands() {
    using W = const Words&;
    // The table is built once, at the first call, and every call returns the same one. Run depends
    // on that when it compares its iterator with the end from another call.
    static const std::vector<Command> commands = {
        {"frames", 1, 1,
         Doing([](Driver& d, W w) { d.Frames(static_cast<int>(w[0].AsInteger(0, INT32_MAX))); })},
        {"wait", 1, 1, Doing([](Driver& d, W w) { d.Wait(w[0].AsNumber()); })},
        {"down", 2, 2, Doing([](Driver& d, W w) { d.Down(PointIn(w)); })},
        {"move", 2, 2, Doing([](Driver& d, W w) { d.Move(PointIn(w)); })},
        {"up", 0, 0, Doing([](Driver& d, W) { d.Up(); })},
        {"tap", 1, 2, Doing([](Driver& d, W w) { w.size() == 1 ? d.Tap(w[0].text) : d.Tap(PointIn(w)); })},
        {"shot", 1, 1, Doing([](Driver&, W w) { Picture::Save(w[0].text); })},
        {"key", 2, 2, Doing([](Driver& d, W w) {
             // The key is named as content names it, and the second word says whether it goes down
             // or up.
             d.Key(LiveReader().Read<KeyCode>(w[0]), IsFirstOf(w[1], "down", "up"));
         })},
        {"focus", 1, 1, Doing([](Driver&, W w) { Application::SetFocused(IsFirstOf(w[0], "on", "off")); })},
        {"clock", 1, 1, Doing([](Driver&, W w) { WallClock::Advance(w[0].AsNumber()); })},
        {"scene", 0, 0, [](Driver&, W) { return Node::Text(Scenes::Active()->Name()); }},
        {"pref", 1, 1, [](Driver&, W w) { return Show(Preferences::Get(w[0].text)); }},
        {"find", 1, 1, FindCarriers},
        {"where", 1, 1, Where},
        {"get", 2, 2, Get},
        {"call", 2, 3, Call},
        {"var", 1, 2, GlobalVariable},
        {"texts", 0, 0, [](Driver&, W) { return Show(Interface::VisibleTexts()); }},
        {"buttons", 0, 0, Buttons},
        {"log", 0, 0, TakeLog},
        {"stats", 0, 0, Stats},
        {"types", 0, 0, Types},
    };
    return commands;
}

}  // namespace

Node Driver::Run(std::string_view line) {
    Words words = SplitWords(line);
    if (words.empty()) throw Error("there is no command on this line");
    const std::string name = words.front().text;
    // With the name gone, the first argument is word 0, as the functions and the limits in the
    // table expect.
    words.erase(words.begin());
    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) throw Error("there is no command \"{}\"", name);
    // A count outside the limits is refused here, before the function can index a word that is not
    // there: "tap" takes one or two, so three are an error.
    if (words.size() < command->leastWords || words.size() > command->mostWords) {
        throw Error("\"{}\" does not take {} words", name, words.size());
    }
    return command->run(*this, words);
}
