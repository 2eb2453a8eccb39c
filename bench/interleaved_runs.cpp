// Times whole processes taking turns: one run of each command, then the next round,
// so a machine that grows busier or quieter while it runs weighs on every command
// alike. Prints the median wall time of each, as CSV (name,runs,mean_s,median_s).
//   interleaved_runs [--runs N] [--warmup N] -n NAME 'COMMAND ARG...' [-n NAME '...' ...]
// A command line is split at spaces, without a shell (as hyperfine -N does). Each
// command runs with its standard output and error sent to /dev/null; its exit code
// is not looked at (an absent word makes a look-up exit with 1).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> seconds;
};

struct Options {
    int runs = 100;
    int warmup = 10;
    std::vector<Command> commands;
};

std::vector<std::string> split_at_spaces(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = line.find_first_not_of(' ', start)) != std::string::npos) {
        std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc) {
            (arg == "--runs" ? options.runs : options.warmup) = std::atoi(argv[++i]);
        } else if (arg == "-n" && i + 2 < argc) {
            std::string name = argv[++i];
            options.commands.push_back(Command{name, split_at_spaces(argv[++i]), {}});
        } else {
            return false;
        }
    }
    return options.runs > 0 && !options.commands.empty() &&
           std::none_of(options.commands.begin(), options.commands.end(),
                        [](const Command& c) { return c.argv.empty(); });
}

// The wall time of one run of the command, in seconds; negative when it did not start.
double run_once(const Command& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command.argv) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    int status = 0;
    if (!failed) waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs("usage: interleaved_runs [--runs N] [--warmup N] -n NAME 'COMMAND ARG...' ...\n", stderr);
        return 2;
    }
    for (int round = 0; round < options.warmup + options.runs; ++round) {
        for (Command& command : options.commands) {
            double seconds = run_once(command);
            if (seconds < 0) {
                std::fprintf(stderr, "interleaved_runs: cannot run %s\n", command.argv[0].c_str());
                return 1;
            }
            if (round >= options.warmup) command.seconds.push_back(seconds);
        }
    }
    std::puts("command,runs,mean,median");
    for (const Command& command : options.commands)
        std::printf("%s,%zu,%.6f,%.6f\n", command.name.c_str(), command.seconds.size(), mean(command.seconds),
                    median(command.seconds));
    return 0;
}
