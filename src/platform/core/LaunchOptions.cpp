#include "platform/core/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "platform/text/Strings.h"

namespace {

void ReadSize(const std::string& text, LaunchOptions& options) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    const auto sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        const auto pixels = sides.size() == 2 ? ParseInteger(sides[index]) : std::nullopt;
        if (pixels && *pixels >= Smallest && *pixels <= Largest) return static_cast<int>(*pixels);
        throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, such as 540x960");
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                    LaunchOptions& options) {
    CLI::App parser(description);
    std::string data;
    std::vector<std::string> content;
    parser.add_option("--data", data, "The folder in which progress is kept")->type_name("DIR");
    parser.add_option("--content", content, "A content folder to search first (repeatable)")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--scene", options.scene, "The first scene, in place of Boot")->type_name("NAME");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); },
            "The picture's size (540x960)")
        ->type_name("WxH");
    parser.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
    parser.add_flag("--offline", options.offline, "Play as if the device had no connection");
    parser.add_flag("--debug", options.debug, "Add the debug options panel");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? 0 : 1;
    }
    options.dataFolder = data;
    options.contentFolders.assign(content.begin(), content.end());
    return std::nullopt;
}
