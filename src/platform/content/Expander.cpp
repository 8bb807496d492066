/*
 * Expands a parsed file into plain nodes: it puts in included files, fills in parameters, works
 * out expressions, and drops or repeats list entries. ExpandBody opens a scope for a file and
 * Expand walks the nodes, going back through ExpandUse for an include. Scopes sit in one vector
 * and are not removed here, because expanded nodes keep the number of their scope. They are
 * referred to by index, since opening another one may move the vector's contents.
 */
#include "platform/content/Expander.h"

#include "platform/content/Coding.h"
#include "platform/content/ContentFiles.h"
#include "platform/text/ExpressionEvaluator.h"
#include "platform/text/Strings.h"

namespace {

// Repeats can nest, so the limit on a single repeat is not enough: two full ones inside each other
// would make 10,000 x 10,000 = 100 million entries.
constexpr size_t MaxNodes = 2'000'000;
constexpr int MaxRepeats = 10'000;

/// The node without what it holds.
Node Shell(const Node& node, int scope) {
    return {node.kind, node.quoted, node.text, {}, {}, node.file, node.line, node.keyLine, scope};
}

Vec3 VectorUnder(const Node& map, std::string_view key) {
    Vec3 vector;
    Reader(Form::Content).ReadKey(vector, map, key);
    return vector;
}

/// Moves the copy along the repeat's step, and turns it about its parent's origin.
void Displace(Node& copy, const Node& repeat, int index) {
    if (!repeat.Find("step") && !repeat.Find("turn")) return;
    const auto times = static_cast<float>(index);
    const Quat turn = FromEuler(VectorUnder(repeat, "turn") * times);
    // A copy at (1, 0, 0) with a step of (2, 0, 0) and no turn lands at (7, 0, 0) for index 3.
    // Index 0 stays where it was written.
    const Vec3 position = turn * VectorUnder(copy, "position") + VectorUnder(repeat, "step") * times;
    copy.Add("position", Coding<Vec3>::Write(position, Form::Content));
    if (!repeat.Find("turn")) return;
    // The turn is multiplied from the left, so the copy turns along with its place about the
    // parent's origin: with four copies and a turn of 90, by 0, 90, 180 and 270.
    copy.Add("rotation", Coding<Quat>::Write(turn * FromEuler(VectorUnder(copy, "rotation")), Form::Content));
}

bool IsWorkedOut(const Node& scalar) {
    return (!scalar.quoted && scalar.text.starts_with('=')) || scalar.text.find("${") != std::string::npos;
}

}  // namespace

Node Expander::ExpandFile(const Node& file) {
    return ExpandBody(file, -1, nullptr);
}

Node Expander::ExpandUse(const Node& path, const Node* with) {
    if (!ContentFiles::IsInside(path.AsText()))
        path.Fail("the path \"{}\" leaves the content folders", path.text);
    const Node* file = ContentFiles::Parsed(path.text);
    if (!file) path.Fail("there is no file \"{}\"", path.text);
    // Follows the chain of users upwards. Parsed keeps one node per path, so its file pointer
    // identifies the file, and A using B using A stops here.
    for (int scope = path.scope; scope >= 0; scope = scopes[scope].user) {
        if (scopes[scope].file == file->file.get()) path.Fail("\"{}\" contains itself", path.text);
    }
    return ExpandBody(*file, path.scope, with && !with->IsNull() ? with : nullptr);
}

// Returns the index of the new scope. The depth counts the users above it, with the rounds of a
// repeat among them: 64 pass, 65 fail.
int Expander::Open(Scope scope) {
    constexpr int MaxDepth = 64;
    int depth = 0;
    for (int user = scope.user; user >= 0; user = scopes[user].user) ++depth;
    if (depth > MaxDepth) throw ContentError("{}: nested too deeply", *scope.file);
    scopes.push_back(std::move(scope));
    return static_cast<int>(scopes.size()) - 1;
}

