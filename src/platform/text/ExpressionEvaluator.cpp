#include "platform/text/ExpressionEvaluator.h"

#include "platform/core/Enum.h"
#include "platform/core/Error.h"
#include "platform/text/Strings.h"

namespace ExpressionEvaluator {
namespace {

DESCRIBED_ENUM(Token, End, Add, Subtract, Multiply, Divide, OpenParens, CloseParens, Number);

class Tokenizer {
public:
    Tokenizer(std::string_view text, const NameResolver& valueOf) : rest(text), valueOf(valueOf) { Next(); }

    void Next() {
        constexpr std::string_view Signs = "+-*/()";
        rest = Trim(rest);
        if (rest.empty()) {
            token = Token::End;
        } else if (const size_t sign = Signs.find(rest[0]); sign != std::string_view::npos) {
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
    float number = 0;

private:
    std::string_view TakeWhile(bool (*belongs)(unsigned char)) {
        const std::string_view run(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(run.size());
        return run;
    }

    float ReadNumber() {
        if (const auto digits = TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
            !digits.empty()) {
            const auto parsed = ParseNumber(digits);
            if (!parsed) throw Error("Not a number: {}", digits);
            return static_cast<float>(*parsed);
        }
        if (valueOf && std::isalpha(static_cast<unsigned char>(rest[0]))) {
            return valueOf(
                TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; }));
        }
        const char first = rest[0];
        rest.remove_prefix(1);
        throw Error("Unexpected character: {}{}", first,
                    TakeWhile([](unsigned char c) { return c >> 6 == 2; }));
    }

    std::string_view rest;
    const NameResolver& valueOf;
};

float Sum(Tokenizer& tokens, int depth);

float Unary(Tokenizer& tokens, int depth) {
    constexpr int MaxDepth = 200;
    if (depth > MaxDepth) throw Error("Expression is nested too deeply");
    if (tokens.Take(Token::Add)) return Unary(tokens, depth + 1);
    if (tokens.Take(Token::Subtract)) return -Unary(tokens, depth + 1);
    if (const float number = tokens.number; tokens.Take(Token::Number)) return number;
    if (!tokens.Take(Token::OpenParens)) {
        throw Error("Unexpected token: {}", tokens.token == Token::End ? "EOF" : EnumName(tokens.token));
    }
    const float inner = Sum(tokens, depth + 1);
    if (!tokens.Take(Token::CloseParens)) throw Error("Missing close parenthesis");
    return inner;
}

float Product(Tokenizer& tokens, int depth) {
    for (float value = Unary(tokens, depth);;) {
        if (tokens.Take(Token::Multiply)) {
            value *= Unary(tokens, depth);
        } else if (tokens.Take(Token::Divide)) {
            value /= Unary(tokens, depth);
        } else {
            return value;
        }
    }
}

float Sum(Tokenizer& tokens, int depth) {
    for (float value = Product(tokens, depth);;) {
        if (tokens.Take(Token::Add)) {
            value += Product(tokens, depth);
        } else if (tokens.Take(Token::Subtract)) {
            value -= Product(tokens, depth);
        } else {
            return value;
        }
    }
}

}  // namespace

float Evaluate(std::string_view text, const NameResolver& valueOf) {
    Tokenizer tokens(text, valueOf);
    const float value = Sum(tokens, 0);
    if (tokens.token != Token::End) throw Error("Unexpected characters at end of expression");
    return value;
}

}  // namespace ExpressionEvaluator
