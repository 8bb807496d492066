/*
 * Turns YAML text into a tree of `Node`s. The parser reports events, and the builder keeps a stack
 * of the lists and maps that are still open. Each finished node goes into the innermost open one,
 * or becomes the root if there is none.
 */
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "platform/content/Node.h"

namespace {

/// Builds nodes straight from the parser's events, which is much quicker than going through its own tree.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string file) : file(std::make_shared<std::string>(std::move(file))) {}

    Node Result() { return root.file ? std::move(root) : At({}, Node::Kind::Null); }

    Node At(const YAML::Mark& mark, Node::Kind kind) const {
        // The parser counts lines from 0.
        return {.kind = kind, .file = file, .line = mark.line + 1};
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Place(At(mark, Node::Kind::Null)); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        At(mark, Node::Kind::Null).Fail("aliases are not supported: use parameters or an include");
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t,
                  const std::string& text) override {
        Node scalar = At(mark, Node::Kind::Scalar);
        scalar.text = text;
        // yaml-cpp gives an untagged scalar the tag "!" if it was quoted or a block, and "?" if it
        // was plain.
        scalar.quoted = tag == "!";
        Place(std::move(scalar));
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(At(mark, Node::Kind::List));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {
        Open(At(mark, Node::Kind::Map));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    // A list or map still being filled. In a map, `key` waits for its value; while it is empty,
    // the next node is a key.
    struct Unfinished {
        Node node;
        std::optional<Node> key;
    };

    void Open(Node node) {
        constexpr size_t MaxDepth = 200;
        // Checked before pushing, so 200 levels may be open and the 201st fails.
        if (open.size() == MaxDepth) node.Fail("nested too deeply");
        open.push_back({std::move(node)});
    }

    void Close() {
        // The node must leave the stack before it is placed, or it would be put inside itself.
        Node node = std::move(open.back().node);
        open.pop_back();
        Place(std::move(node));
    }

    // For "a: [1, 2]", the map opens and "a" becomes its key. The list opens above it and takes 1
    // and 2, then closes and lands in the map under "a". Closing the map makes it the root.
    void Place(Node node) {
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        auto& [parent, key] = open.back();
        if (parent.IsList()) {
            parent.items.push_back(std::move(node));
        } else if (key) {
            node.keyLine = key->line;
            // The parser places a missing value at whatever follows it.
            if (node.IsNull()) node.line = key->line;
            // Taking the key out makes the next node a key again.
            parent.Add(std::exchange(key, std::nullopt)->text, std::move(node));
        } else {
            // Checked as soon as the key arrives, so the node that fails is the second key and not
            // its value.
            if (parent.Find(node.AsText())) node.Fail("\"{}\" is given twice", node.text);
            key = std::move(node);
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Unfinished> open;
    Node root;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string file) {
    TreeBuilder builder(std::move(file));
    std::istringstream stream(text);
    try {
        // Reads one document; a second one after "---" is left unread.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.At(error.mark, Node::Kind::Null).Fail("{}", error.msg);
    }
    return builder.Result();
}
