#pragma once

#include "scripting/variables/LocalVariables.h"

namespace Tessarin::Variables {

/// An ordered list of values of one type on an object. `references` are its first items.
class ListVariables final : public LocalVariables {
public:
    NESTED_ENUM(Position, Index, First, Last, Previous, Current, Next, Random);

    bool save = true;
    Variable::DataType type = Variable::DataType::SceneObject;
    int iterator = 0;

    static void Describe(Type<ListVariables>& type);

    int Count();

    /// Null outside the list; to use at once and never to store. Every read moves the iterator to its item.
    Variable* Get(int index);
    Variable* Get(Position position, int index = 0);
    /// These two leave the iterator where it is.
    const Variable* Peek(int index) { return index >= 0 && index < Count() ? &variables[index] : nullptr; }
    /// None unless the item holds an object.
    Ref<SceneObject> ObjectAt(int index);

    /// Inserts; an index outside the list is its nearest end.
    void Push(const Value& value, int index);
    void Push(const Value& value, Position position = Position::Last, int index = 0);

    void Remove(int index);
    void Remove(Position position, int index = 0);

    void NextIterator();
    void PrevIterator();
    void SetInterator(int value);

    std::string GetUniqueName() const override { return "variables:list:" + gid; }
    AnyRecord GetSaveData() override;
    void OnLoad(const AnyRecord& record) override;

    void WhenStarted() override;

private:
    void Build() override;
    int IndexOf(Position position, int index);

    std::vector<Variable> variables;
};

}  // namespace Tessarin::Variables
