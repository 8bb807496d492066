#include <nlohmann/json.hpp>

#include "platform/content/Node.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr int MaxDepth = 100;

Node Convert(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_string()) return Node::Text(json.get<std::string>());
    if (json.is_primitive()) return Node::Plain(json.dump());
    Node node = json.is_array() ? Node::List() : Node::Map();
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (node.IsMap()) node.keys.push_back(entry.key());
        node.items.push_back(Convert(*entry));
    }
    return node;
}

std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const Node& node, std::string& out) {
    if (node.IsNull()) {
        out += "null";
    } else if (node.IsScalar()) {
        out += node.quoted ? Quote(node.text) : node.text;
    } else {
        out += node.IsMap() ? '{' : '[';
        for (size_t i = 0; i < node.items.size(); ++i) {
            if (i > 0) out += ',';
            if (node.IsMap()) out += Quote(node.keys[i]) + ':';
            Write(node.items[i], out);
        }
        out += node.IsMap() ? '}' : ']';
    }
}

}  // namespace

Node ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw ContentError("nested too deeply");
        return true;
    };
    const Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded()) throw ContentError("not valid JSON");
    return Convert(json);
}

std::string WriteJson(const Node& node) {
    std::string out;
    Write(node, out);
    return out;
}
