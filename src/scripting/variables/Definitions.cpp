/*
 * Tells the content reader which fields the variable and tag assets have, and resolves a tag's
 * colour number to a name and a colour through one fixed table.
 */
#include "scripting/variables/Definitions.h"

namespace Tessarin::Variables {

namespace {

struct TagColor {
    std::string_view name;
    const char* hex;
};

const TagColor& TagColorAt(int index) {
    // Tags store a position in this table, so reordering it or inserting in the middle would
    // recolour existing tags: 3 is Violet and 11, the last, is Orange.
    static constexpr TagColor Colors[] = {
        {"Red", "#f03e3e"},    {"Pink", "#d6336c"}, {"Grape", "#ae3ec9"},  {"Violet", "#7048e8"},
        {"Indigo", "#4263eb"}, {"Blue", "#1c7ed6"}, {"Cyan", "#1098ad"},   {"Teal", "#0ca678"},
        {"Green", "#37b24d"},  {"Lime", "#74b816"}, {"Yellow", "#f59f00"}, {"Orange", "#f76707"}};
    if (index < 0 || index >= std::ssize(Colors)) throw Error("there is no tag colour {}", index);
    return Colors[index];
}

}  // namespace

void GlobalVariables::Describe(Type<GlobalVariables>& type) {
    type.Field("references", &GlobalVariables::references);
}

void HexColor::Describe(Type<HexColor>& type) {
    type.Field("hex", &HexColor::hex);
}

Color HexColor::GetColor() {
    // The flag is set on the first call whether or not the text parses, so a later change to `hex`
    // has no effect.
    if (!std::exchange(init, true)) color = Color::Parse(hex).value_or(Color::White());
    return color;
}

void Tag::Describe(Type<Tag>& type) {
    type.Field("name", &Tag::name).Field("color", &Tag::color);
}

Color Tag::GetColor() const {
    // Parses anew at each call, as the temporary's cache is lost with it.
    return HexColor{TagColorAt(color).hex}.GetColor();
}

std::string_view Tag::GetColorName() const {
    return TagColorAt(color).name;
}

void GlobalTags::Describe(Type<GlobalTags>& type) {
    type.Field("tags", &GlobalTags::tags);
}

void DatabaseVariables::Container::Describe(Type<Container>& type) {
    type.Field("variables", &Container::variables);
}

void DatabaseVariables::Describe(Type<DatabaseVariables>& type) {
    type.Field("tags", &DatabaseVariables::tags).Field("variables", &DatabaseVariables::variables);
}

}  // namespace Tessarin::Variables
