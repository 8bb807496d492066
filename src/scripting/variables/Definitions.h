#pragma once

#include "scripting/core/IDatabase.h"
#include "scripting/variables/Variable.h"

namespace Tessarin::Variables {

/// The definition of one variable.
template <class Base>
class VariableDefinition final : public Base {
public:
    Variable variable;

    static void Describe(Type<VariableDefinition>& type) {
        type.Field("variable", &VariableDefinition::variable);
        type.ShortForm([](VariableDefinition& definition, const Node& node, Reader& reader) {
            return Variable::ReadShortForm(definition.variable, node, reader);
        });
    }
};

/// Of a global variable.
using AssetVariable = VariableDefinition<DataAsset>;
/// Of a local variable or a list's item.
using ComponentVariable = VariableDefinition<Component>;

class GlobalVariables final : public DataAsset {
public:
    std::vector<Ref<AssetVariable>> references;

    static void Describe(Type<GlobalVariables>& type);
};

/// A colour given as text, parsed on first use. One that does not parse is white.
struct HexColor {
    static void Describe(Type<HexColor>& type);
    Color GetColor();

    std::string hex = "#ffffff";
    bool init = false;
    Color color = Color::White();
};

struct Tag {
    static void Describe(Type<Tag>& type);
    Color GetColor() const;
    std::string_view GetColorName() const;

    std::string name;
    /// One of twelve.
    int color = 0;
};

class GlobalTags final : public DataAsset {
public:
    std::array<Tag, 32> tags;

    static void Describe(Type<GlobalTags>& type);
};

/// The settings asset that defines the global variables.
class DatabaseVariables final : public IDatabase {
public:
    /// The saved record of every scope of variables.
    struct Container {
        static void Describe(Type<Container>& type);

        std::vector<Variable> variables;
    };

    Ref<GlobalTags> tags;
    Ref<GlobalVariables> variables;

    static void Describe(Type<DatabaseVariables>& type);
    static Ref<DatabaseVariables> Load() { return LoadDatabase<DatabaseVariables>(); }

    Ref<GlobalVariables> GetGlobalVariables() const { return variables; }
};

}  // namespace Tessarin::Variables
