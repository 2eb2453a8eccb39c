// The read(2) and close(2) wrappers behind reads_on: each descriptor is named once
// from /proc/self/fd (and forgotten when closed); each read is counted under the
// extension of the file it reads.
#include "read_counter.h"

#include <unistd.h>

#include <array>
#include <map>
#include <string>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);
extern "C" int __real_close(int fd);

namespace bench {
namespace {

constexpr int MAX_FD = 1024;
std::array<std::string, MAX_FD> extensions{};
std::map<std::string, std::uint64_t, std::less<>> counts;

const std::string& extension_of(int fd) {
    std::string& extension = extensions[static_cast<std::size_t>(fd)];
    if (extension.empty()) {
        char target[4096];
        std::string link = "/proc/self/fd/" + std::to_string(fd);
        ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        std::string path = n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "";
        std::size_t dot = path.rfind('.');
        extension = dot == std::string::npos ? "-" : path.substr(dot + 1);
    }
    return extension;
}

}  // namespace

std::uint64_t reads_on(std::string_view extension) {
    auto found = counts.find(extension);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace bench

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
    if (fd >= 0 && fd < bench::MAX_FD) ++bench::counts[bench::extension_of(fd)];
    return __real_read(fd, buffer, count);
}

extern "C" int __wrap_close(int fd) {
    if (fd >= 0 && fd < bench::MAX_FD) bench::extensions[static_cast<std::size_t>(fd)].clear();
    return __real_close(fd);
}
