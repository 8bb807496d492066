#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/content/Node.h"
#include "playtest/Folders.h"
#include "playtest/TemporaryFolder.h"
#include "support/GameTest.h"

namespace {

/// What the kill may leave: the money, all that was ever earned, and the officers hired.
struct Progress {
    int money = 0;
    int earned = 0;
    int hired = 0;
};

/// A line of the `playtest` language and the frames it runs.
struct Step {
    std::string line;
    int frames;
};

std::vector<Step> Script() {
    std::vector<Step> steps = {{"wait 3", 180}, {"var CurrentLevel 20", 0}};
    for (int round = 0; round < 4; ++round) {
        // Hires with the office's money, then earns more by staying away.
        for (const char* line :
             {"tap \"Open Office\"", "wait 2", "tap \"Panel/Buy\"", "wait 0.7", "tap \"Panel/Buy\"",
              "wait 0.7", "tap \"Panel/Buy\"", "wait 0.7", "tap Home", "wait 2", "focus off", "clock 9000",
              "focus on", "wait 2", "tap \"Popup Button 1\"", "wait 4"}) {
            const std::string text = line;
            if (text.starts_with("wait ")) {
                // In tenths of a second, so that the end can be played as fast as a player would.
                for (int i = RoundToInt(std::stod(text.substr(5)) * 10); i > 0; --i)
                    steps.push_back({"frames 6", 6});
            } else {
                steps.push_back({text, text.starts_with("tap ") ? 2 : 0});
            }
        }
    }
    std::vector<Step> probed;
    for (Step& step : steps) {
        probed.push_back(std::move(step));
        for (const char* key : {"Money", "TotalRevenue", "IdleOfficeItemsQty"})
            probed.push_back({fmt::format("pref {}", key), 0});
    }
    return probed;
}

/// The program on a data folder, one line at a time.
class Program {
public:
    explicit Program(const std::filesystem::path& data) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw Error("no pipe");
        const std::string program = (BuildFolder() / "playtest").string(), folder = data.string();
        child = fork();
        if (child == 0) {
            dup2(input[0], 0);
            dup2(output[1], 1);
            close(input[1]);
            close(output[0]);
            execl(program.c_str(), program.c_str(), "--scene", "Boot", "--data", folder.c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        commands = input[1];
        answers = output[0];
    }
    Program(const Program&) = delete;
    ~Program() {
        if (commands >= 0) close(commands);
        close(answers);
        int status = 0;
        waitpid(child, &status, 0);
    }

    void Send(const std::string& line) {
        const std::string text = line + '\n';
        if (write(commands, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw Error("no write");
    }

    std::string Ask(const std::string& line) {
        Send(line);
        // A program that hangs would hold the test until the whole run gives up on it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        size_t end;
        while ((end = unread.find('\n')) == std::string::npos) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{answers, POLLIN, 0};
            const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
            if (polled == 0) {
                Kill();
                throw Error("the program does not answer \"{}\"", line);
            }
            if (polled < 0) continue;
            char chunk[4096];
            const ssize_t got = read(answers, chunk, sizeof chunk);
            if (got <= 0) throw Error("the program stopped at \"{}\"", line);
            unread.append(chunk, static_cast<size_t>(got));
        }
        std::string text = unread.substr(0, end + 1);
        unread.erase(0, end + 1);
        return text;
    }

    void Kill() { kill(child, SIGKILL); }

private:
    pid_t child = -1;
    int commands = -1;
    int answers = -1;
    std::string unread;
};

int ValueOf(const std::string& answer) {
    const Node node = ParseJson(answer);
    const Node* value = node.Find("value");
    return value && !value->IsNull() ? static_cast<int>(value->AsInteger(INT32_MIN, INT32_MAX)) : 0;
}

/// What is stored once the program starts again, and the warnings and errors that it logged as it did.
std::pair<Progress, std::string> Restart(const std::filesystem::path& data) {
    Program program(data);
    program.Ask("wait 1");
    const Progress stored{ValueOf(program.Ask("pref Money")), ValueOf(program.Ask("pref TotalRevenue")),
                          ValueOf(program.Ask("pref IdleOfficeItemsQty"))};
    std::string problems;
    const Node log = ParseJson(program.Ask("log"));
    for (const Node& entry : log.Find("value")->items) {
        if (entry.Find("level")->text != "info") problems += entry.Find("text")->text + "; ";
    }
    return {stored, problems};
}

TEST(Killed, AlwaysRestartsWithItsRecentProgressAndNeverAPriceWithoutItsPurchase) {
    const std::vector<Step> script = Script();
    // The run that is not killed gives the progress after each line, and what each hire has cost in all.
    std::vector<int> frameAfter;
    std::vector<Progress> progressAfter;
    std::map<int, int> spentFor;
    {
        const TemporaryFolder whole;
        Program program(whole.path);
        int frame = 0;
        Progress progress{1000, 0, 0};
        for (size_t i = 0; i < script.size(); ++i) {
            const std::string answer = program.Ask(script[i].line);
            frame += script[i].frames;
            if (script[i].line == "pref Money") progress.money = ValueOf(answer);
            if (script[i].line == "pref TotalRevenue") progress.earned = ValueOf(answer);
            if (script[i].line == "pref IdleOfficeItemsQty") {
                progress.hired = ValueOf(answer);
                const int spent = 1000 + progress.earned - progress.money;
                ASSERT_EQ(spentFor.try_emplace(progress.hired, spent).first->second, spent) << i;
            }
            frameAfter.push_back(frame);
            progressAfter.push_back(progress);
        }
        ASSERT_GE(progress.hired, 4);
        ASSERT_GT(progress.earned, 0);
    }

    std::mt19937 chance(7);
    for (int trial = 0; trial < 5; ++trial) {
        const size_t last = std::uniform_int_distribution<size_t>(2, script.size() - 2)(chance);
        const TemporaryFolder data;
        {
            Program program(data.path);
            for (size_t i = 0; i <= last; ++i) {
                program.Ask(script[i].line);
                // The last second and a half goes no faster than the game's own clock, as a player's would.
                if (frameAfter[i] > frameAfter[last] - 90)
                    std::this_thread::sleep_for(std::chrono::duration<double>(script[i].frames / 60.0));
            }
            // Perhaps in the middle of a frame or of a write.
            program.Send(script[last + 1].line);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(chance)));
            program.Kill();
        }
        const auto [stored, problems] = Restart(data.path);
        const std::string where = fmt::format("killed after line {}, \"{}\"", last, script[last].line);
        EXPECT_EQ(problems, "") << where;
        ASSERT_TRUE(spentFor.contains(stored.hired)) << where;
        EXPECT_EQ(stored.money, 1000 + stored.earned - spentFor[stored.hired])
            << where << ": the money does not match the officers hired";
        // Whatever had been done a second before the kill is stored.
        size_t before = last;
        while (before > 0 && frameAfter[before] > frameAfter[last] - 60) --before;
        EXPECT_GE(stored.earned, progressAfter[before].earned) << where;
        EXPECT_GE(stored.hired, progressAfter[before].hired) << where;
    }
}

}  // namespace
