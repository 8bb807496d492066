/*
 * Parses arithmetic by recursive descent into a tree, then evaluates it. The Tokenizer holds one
 * token ahead, and the parsing functions move it on with Take. Sum reads its operands through
 * Product and Product through Unary, which gives * and / their precedence, and Unary goes back to
 * Sum for parentheses. Names are resolved while the text is read, so the resolver runs during
 * parsing, even if a later part then raises an error.
 */
#include "platform/text/ExpressionEvaluator.h"

#include <memory>

#include "platform/core/Enum.h"
#include "platform/core/Error.h"
#include "platform/text/Strings.h"

namespace ExpressionEvaluator {
namespace {

// `token` is the next one not yet taken, and the constructor reads the first. The text and the
// resolver are only referred to, so both must outlive the tokenizer.
class Tokenizer {
public:
    // `End` and not `EOF`, which is a macro of the C library.
    NESTED_ENUM(Token, End, Add, Subtract, Multiply, Divide, OpenParens, CloseParens, Number);

    Tokenizer(std::string_view text, const NameResolver& valueOf) : rest(text), valueOf(valueOf) { Next(); }

    void Next() {
        constexpr std::string_view Signs = "+-*/()";
        rest = Trim(rest);
        if (rest.empty()) {
            token = Token::End;
        } else if (const size_t sign = Signs.find(rest[0]); sign != std::string_view::npos) {
            // The signs stand in the same order as the enum from Add on: '*' is at 2, and Add plus
            // 2 is Multiply. Change both together.
            token = static_cast<Token>(static_cast<size_t>(Token::Add) + sign);
            rest.remove_prefix(1);
        } else {
            token = Token::Number;
            number = ReadNumber();
        }
    }

    /// Moves on if the current token is `wanted`.
    bool Take(Token wanted) {
        if (token != wanted) return false;
        Next();
        return true;
    }

    Token token = Token::End;
    // Set when a Number is read and left alone by other tokens.
    float number = 0;

private:
    std::string_view TakeWhile(bool (*belongs)(unsigned char)) {
        const std::string_view run(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(run.size());
        return run;
    }

    float ReadNumber() {
        // Digits and points are gathered greedily, so "1.2.3" reaches ParseNumber whole and is
        // refused. Exponents are not part of a number here.
        if (const auto digits = TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
            !digits.empty()) {
            const auto parsed = ParseNumber(digits);
            if (!parsed) throw Error("Not a number: {}", digits);
            return static_cast<float>(*parsed);
        }
        // `rest` is not empty here, because Next has tested it. A name starts with a letter and
        // may go on with digits, points and underscores.
        if (valueOf && std::isalpha(static_cast<unsigned char>(rest[0]))) {
            return valueOf(
                TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; }));
        }
        const char first = rest[0];
        rest.remove_prefix(1);
        // Bytes whose top bits are 10 continue a UTF-8 character, so the message shows the
        // character whole.
        throw Error("Unexpected character: {}{}", first,
                    TakeWhile([](unsigned char c) { return c >> 6 == 2; }));
    }

    std::string_view rest;
    const NameResolver& valueOf;
};

using Token = Tokenizer::Token;

class Node {
public:
    virtual ~Node() = default;
    virtual float Evaluate() const = 0;
};

using NodePtr = std::unique_ptr<Node>;

class NodeNumber final : public Node {
public:
    explicit NodeNumber(float number) : number(number) {}
    float Evaluate() const override { return number; }

private:
    float number;
};

class NodeUnary final : public Node {
public:
    NodeUnary(NodePtr operand, Token operation) : operand(std::move(operand)), operation(operation) {}
    float Evaluate() const override {
        const float value = operand->Evaluate();
        return operation == Token::Subtract ? -value : value;
    }

private:
    NodePtr operand;
    Token operation;
};

/// A long sum or product is a long chain of left operands, which is walked and freed without a call for
/// each link, so that its length is not bound by the stack.
class NodeBinary final : public Node {
public:
    NodeBinary(NodePtr left, NodePtr right, Token operation)
        : left(std::move(left)), right(std::move(right)), operation(operation) {}

