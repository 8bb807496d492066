/*
 * Stores a variable's value in the slot that matches its type and reads it back as a Value.
 * WithSlot makes that choice for Get, Update and the short form, so the type must be set before
 * any of them runs. The other slots are left as they were.
 */
#include "scripting/variables/Variable.h"

#include "platform/text/Culture.h"
#include "platform/text/Strings.h"

namespace Tessarin::Variables {

namespace {

/// Hands `use` the value in the slot of the variable's type, if it has one.
template <class Self, class Use>
void WithSlot(Self& v, Use use) {
    // The kinds of the slots differ, so at most one matches. Null matches none, and use is then
    // not called.
    const auto tryEach = [&](auto&... slots) {
        ((slots.GetDataType() == v.type ? use(slots.value) : void()), ...);
    };
    tryEach(v.varStr, v.varNum, v.varBol, v.varCol, v.varVc2, v.varVc3, v.varTxt, v.varSpr, v.varObj);
}

// Text is parsed with the current culture's decimal separator turned into a point: where that is a
// comma, "1,5" gives 1.5. Text that does not parse goes on to the plain cast, like a value that is
// not text.
float ToNumber(const Value& value) {
    if (value.IsNone()) return 0;
    const auto text = value.TryAs<std::string>();
    const auto parsed =
        text ? ParseNumber(Replace(*text, Culture::Current().decimalSeparator, ".")) : std::nullopt;
    return parsed ? static_cast<float>(*parsed) : value.As<float>();
}

}  // namespace

Variable::Variable(std::string name, DataType type, const Value& value, bool save)
    : name(std::move(name)), save(save) {
    Set(type, value);
}

void Variable::Describe(Type<Variable>& type) {
    using V = Variable;
    type.Field("name", &V::name).Field("save", &V::save).Field("type", &V::type).Field("tags", &V::tags);
    type.Field("varStr", &V::varStr).Field("varNum", &V::varNum).Field("varBol", &V::varBol);
    type.Field("varCol", &V::varCol).Field("varVc2", &V::varVc2).Field("varVc3", &V::varVc3);
    type.Field("varTxt", &V::varTxt).Field("varSpr", &V::varSpr).Field("varObj", &V::varObj);
    type.ShortForm([](V& variable, const Node& node, Reader& reader) {
        return node.Find("value") && ReadShortForm(variable, node, reader);
    });
}

bool Variable::ReadShortForm(Variable& variable, const Node& node, Reader& reader) {
    if (node.Find("variable")) return false;
    node.ExpectKeys("a variable", {"name", "type", "value", "save", "tags"});
    reader.ReadKey(variable.name, node, "name");
    reader.ReadKey(variable.save, node, "save");
    reader.ReadKey(variable.tags, node, "tags");
    // Read before the value, because WithSlot picks the slot by it.
    reader.Read(variable.type, node.Require("type"));
    WithSlot(variable, [&](auto& slot) { reader.ReadKey(slot, node, "value"); });
    return true;
}

Variable Variable::Clone() const {
    Variable copy = *this;
    copy.tags = 0;
    return copy;
}

// The result stays none for the type Null and for a string slot that holds no text; an empty text
// is still a value.
Value Variable::Get() const {
    Value value;
    WithSlot(*this, [&]<class T>(const T& slot) {
        if constexpr (IsInstanceOf<T, std::optional>) {
            if (slot) value = *slot;
        } else {
            value = slot;
        }
    });
    return value;
}

void Variable::Set(DataType newType, const Value& value) {
    type = newType;
    Update(value);
}

void Variable::Update(const Value& given) {
    const Value value = given.IsNone() ? Value() : given;
    WithSlot(*this, [&]<class T>(T& slot) {
        if constexpr (IsInstanceOf<T, std::optional>) {
            // The cast finishes before the assignment, so a failed one leaves the slot unchanged.
            slot = value.IsNone() ? T() : value.As<std::string>();
        } else if constexpr (std::same_as<T, float>) {
            slot = ToNumber(value);
        } else {
            slot = value.As<T>();
        }
    });
}

}  // namespace Tessarin::Variables
