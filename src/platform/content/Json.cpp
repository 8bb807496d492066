#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/content/Node.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr size_t MaxDepth = 100;

/// Builds nodes as the text is read, so that a whole number too large for 64 bits keeps its digits and is not
/// taken for a float. A key given twice keeps its first place and its last value.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Node root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(Node::Plain(value ? "true" : "false")); }
    bool number_integer(number_integer_t value) override { return Put(Node::Plain(std::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Node::Plain(std::to_string(value))); }
    bool number_float(number_float_t value, const string_t& written) override {
        const bool whole = written.find_first_of(".eE") == std::string::npos;
        return Put(Node::Plain(whole ? written : Json(value).dump()));
    }
    bool string(string_t& value) override { return Put(Node::Text(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Node::Map()); }
    bool key(string_t& key) override {
        Container& map = open.back();
        // Looked up, not searched for: a record of many keys would take time that grows as their square.
        const auto [place, added] = map.places.try_emplace(key, map.node.keys.size());
        map.slot = place->second;
        if (added) map.node.Add(std::move(key), {});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Node::List()); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Put(Node node) {
        if (open.empty()) {
            root = std::move(node);
        } else if (Container& into = open.back(); into.node.IsMap()) {
            into.node.items[into.slot] = std::move(node);
        } else {
            into.node.items.push_back(std::move(node));
        }
        return true;
    }

    bool Open(Node node) {
        if (open.size() == MaxDepth) throw ContentError("nested too deeply");
        open.push_back({std::move(node)});
        return true;
    }

    bool Close() {
        Node node = std::move(open.back().node);
        open.pop_back();
        return Put(std::move(node));
    }

    struct Container {
        Node node;
        /// Where in a map the next value goes.
        size_t slot = 0;
        /// A map's keys, and where each one's value is.
        std::unordered_map<std::string, size_t> places;
    };
    std::vector<Container> open;
};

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
    Builder builder;
    if (!Json::sax_parse(text, &builder)) throw ContentError("not valid JSON");
    return std::move(builder.root);
}

std::string WriteJson(const Node& node) {
    std::string out;
    Write(node, out);
    return out;
}