    // The move empties the link's own `left` before the link is freed, so the destructor of that
    // link finds nothing to walk and the calls do not nest.
    ~NodeBinary() override {
        while (auto* link = dynamic_cast<NodeBinary*>(left.get())) left = std::move(link->left);
    }

    float Evaluate() const override {
        // The chain runs from this node down to the innermost, and is applied in reverse. For
        // "1-2-3" it starts from 1, then gives 1-2 = -1 and -1-3 = -4.
        std::vector<const NodeBinary*> chain{this};
        while (const auto* link = dynamic_cast<const NodeBinary*>(chain.back()->left.get()))
            chain.push_back(link);
        float value = chain.back()->left->Evaluate();
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) value = (*link)->Apply(value);
        return value;
    }

private:
    float Apply(float value) const {
        const float operand = right->Evaluate();
        switch (operation) {
            case Token::Add: return value + operand;
            case Token::Subtract: return value - operand;
            case Token::Multiply: return value * operand;
            // Chain builds these nodes with the four operations only, so this is Divide.
            default: return value / operand;
        }
    }

    NodePtr left;
    NodePtr right;
    Token operation;
};

NodePtr Sum(Tokenizer& tokens, int depth);

// Each sign and each parenthesis adds one to the depth. The limit bounds the recursion here and
// also that of evaluating and freeing the tree, which follow the same nesting. A sign binds
// tighter than * and /, so "2--3" is 5.
NodePtr Unary(Tokenizer& tokens, int depth) {
    constexpr int MaxDepth = 200;
    if (depth > MaxDepth) throw Error("Expression is nested too deeply");
    for (const Token sign : {Token::Add, Token::Subtract}) {
        if (tokens.Take(sign)) return std::make_unique<NodeUnary>(Unary(tokens, depth + 1), sign);
    }
    // The number is copied first, because Take reads the next token and may overwrite it.
    if (const float number = tokens.number; tokens.Take(Token::Number))
        return std::make_unique<NodeNumber>(number);
    if (!tokens.Take(Token::OpenParens)) {
        throw Error("Unexpected token: {}", tokens.token == Token::End ? "EOF" : EnumName(tokens.token));
    }
    NodePtr inner = Sum(tokens, depth + 1);
    if (!tokens.Take(Token::CloseParens)) throw Error("Missing close parenthesis");
    return inner;
}

/// Left associative: each new operand is applied to all that came before it.
template <NodePtr (*Operand)(Tokenizer&, int)>
NodePtr Chain(Tokenizer& tokens, int depth, Token first, Token second) {
    for (NodePtr node = Operand(tokens, depth);;) {
        // Kept before Take moves on, since the node needs it after the right operand is read.
        // "8/4/2" becomes (8/4)/2, which is 1.
        const Token operation = tokens.token;
        if (!tokens.Take(first) && !tokens.Take(second)) return node;
        NodePtr right = Operand(tokens, depth);
        node = std::make_unique<NodeBinary>(std::move(node), std::move(right), operation);
    }
}

NodePtr Product(Tokenizer& tokens, int depth) {
    return Chain<Unary>(tokens, depth, Token::Multiply, Token::Divide);
}

NodePtr Sum(Tokenizer& tokens, int depth) {
    return Chain<Product>(tokens, depth, Token::Add, Token::Subtract);
}

}  // namespace

float Evaluate(std::string_view text, const NameResolver& valueOf) {
    Tokenizer tokens(text, valueOf);
    const NodePtr tree = Sum(tokens, 0);
    // Sum stops at the first token it cannot use, so "1 2" and "1)" end up here.
    if (tokens.token != Token::End) throw Error("Unexpected characters at end of expression");
    return tree->Evaluate();
}

}  // namespace ExpressionEvaluator
