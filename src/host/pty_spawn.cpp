// forkpty and exec. Everything the child needs is prepared before the fork, so that
// between fork and exec it makes only async-signal-safe calls; a pipe closed on exec
// tells the parent whether the exec worked.
#include "host/pty_spawn.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace host {
namespace {

// Strings in the form execve takes, kept alive with their pointers.
class ExecStrings {
public:
    explicit ExecStrings(std::vector<std::string> strings) : strings_(std::move(strings)) {
        for (std::string& s : strings_) pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

std::vector<std::string> child_environment(const ChildCommand& command) {
    std::vector<std::pair<std::string, std::string>> set = {{"TERM", "xterm-256color"}};
    set.insert(set.end(), command.env.begin(), command.env.end());
    auto is_set_here = [&](std::string_view entry) {
        for (const auto& [name, value] : set)
            if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=') return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!is_set_here(*entry)) env.emplace_back(*entry);
    for (const auto& [name, value] : set) env.push_back(name + '=' + value);
    return env;
}

// In the child, before exec: the signal handling a freshly started program expects,
// whatever the host did with its own.
void reset_signals() {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int signal_number = 1; signal_number < NSIG; ++signal_number)
        sigaction(signal_number, &default_action, nullptr);
}

[[noreturn]] void run_child(char* const* argv, char* const* envp, int error_pipe) {
    reset_signals();
    execvpe(argv[0], argv, envp);
    int error = errno;
    [[maybe_unused]] ssize_t ignored = write(error_pipe, &error, sizeof error);
    _exit(127);
}

// The errno of a failed exec, or 0 once the exec worked.
int exec_error(int error_pipe) {
    int error = 0;
    ssize_t got;
    do got = read(error_pipe, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

[[noreturn]] void fail(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

}  // namespace

SpawnedChild spawn_on_pty(const ChildCommand& command, int rows, int cols) {
    if (command.argv.empty() || command.argv[0].empty()) throw std::runtime_error("no program to run");
    ExecStrings argv(command.argv);
    ExecStrings envp(child_environment(command));
    int error_pipe[2];
    if (pipe2(error_pipe, O_CLOEXEC) != 0) fail("cannot make a pipe", errno);

    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    SpawnedChild child;
    child.pid = forkpty(&child.master_fd, nullptr, nullptr, &size);
    if (child.pid == 0) {
        close(error_pipe[0]);
        run_child(argv.get(), envp.get(), error_pipe[1]);
    }
    int fork_error = errno;
    close(error_pipe[1]);
    if (child.pid < 0) {
        close(error_pipe[0]);
        fail("cannot open a pseudo-terminal", fork_error);
    }
    int error = exec_error(error_pipe[0]);
    close(error_pipe[0]);
    if (error != 0) {
        close(child.master_fd);
        waitpid(child.pid, nullptr, 0);
        fail("cannot run " + command.argv[0], error);
    }
    fcntl(child.master_fd, F_SETFL, fcntl(child.master_fd, F_GETFL) | O_NONBLOCK);
    fcntl(child.master_fd, F_SETFD, FD_CLOEXEC);
    return child;
}

}  // namespace host