Node Expander::ExpandBody(const Node& file, int user, const Node* with) {
    if (!file.IsMap()) file.FailExpecting("a map");
    const int scope = Open({file.file.get(), user});
    const Node none = Node::Map();
    const Node& parameters = file.Find("parameters") ? *file.Find("parameters") : none;
    if (!parameters.IsMap()) parameters.FailExpecting("the parameters and their defaults as a map");
    if (with) with->ExpectKeys(*file.file, {parameters.keys.begin(), parameters.keys.end()});
    // Defaults are worked out in the order written, so one may use those above it: after "a: 3",
    // "b: =a*2" gives 6. An argument that is null counts as not given.
    for (size_t i = 0; i < parameters.keys.size(); ++i) {
        const Node* given = with ? with->Find(parameters.keys[i]) : nullptr;
        Node value = given && !given->IsNull() ? *given : Expand(parameters.items[i], scope);
        scopes[scope].values[parameters.keys[i]] = std::move(value);
    }

    Node body = Shell(file, scope);
    for (size_t i = 0; i < file.keys.size(); ++i) {
        if (file.keys[i] != "parameters") body.Add(file.keys[i], Expand(file.items[i], scope));
    }
    return body;
}

Node Expander::Expand(const Node& node, int scope) {
    if (node.IsMap()) return ExpandMap(node, scope, false);
    Node result = node.IsScalar() ? ExpandScalar(node, scope) : Shell(node, scope);
    Count(result);
    for (const Node& entry : node.items) AppendEntry(entry, scope, result.items);
    return result;
}

Node Expander::ExpandScalar(const Node& node, int scope) {
    Node result = Shell(node, scope);
    if (!node.quoted && node.text.starts_with('=')) {
        result = Evaluate(std::string_view(node.text).substr(1), result, scope);
        result.keyLine = node.keyLine;
        return result;
    }
    // With x as 12, "a${x}b" becomes "a12b" and the search goes on at 3, behind the inserted text,
    // so that a "${" within a value is not expanded again.
    for (size_t at = 0; (at = result.text.find("${", at)) != std::string::npos;) {
        const size_t end = result.text.find('}', at);
        if (end == std::string::npos) node.Fail("\"${{\" is not closed");
        const Node value = Evaluate(result.text.substr(at + 2, end - at - 2), node, scope);
        const std::string text = value.IsNull() ? "" : value.AsText();
        // A reference that was passed in means what it meant where it was written.
        if (at == 0 && value.IsReference()) result.scope = value.scope;
        result.text.replace(at, end + 1 - at, text);
        at += text.size();
    }
    return result;
}

Node Expander::ExpandMap(const Node& node, int scope, bool isListEntry) {
    const Node* include = node.Find("include");
    Node result = Shell(node, scope);
    if (include) {
        const Node with = node.Find("with") ? Expand(*node.Find("with"), scope) : Node();
        result = ExpandUse(Expand(*include, scope), &with);
        // A file with a "value" key stands for that value alone. The value is moved out first,
        // since it lives inside the node that is about to be overwritten.
        for (size_t i = result.keys.size(); i-- > 0;) {
            if (result.keys[i] != "value") continue;
            Node taken = std::move(result.items[i]);
            result = std::move(taken);
            break;
        }
    }
    for (size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        if (include && (key == "include" || key == "with")) continue;
        // For list entries, AppendEntry and AppendRepeated have acted on these already. Elsewhere,
        // and for a "repeat" that is not a map, they are ordinary fields.
        if (isListEntry && (key == "onlyIf" || (key == "repeat" && node.items[i].IsMap()))) continue;
        if (!result.IsMap()) node.Fail("\"{}\" cannot be added to what is included, which is not a map", key);
        result.Add(key, Expand(node.items[i], scope));
    }
    result.keyLine = node.keyLine;
    return result;
}

// A list or map counts as yes when it holds something. A scalar, quoted or not, counts as no when
// its text is empty, 0 or false.
bool Expander::IsWanted(const Node& entry, int scope) {
    const Node* condition = entry.Find("onlyIf");
    if (!condition) return true;
    const Node value = Expand(*condition, scope);
    if (!value.IsScalar()) return !value.items.empty();
    return value.text != "false" && value.text != "0" && !value.text.empty();
}

void Expander::AppendEntry(const Node& entry, int scope, std::vector<Node>& list) {
    const Node* repeat = entry.Find("repeat");
    // The repeat itself is worked out once, in the outer scope. The "onlyIf" is left to the single
    // rounds, where it can use the index.
    if (repeat && repeat->IsMap()) return AppendRepeated(entry, Expand(*repeat, scope), scope, list);
    if (!IsWanted(entry, scope)) return;

    // "=...foes" loses its first 4 characters and is read as "=foes"; the entries of that list
    // then join this one. A null result adds nothing.
    const bool isSplice = entry.IsScalar() && !entry.quoted && entry.text.starts_with("=...");
    Node result = isSplice        ? Expand(entry.InPlace("=" + entry.text.substr(4)), scope)
                  : entry.IsMap() ? ExpandMap(entry, scope, true)
                                  : Expand(entry, scope);
    // An "onlyIf" with just a "value" beside it yields the bare value, so that a plain number or
    // text can be conditional too.
    if (entry.Find("onlyIf") && result.keys.size() == 1 && result.keys[0] == "value") {
        Node taken = std::move(result.items[0]);
        result = std::move(taken);
    }
    if (isSplice || (entry.Find("include") && result.IsList())) {
        if (!result.IsNull()) {
            result.AsList();
            std::ranges::move(result.items, std::back_inserter(list));
        }
    } else {
        list.push_back(std::move(result));
    }
}

