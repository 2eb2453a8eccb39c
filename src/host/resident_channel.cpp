// The resident check across processes: a Unix stream socket in a private folder. The
// host never waits on a client, and a client waits on the host for a second at most.
#include "host/resident_channel.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace host {
namespace {

constexpr const char* SOCKET_NAME = "resident";
// A channel's folder is named dravimol-PID-XXXXXX, after the host that made it.
constexpr std::string_view FOLDER_PREFIX = "dravimol-";
constexpr const char* FOLDER_SUFFIX = "-XXXXXX";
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

// The socket and folder of the open channel, for a signal handler to remove.
struct ChannelFiles {
    char socket[sizeof(sockaddr_un::sun_path)] = {};
    char folder[sizeof(sockaddr_un::sun_path)] = {};
};
ChannelFiles channel_files;

void remember_files(const std::string& socket, const std::string& folder) {
    std::memcpy(channel_files.folder, folder.c_str(), folder.size() + 1);  // both fit a socket address
    std::memcpy(channel_files.socket, socket.c_str(), socket.size() + 1);
}

void forget_files() {
    channel_files.socket[0] = '\0';
    channel_files.folder[0] = '\0';
}

// Async-signal-safe: unlink(2) and rmdir(2) of prepared paths.
void remove_files_on_end() {
    if (channel_files.socket[0]) ::unlink(channel_files.socket);
    if (channel_files.folder[0]) ::rmdir(channel_files.folder);
}

// The process id in a channel folder's name; 0 when the name is no channel folder's.
pid_t host_of_folder(std::string_view name) {
    if (!name.starts_with(FOLDER_PREFIX)) return 0;
    name.remove_prefix(FOLDER_PREFIX.size());
    pid_t pid = 0;
    std::size_t digits = 0;
    for (; digits < name.size() && name[digits] >= '0' && name[digits] <= '9' && digits < 9; ++digits)
        pid = pid * 10 + (name[digits] - '0');
    bool rest_fits = name.size() == digits + std::strlen(FOLDER_SUFFIX) && name[digits] == '-';
    return digits > 0 && rest_fits ? pid : 0;
}

// Whether the host of a channel folder is gone: its process ended, and nothing answers
// on its socket (which a host in another process namespace would).
bool host_gone(const std::string& folder, pid_t host) {
    if (::kill(host, 0) == 0 || errno != ESRCH) return false;
    auto address = socket_address(folder + '/' + SOCKET_NAME);
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!address || fd.get() < 0) return false;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0) return false;
    return errno == ECONNREFUSED || errno == ENOENT;
}

// A folder of the user's own (not a link) whose name is a channel folder's.
bool own_channel_folder(const std::string& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

// Removes the channel folders in parent whose host is gone: the socket, then the
// folder if that left it empty.
void remove_abandoned_folders(const std::string& parent) {
    DIR* listing = ::opendir(parent.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        pid_t host = host_of_folder(entry->d_name);
        std::string folder = parent + '/' + entry->d_name;
        if (host <= 0 || !own_channel_folder(folder) || !host_gone(folder, host)) continue;
        ::unlink((folder + '/' + SOCKET_NAME).c_str());
        ::rmdir(folder.c_str());
    }
    ::closedir(listing);
}

// A new folder only the user can open, whose socket path fits a socket address.
std::string make_private_folder() {
    const std::string name = std::string(FOLDER_PREFIX) + std::to_string(::getpid()) + FOLDER_SUFFIX;
    for (const std::string& parent : parent_folders()) {
        std::string folder = parent + '/' + name;
        if (!socket_address(folder + '/' + SOCKET_NAME)) continue;
        if (::mkdtemp(folder.data()) == nullptr) continue;
        if (::chmod(folder.c_str(), S_IRWXU) == 0) return folder;
        ::rmdir(folder.c_str());
    }
    throw std::runtime_error("cannot make a private folder for the resident channel");
}

// The folder of a new channel, once those of hosts that are gone are removed.
std::string make_channel_folder() {
    remove_abandoned_channels();
    return make_private_folder();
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

ResidentChannel::ResidentChannel()
    : folder_(make_channel_folder()), path_(folder_ + '/' + SOCKET_NAME), removed_on_end_(remove_files_on_end) {
    remember_files(path_, folder_);
    try {
        listen_fd_ = listening_socket(path_);
    } catch (...) {
        forget_files();
        ::rmdir(folder_.c_str());
        throw;
    }
}

ResidentChannel::~ResidentChannel() {
    forget_files();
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

void remove_abandoned_channels() {
    for (const std::string& parent : parent_folders()) remove_abandoned_folders(parent);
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
