/*
 * Plays the game by commands: each line of standard input runs in one Driver that lives until the
 * input ends, and gets a JSON answer.
 */
#include <iostream>

#include "app/Register.h"
#include "playtest/Driver.h"

namespace {

Node Answer(Driver& driver, const std::string& line) {
    // An error becomes the answer, so the game keeps its state and the next line can still run.
    try {
        return Node::Map().Add("ok", Node::Plain("true")).Add("value", driver.Run(line));
    } catch (const std::exception& error) {
        return Node::Map().Add("ok", Node::Plain("false")).Add("error", Node::Text(error.what()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    const char* about = "Plays Siren Shift by commands from standard input; see docs/playtest.md";
    if (const auto status = ParseCommandLine(argc, argv, about, options)) return *status;
    const TypeRegistry types = GameTypes();
    const bool played = Guarded(nullptr, [&] {
        Driver driver(types, options);
        // std::endl flushes, so a program that waits for the answer at the other end of a pipe
        // gets it at once.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << WriteJson(Answer(driver, line)) << std::endl;
    });
    return played ? 0 : 1;
}
