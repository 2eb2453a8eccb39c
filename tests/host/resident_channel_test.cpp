// The resident check between processes: a host answering on its socket, and a
// dravimol in its shell asking through the environment.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "host/resident_channel.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set (or unset) for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool waits_for_answer(const host::ResidentChannel& channel) {
    pollfd readable{channel.listen_fd(), POLLIN, 0};
    return ::poll(&readable, 1, 5000) == 1;
}

// A client in another thread, the host answering it as its loop would.
std::optional<std::string> ask_and_answer(host::ResidentChannel& channel, const std::string& answer) {
    ScopedVariable named(host::RESIDENT_CHANNEL_VARIABLE, channel.path());
    auto asked = std::async(std::launch::async, host::ask_resident_signature);
    EXPECT_TRUE(waits_for_answer(channel));
    channel.answer(answer);
    return asked.get();
}

TEST(ResidentChannel, AnswersTheSignatureWhileResidentAndNothingAfterRemoval) {
    host::ResidentChannel channel;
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
    fs::path runtime = fs::temp_directory_path() / ("channel-test-" + std::to_string(::getpid()));
    fs::create_directories(runtime);
    ScopedVariable runtime_dir("XDG_RUNTIME_DIR", runtime.string());
    fs::path folder;
    {
        host::ResidentChannel channel;
        fs::path socket = channel.path();
        folder = socket.parent_path();
        EXPECT_EQ(folder.parent_path(), runtime);
        EXPECT_EQ(folder.filename().string().rfind("dravimol-", 0), 0u) << folder;
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::is_socket(socket));
    }
    EXPECT_FALSE(fs::exists(folder));
    fs::remove_all(runtime);
}

TEST(ResidentSignature, NothingWithoutAHostToAsk) {
    fs::path scratch = fs::temp_directory_path() / ("signature-test-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::ofstream(scratch / "plain") << "Parlavox 3.0";
    std::string stale = (scratch / "stale").string();  // left behind by a host that crashed
    int crashed = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, stale.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(crashed, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(crashed);
    std::string gone;
    {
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
    for (const NamedCase& c : cases) {
        ScopedVariable named(host::RESIDENT_CHANNEL_VARIABLE, c.value);
        EXPECT_EQ(host::ask_resident_signature(), std::nullopt) << c.what;
    }
    fs::remove_all(scratch);
}

}  // namespace
