// The resident check across processes: a Unix stream socket in a private folder. The
// host never waits on a client, and a client waits on the host for a second at most.
#include "host/resident_channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace host {
namespace {

constexpr const char* SOCKET_NAME = "resident";
constexpr const char* FOLDER_PATTERN = "dravimol-XXXXXX";
constexpr int BACKLOG = 8;
constexpr std::size_t ANSWER_LIMIT = 256;
constexpr std::chrono::milliseconds CLIENT_PATIENCE{1000};

// An open descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::optional<sockaddr_un> socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// The folders the socket's folder may be made in, in order of preference.
std::vector<std::string> parent_folders() {
    std::vector<std::string> parents;
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value && value[0] == '/') parents.emplace_back(value);
    }
    parents.emplace_back("/tmp");
    return parents;
}

// A new folder only the user can open, whose socket path fits a socket address.
std::string make_private_folder() {
    for (const std::string& parent : parent_folders()) {
        std::string folder = parent + '/' + FOLDER_PATTERN;
        if (!socket_address(folder + '/' + SOCKET_NAME)) continue;
        if (::mkdtemp(folder.data()) == nullptr) continue;
        if (::chmod(folder.c_str(), S_IRWXU) == 0) return folder;
        ::rmdir(folder.c_str());
    }
    throw std::runtime_error("cannot make a private folder for the resident channel");
}

int listening_socket(const std::string& path) {
    auto address = socket_address(path);
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0 || !address ||
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::listen(fd.get(), BACKLOG) != 0)
        throw std::runtime_error("cannot listen on " + path + ": " + std::strerror(errno));
    return fd.release();
}

// Reads until the host closes, the limit or the deadline; what came so far.
std::string read_answer(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string answer;
    char buffer[ANSWER_LIMIT];
    while (answer.size() < ANSWER_LIMIT) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd readable{fd, POLLIN, 0};
        int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        ssize_t got = ::read(fd, buffer, ANSWER_LIMIT - answer.size());
        if (got <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

}  // namespace

ResidentChannel::ResidentChannel() : folder_(make_private_folder()), path_(folder_ + '/' + SOCKET_NAME) {
    try {
        listen_fd_ = listening_socket(path_);
    } catch (...) {
        ::rmdir(folder_.c_str());
        throw;
    }
}

ResidentChannel::~ResidentChannel() {
    ::close(listen_fd_);
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
}

void ResidentChannel::answer(const std::string& signature_or_empty) {
    Descriptor client(::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (client.get() < 0) return;
    // A few bytes fit any socket buffer; a client that left gets nothing, and no signal.
    if (!signature_or_empty.empty())
        ::send(client.get(), signature_or_empty.data(), signature_or_empty.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

std::optional<std::string> ask_resident_signature() {
    const char* path = std::getenv(RESIDENT_CHANNEL_VARIABLE);
    if (path == nullptr || path[0] != '/') return std::nullopt;
    struct stat status {};
    auto address = socket_address(path);
    if (!address || ::stat(path, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;

    auto deadline = std::chrono::steady_clock::now() + CLIENT_PATIENCE;
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) return std::nullopt;
    // A host that does not take the call within the patience counts as none.
    timeval patience{static_cast<time_t>(CLIENT_PATIENCE.count() / 1000),
                     static_cast<suseconds_t>(CLIENT_PATIENCE.count() % 1000 * 1000)};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) return std::nullopt;

    std::string answer = read_answer(fd.get(), deadline);
    if (answer.empty()) return std::nullopt;
    return answer;
}

}  // namespace host