void Expander::AppendRepeated(const Node& entry, const Node& repeat, int scope, std::vector<Node>& list) {
    repeat.ExpectKeys("a repeat", {"count", "each", "as", "step", "turn"});
    const Node* each = repeat.Find("each");
    const auto count = each ? std::ssize(each->AsList()) : repeat.Require("count").AsInteger(0, MaxRepeats);
    const std::string name = repeat.Find("as") ? repeat.Find("as")->AsText() : each ? "item" : "i";
    const Node* title = entry.Find("name");

    for (int index = 0; index < count; ++index) {
        // A new scope for each round, since the nodes of a copy keep its number and with it their
        // own index. The outer scope encloses it, so outer names stay visible.
        const int inner = Open({scopes[scope].file, scope, scope});
        const Node number = repeat.InPlace(std::to_string(index));
        if (each) scopes[inner].values["i"] = number;
        scopes[inner].values[name] = each ? each->items[index] : number;
        if (!IsWanted(entry, inner)) continue;

        Node copy = ExpandMap(entry, inner, true);
        if (title && title->IsScalar() && !IsWorkedOut(*title)) {
            // Names count from 1 while the index counts from 0: "Lamp" becomes "Lamp 1", then
            // "Lamp 2". A round that was skipped leaves a gap in the numbers.
            copy.Add("name", title->InPlace(fmt::format("{} {}", title->text, index + 1)));
        }
        if (copy.IsMap()) Displace(copy, repeat, index);
        const bool isValue = copy.keys.size() == 1 && copy.keys[0] == "value";
        list.push_back(isValue ? std::move(copy.items[0]) : std::move(copy));
    }
}

/// A name may go on with `.key` or `.index` into a map or list; a key that is not there is nothing.
const Node* Expander::Lookup(std::string_view name, int scope) const {
    static const Node nothing;
    const auto steps = Split(name, '.');
    const Node* found = nullptr;
    // Inner scopes hide outer ones. The result is null only if no scope on the way knows the first
    // step. For "foes.1.name", that step finds the list, and the loop below takes the name of its
    // second entry.
    for (; scope >= 0 && !found; scope = scopes[scope].enclosing) {
        const auto entry = scopes[scope].values.find(steps[0]);
        if (entry != scopes[scope].values.end()) found = &entry->second;
    }
    for (size_t i = 1; found && i < steps.size(); ++i) {
        const auto index = found->IsList() ? ParseInteger(steps[i]) : std::nullopt;
        found = index && *index >= 0 && *index < std::ssize(found->items) ? &found->items[*index]
                                                                          : found->Find(steps[i]);
        if (!found) found = &nothing;
    }
    return found;
}

Node Expander::Evaluate(std::string_view expression, const Node& place, int scope) const {
    // A bare name gives back the whole node, be it text, list or map. Anything with an operator or
    // a space is computed as a number, so "a-b" is a minus b and cannot be a parameter's name.
    const bool isName = expression.find_first_of("+-*/() ") == std::string_view::npos;
    if (const Node* value = isName ? Lookup(expression, scope) : nullptr) return *value;
    const auto valueOf = [&](std::string_view name) {
        const Node* value = Lookup(name, scope);
        if (!value) place.Fail("there is no parameter \"{}\"", name);
        if (value->IsNull()) place.Fail("the parameter \"{}\" has no value", name);
        return static_cast<float>(value->AsNumber());
    };
    try {
        // Adding 0 turns a negative zero into the zero that an integer field takes.
        return place.InPlace(fmt::format("{}", ExpressionEvaluator::Evaluate(expression, valueOf) + 0.0f));
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        place.Fail("{}", error.what());
    }
}

void Expander::Count(const Node& node) {
    if (++nodeCount > MaxNodes) node.Fail("the file expands to more than {} values", MaxNodes);
    for (const Node& item : node.items) Count(item);
}
