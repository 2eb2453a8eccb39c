// How a dravimol started inside the hosted shell finds the resident copy: the host
// listens on a socket in a folder only the user can open and names it to its children
// in an environment variable; a client asks it for the resident program's signature.
// The folder goes with the host, also when a signal ends it; a host starting removes
// those of hosts that are gone without (killed outright).
#pragma once

#include <optional>
#include <string>

#include "terminal/ending_signals.h"

namespace host {

constexpr const char* RESIDENT_CHANNEL_VARIABLE = "DRAVIMOL_RESIDENT";

class ResidentChannel {
public:
    // Removes the folders of hosts that are gone, then opens the socket; throws
    // std::runtime_error when it cannot. One object at a time.
    ResidentChannel();
    ~ResidentChannel();  // closes and removes the socket and its folder
    ResidentChannel(const ResidentChannel&) = delete;
    ResidentChannel& operator=(const ResidentChannel&) = delete;

    const std::string& path() const { return path_; }
    int listen_fd() const { return listen_fd_; }
    // Answers one client that is waiting: the signature while the program is resident,
    // nothing after it was removed.
    void answer(const std::string& signature_or_empty);

private:
    std::string folder_;
    std::string path_;
    int listen_fd_ = -1;
    terminal::OnEndingSignal removed_on_end_;
};

// Removes the channel folders (in every folder one may be made in) whose host is gone.
void remove_abandoned_channels();

// The signature the resident copy of the host named in the environment answers;
// nothing when no host is named, it cannot be reached, or it holds no resident copy.
std::optional<std::string> ask_resident_signature();

}  // namespace host
