// The terminal side of disknote: poll, decode, draw.
#include "disknote/terminal_front.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

#include "pc/key_names.h"
#include "pc/pc.h"
#include "terminal/terminal_input.h"

namespace disknote {
namespace {

constexpr char PROGRAM_NAME[] = "disknote";
constexpr int ESC_WAIT_MS = 50;  // how long a lone ESC waits for the rest of a sequence

}  // namespace

TerminalFront::TerminalFront(int in_fd, int out_fd, terminal::TerminalMode& mode)
    : in_fd_(in_fd), out_fd_(out_fd), mode_(mode), screen_(PROGRAM_NAME) {}

pc::Event TerminalFront::next_event(pc::Pc& machine) {
    while (events_.empty()) {
        if (input_ended_) machine.terminate(0);
        show(machine);
        wait_for_input();
    }
    pc::Event event = events_.front();
    events_.pop_front();
    return event;
}

void TerminalFront::show(const pc::Pc& machine) {
    std::string frame = screen_.draw(terminal::frame_from_video(machine), terminal::cursor_from_video(machine),
                                     terminal::terminal_size(out_fd_));
    // A terminal that stalled took part of the frame: the next one is drawn whole.
    if (!write_out(frame)) screen_.redraw_all();
}

void TerminalFront::wait_for_input() {
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {mode_.redraw_fd(), POLLIN, 0}};
    int ready = ::poll(fds, mode_.redraw_fd() >= 0 ? 2 : 1, pending_.empty() ? -1 : ESC_WAIT_MS);
    if (ready == 0) return decode(false);  // the lone ESC stays alone
    if (ready < 0) return;                 // a signal: look again
    if (fds[1].revents & POLLIN && mode_.take_redraw()) screen_.redraw_all();
    if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) return;
    char bytes[256];
    ssize_t n = ::read(in_fd_, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        input_ended_ = true;
        return decode(false);
    }
    pending_.append(bytes, static_cast<std::size_t>(n));
    decode(true);
}

void TerminalFront::decode(bool more_may_come) {
    while (auto key = terminal::decode_terminal_key(pending_, more_may_come)) {
        pending_.erase(0, key->length);
        if (key->kind != terminal::TerminalKey::Kind::key) continue;  // the viewer reads whole keys only
        if (auto press = pc::parse_key_name(key->key_name))
            for (const pc::Event& event : pc::press_events(*press)) events_.push_back(event);
    }
}

bool TerminalFront::write_out(const std::string& bytes) const { return terminal::write_to_terminal(out_fd_, bytes); }

}  // namespace disknote
