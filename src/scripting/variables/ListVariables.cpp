/*
 * Keeps an ordered list of values with an iterator that reads can move. Positions such as `Last`
 * or `Next` are turned into indexes, and every insertion or removal raises an event. A load goes
 * through the same `Remove` and `Push`, so listeners follow it item by item.
 */
#include "scripting/variables/ListVariables.h"

#include "platform/core/Random.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Variables {

void ListVariables::Describe(Type<ListVariables>& type) {
    type.Field("save", &ListVariables::save).Field("type", &ListVariables::type);
    type.Property("iterator", &ListVariables::iterator, &ListVariables::SetInterator);
    type.Property("count", &ListVariables::Count);
    type.Operation("NextIterator", &ListVariables::NextIterator)
        .Operation("PrevIterator", &ListVariables::PrevIterator);
}

// Builds the list if needed. The bounds checks elsewhere rely on this, as calling `Count` is what
// fills `variables` before they index it.
int ListVariables::Count() {
    RequireInit();
    return static_cast<int>(variables.size());
}

// The result may lie outside the list: `Last` of an empty one is -1, and so is `Previous` at item
// 0. Callers check or clamp it.
int ListVariables::IndexOf(Position position, int index) {
    switch (position) {
        case Position::First: return 0;
        case Position::Last: return Count() - 1;
        case Position::Previous: return iterator - 1;
        case Position::Current: return iterator;
        case Position::Next: return iterator + 1;
        case Position::Random: return Random().Range(0, Count());
        default: return index;
    }
}

// A read that fails leaves the iterator alone.
Variable* ListVariables::Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    iterator = index;
    return &variables[index];
}

// The two moving positions wrap round, which `IndexOf` does not: in a list of three with the
// iterator at 2, `Next` reads item 0.
Variable* ListVariables::Get(Position position, int index) {
    if (position == Position::Previous) PrevIterator();
    if (position == Position::Next) NextIterator();
    const bool moved = position == Position::Previous || position == Position::Next;
    return Get(moved ? iterator : IndexOf(position, index));
}

Ref<SceneObject> ListVariables::ObjectAt(int index) {
    const Variable* item = Peek(index);
    return item ? item->Get().TryAs<Ref<SceneObject>>().value_or(nullptr) : nullptr;
}

void ListVariables::Push(const Value& value, int index) {
    // `Count()` itself is allowed, as it means the end: with three items, 9 becomes 3 and -1
    // becomes 0. The iterator keeps its number, so an insertion before it leaves it on another
    // item.
    index = std::clamp(index, 0, Count());
    variables.insert(variables.begin() + index, Variable(NewIdentifier(false), type, value, save));
    VariablesManager::Events().OnListAdd(Owner(), index, value);
}

void ListVariables::Push(const Value& value, Position position, int index) {
    // `IndexOf` would give 2 for the last of three items, and the value would land before it; 3
    // puts it after.
    Push(value, position == Position::Last ? Count() : IndexOf(position, index));
}

void ListVariables::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    // Copied before the erasure destroys the item, because the event reports it.
    const Value removed = variables[index].Get();
    variables.erase(variables.begin() + index);
    VariablesManager::Events().OnListRemove(Owner(), index, removed);
}

void ListVariables::Remove(Position position, int index) {
    Remove(IndexOf(position, index));
}

void ListVariables::NextIterator() {
    iterator = iterator + 1 < Count() ? iterator + 1 : 0;
}

void ListVariables::PrevIterator() {
    // From item 0 of three this goes to 2. An empty list gives 0, not -1.
    iterator = iterator > 0 ? iterator - 1 : std::max(Count() - 1, 0);
}

void ListVariables::SetInterator(int value) {
    // The inner `max` keeps the upper bound from being -1 in an empty list, for which `clamp` is
    // undefined.
    iterator = std::clamp(value, 0, std::max(Count() - 1, 0));
}

AnyRecord ListVariables::GetSaveData() {
    DatabaseVariables::Container container;
    for (const Variable& item : variables) {
        if (save && item.CanSave()) container.variables.push_back(item);
    }
    return AnyRecord::Of(std::move(container));
}

void ListVariables::OnLoad(const AnyRecord& record) {
    // The record of a list whose items cannot be saved is always empty, and says nothing of them.
    if (!record || !save || !Variable::CanSave(type)) return;
    const std::vector<Variable> saved = VariableTable::SavedIn(record);
    // A single item of another type rejects the whole record, and does so before anything is
    // removed, so the current items stay.
    if (std::ranges::any_of(saved, [&](const Variable& item) { return item.type != type; })) {
        return Log::Warning("The saved list \"{}\" is not of {}, and is passed over", GetUniqueName(),
                            EnumName(type));
    }
    for (int left = Count(); left > 0; --left) Remove(0);
    for (int i = 0; i < std::ssize(saved); ++i) Push(saved[i].Get(), i);
}

void ListVariables::WhenStarted() {
    started = true;
    // The forced build drops whatever was pushed before the start. It must precede joining, which
    // may load saved items that it would clear.
    Initialize(true);
    if (save) SaveLoadManager::Join(this);
}

void ListVariables::Build() {
    variables.clear();
    for (const Ref<ComponentVariable> definition : references) {
        // Empty references are skipped, so later items move up: if the second of three is empty,
        // the third becomes item 1.
        if (definition) variables.push_back(definition->variable.Clone());
    }
}

}  // namespace Tessarin::Variables
