// The resident check between processes: a host answering on its socket, and a
// dravimol in its shell asking through the environment; the channel's folder gone
// with its host, however it ended.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "host/resident_channel.h"
#include "terminal/ending_signals.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set (or unset) for the length of a test.
class ScopedVariable {
public:
    // Remembers the variable's value before the test, if it had one, then sets it to value or
    // unsets it when value is empty. name is kept as a pointer, so it must outlive the object, as
    // the string literals passed here do.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        // A variable that was unset before the test is unset again, not left set to an empty
        // value.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Waits up to five seconds for a client to connect to the listening socket. It is true only when
// poll reports the one descriptor ready, and a timeout gives false.
bool waits_for_answer(const host::ResidentChannel& channel) {
    pollfd readable{channel.listen_fd(), POLLIN, 0};
    return ::poll(&readable, 1, 5000) == 1;
}

// A client in another thread, the host answering it as its loop would.
std::optional<std::string> ask_and_answer(host::ResidentChannel& channel, const std::string& answer) {
    // The variable names the channel's socket, as the shell's environment would. asked.get() runs
    // before named is destroyed, so the variable stays set for the whole time the client thread
    // runs.
    ScopedVariable named(host::RESIDENT_CHANNEL_VARIABLE, channel.path());
    auto asked = std::async(std::launch::async, host::ask_resident_signature);
    // The host answers only once a client is waiting, as its loop would after poll.
    EXPECT_TRUE(waits_for_answer(channel));
    channel.answer(answer);
    return asked.get();
}

// A folder of its own for the channels of a test, as XDG_RUNTIME_DIR.
class RuntimeFolder {
public:
    // The folder name carries the process id, so test processes running at once get folders of
    // their own. Members are built in declaration order, so variable_ is set from path_ only after
    // path_ exists. The destructor body removes the folder before variable_ restores
    // XDG_RUNTIME_DIR.
    explicit RuntimeFolder(const char* what)
        : path_(fs::temp_directory_path() / (std::string(what) + '-' + std::to_string(::getpid()))),
          variable_("XDG_RUNTIME_DIR", path_.string()) {
        fs::create_directories(path_);
    }
    ~RuntimeFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    ScopedVariable variable_;
};

// A socket bound at path; listening when asked, else as a host that crashed left it.
int bound_socket(const fs::path& path, bool listening) {
    // bind creates the socket file. Left without listen, the socket refuses connections, as a
    // socket left by a crashed host would.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address and the length minus one keep sun_path ending in a NUL even for a long
    // path.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << path;
    if (listening) {
        EXPECT_EQ(::listen(fd, 1), 0);
    }
    return fd;
}

TEST(ResidentChannel, AnswersTheSignatureWhileResidentAndNothingAfterRemoval) {
    host::ResidentChannel channel;
    // An empty answer reaches the client as no signature at all, and the third call shows the
    // channel answers again afterwards.
    EXPECT_EQ(ask_and_answer(channel, "Parlavox 3.0"), "Parlavox 3.0");
    EXPECT_EQ(ask_and_answer(channel, ""), std::nullopt);
    EXPECT_EQ(ask_and_answer(channel, "Parlavox 3.0"), "Parlavox 3.0") << "resident again";
}

TEST(ResidentChannel, TheHostNeverWaitsOnAClient) {
    host::ResidentChannel channel;
    channel.answer("Parlavox 3.0");  // nobody is there: returns at once

    // A client that connects and leaves before the answer: no SIGPIPE ends the host.
    int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, channel.path().c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(client);
    ASSERT_TRUE(waits_for_answer(channel));
    channel.answer("Parlavox 3.0");

    EXPECT_EQ(ask_and_answer(channel, "Parlavox 3.0"), "Parlavox 3.0") << "still answering";
}

TEST(ResidentChannel, LivesInAFolderOnlyTheUserCanOpenAndRemovesIt) {
    RuntimeFolder runtime("channel-test");
    fs::path folder;
    {
        // The inner scope destroys the channel before the check below that its folder is gone.
        host::ResidentChannel channel;
        fs::path socket = channel.path();
        folder = socket.parent_path();
        EXPECT_EQ(folder.parent_path(), runtime.path());
        std::string named_after_host = "dravimol-" + std::to_string(::getpid()) + "-";
        // rfind with position 0 tests whether the folder name starts with dravimol- and this
        // process's id.
        EXPECT_EQ(folder.filename().string().rfind(named_after_host, 0), 0u) << folder;
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0);
        // Only the owner may read, write or enter the folder; the permission bits must be exactly
        // 0700.
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::is_socket(socket));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(ResidentChannel, ItsFolderGoesWhenASignalEndsTheHost) {
    RuntimeFolder runtime("channel-signal-test");
    // For each ending signal, a forked child creates a channel, writes its folder's path and a
    // newline to the pipe, then raises the signal. _exit is reached only if the signal returns.
    for (int signal_number : terminal::ending_signals()) {
        SCOPED_TRACE(strsignal(signal_number));
        int named[2];
        ASSERT_EQ(::pipe(named), 0);
        pid_t child = ::fork();
        if (child == 0) {
            // A core limit of zero keeps the signals that dump core from leaving core files.
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            host::ResidentChannel channel;
            std::string folder = fs::path(channel.path()).parent_path().string() + '\n';
            [[maybe_unused]] ssize_t n = ::write(named[1], folder.data(), folder.size());
            std::raise(signal_number);
            ::_exit(0);
        }
        ::close(named[1]);
        int status = 0;
        // The child's one short line fits in the pipe buffer, so reaping it before reading cannot
        // block.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        char buffer[512] = {};
        ssize_t got = ::read(named[0], buffer, sizeof buffer - 1);
        ::close(named[0]);
        // At least one character plus the newline is needed, and the newline is dropped when the
        // path is built.
        ASSERT_GT(got, 1);
        fs::path folder = std::string(buffer, static_cast<std::size_t>(got - 1));
        // The channel's cleanup must still let the child die by the signal itself.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "the signal still ends the host";
        EXPECT_FALSE(fs::exists(folder)) << folder;
    }
}

TEST(ResidentChannel, AHostStartingRemovesTheFoldersOfHostsThatAreGone) {
    RuntimeFolder runtime("channel-abandoned-test");
    // The child exits at once and is reaped, so its id stands for a host that has ended.
    pid_t gone = ::fork();  // a process that has ended: the host of the abandoned folders
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string gone_host = "dravimol-" + std::to_string(gone) + "-";
    const std::string live_host = "dravimol-" + std::to_string(::getpid()) + "-";
    enum class Socket { none, left_behind, listening };
    struct Case {
        std::string name;
        Socket socket;
        bool kept;
        const char* why;
    };
    // A folder is removed only when it is named dravimol- with an ended host's id and no process
    // listens on its socket. A live id, a listener, a missing id or another prefix each keep it.
    const Case cases[] = {
        {gone_host + "a1b2c3", Socket::left_behind, false, "its host was killed"},
        {gone_host + "d4e5f6", Socket::none, false, "its host was killed before it listened"},
        {live_host + "g7h8i9", Socket::left_behind, true, "its host still runs"},
        {gone_host + "j1k2l3", Socket::listening, true, "something answers on its socket"},
        {"dravimol-j1k2l3", Socket::left_behind, true, "no host named"},
        {"other-" + std::to_string(gone) + "-m4n5o6", Socket::left_behind, true, "not a channel's folder"},
    };
    // The sockets stay open until after the checks, so the listening one still accepts while the
    // new channel sweeps the folder.
    std::vector<int> sockets;
    for (const Case& c : cases) {
        fs::create_directory(runtime.path() / c.name);
        if (c.socket != Socket::none)
            sockets.push_back(bound_socket(runtime.path() / c.name / "resident", c.socket == Socket::listening));
    }
    {
        // Starting a channel sweeps XDG_RUNTIME_DIR, which RuntimeFolder set to this test's
        // folder.
        host::ResidentChannel channel;
        for (const Case& c : cases) EXPECT_EQ(fs::exists(runtime.path() / c.name), c.kept) << c.name << ": " << c.why;
    }
    for (int fd : sockets) ::close(fd);
}

TEST(ResidentSignature, NothingWithoutAHostToAsk) {
    fs::path scratch = fs::temp_directory_path() / ("signature-test-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::ofstream(scratch / "plain") << "Parlavox 3.0";
    std::string stale = (scratch / "stale").string();  // left behind by a host that crashed
    // Bound and then closed, the socket leaves its file with nothing listening behind it.
    int crashed = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, stale.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(crashed, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(crashed);
    std::string gone;
    {
        // The channel is created and destroyed here only to get the path of a host that has ended.
        host::ResidentChannel channel;
        gone = channel.path();
    }
    struct NamedCase {
        const char* what;
        std::optional<std::string> value;
    };
    const NamedCase cases[] = {
        {"the variable unset", std::nullopt},
        {"the variable empty", ""},
        {"a relative path", "resident"},
        {"a plain file", (scratch / "plain").string()},
        {"a path that is not there", (scratch / "missing").string()},
        {"a host that has ended", gone},
        {"a socket no host listens on", stale},
    };
    // Every case must give no signature, never a hang or an error.
    for (const NamedCase& c : cases) {
        ScopedVariable named(host::RESIDENT_CHANNEL_VARIABLE, c.value);
        EXPECT_EQ(host::ask_resident_signature(), std::nullopt) << c.what;
    }
    fs::remove_all(scratch);
}

}  // namespace
