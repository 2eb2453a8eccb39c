// The host's loop: ticks on time, keys in order, the shell served and the screen
// drawn whenever the machine waits.
#include "host/host.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include <poll.h>
#include <unistd.h>

#include "dictionary/dictionary_identity.h"
#include "encoding/utf8.h"
#include "host/screen_text.h"
#include "pc/bios_data.h"
#include "pc/code_page_437.h"
#include "pc/dos_console.h"
#include "pc/keyboard_ring.h"
#include "pc/pc.h"
#include "popup/type_pump.h"
#include "program/program.h"
#include "resident/program_image.h"
#include "resident/resident_check.h"

namespace host {
namespace {

constexpr int ESC_WAIT_MS = 50;          // how long a lone ESC waits for the rest of a sequence
constexpr int KEYBOARD_GONE_EXIT = 255;  // the terminal closed before the program went resident
// How long a shell may take to echo a key before a pop-up reads its screen.
constexpr auto ECHO_TIME = std::chrono::milliseconds(30);
constexpr int ECHO_PAUSE_MS = 5;  // a pause this long after the shell wrote ends its echo
constexpr const char* FALLBACK_SHELL = "/bin/sh";
constexpr std::uint16_t SHIFT_KEYS_HELD =
    pc::shift_bits::RIGHT_SHIFT | pc::shift_bits::LEFT_SHIFT | pc::shift_bits::CTRL | pc::shift_bits::ALT;

// Whether the Croatian dictionary is active: the national codes show its letters then.
bool national_letters(Program& program) { return config::config_of(program).language_id == dictionary::LANG_CROENG; }

// The sooner of two poll timeouts (-1: none).
int sooner(int timeout, int ms) { return timeout < 0 || ms < timeout ? ms : timeout; }

}  // namespace

Host::Host(Program& program, int in_fd, int out_fd, terminal::TerminalMode& mode, HostOptions options)
    : program_(program),
      in_fd_(in_fd),
      out_fd_(out_fd),
      mode_(mode),
      options_(std::move(options)),
      codes_(program.pc.characters, [&program] { return national_letters(program); }),
      sync_(codes_) {
    pc::Pc& machine = program_.pc;
    machine.set_event_source(this);
    pc::dos::stdout_to_console(machine);
    draws_ = mode_.is_terminal() && ::isatty(out_fd_);
    if (!draws_) return;
    mode_.keep_mode(terminal::kitty_keys_on(), terminal::kitty_keys_off());
    write_out(terminal::kitty_keys_query());
}

Host::~Host() {
    mode_.drop_mode();
    program_.pc.set_event_source(nullptr);
    program_.pc.set_stdout_sink(nullptr);
}

pc::Event Host::next_event(pc::Pc& machine) {
    for (;;) {
        if (resident::resident_of(program_).popup_request && !frozen()) prepare_popup();
        // A chord of shift keys (the pop-up key's stand-in) is held for one tick: the next.
        if (input_.tick_first()) clock_.bring_next_tick_forward();
        if (clock_.ticks_owed() > 0) {
            clock_.deliver();
            if (input_.tick_first()) input_.take_step();
            take_child_screen();  // the program may read display memory on any event
            return pc::Event::tick();
        }
        if (input_.shell_text_first() && !type_ahead_held()) {
            pass_text_to_child();
            continue;
        }
        if (input_.key_first() && !type_ahead_held()) {
            pass_keys_to_child();  // the BIOS ring holds 15 keystrokes: a long paste must not fill it
            pc::Step step = input_.take_step();
            if (step.stored_keystroke) pc::KeyboardRing(machine.memory).push(*step.stored_keystroke);
            take_child_screen();
            return step.event;
        }
        if (input_ended_ && input_.empty()) keyboard_gone();
        serve();
        wait(ticks_wanted());
    }
}

// Keys typed while the typing pump erases a word or types its replacement wait until
// its last keystroke, as a person expects of text typed for them; keys typed after a
// hot key wait until its request is served at the next tick (the program takes
// every key meanwhile for the hot key's own). Inside a pop-up every key is the
// window's at once.
bool Host::type_ahead_held() const {
    if (!child_ || frozen()) return false;
    return request_waits() || !popup::pump_idle(program_);
}

// A hot key's request (pop-up, setup, removal, accent) waits for its tick.
bool Host::request_waits() const {
    const resident::Resident& r = resident::resident_of(program_);
    return r.popup_request || r.remove_request || r.setup_request || r.accent_request;
}

// A pop-up waits for the next tick. It reads the word at the cursor from display
// memory, so the shell's screen is taken in first, with the echo of the keys it was
// handed a moment ago (the Space that asked for the automatic mode's window is still
// in the BIOS ring here), as a program on a PC echoes a key before the next tick.
void Host::prepare_popup() {
    pass_keys_to_child();
    if (std::chrono::steady_clock::now() - last_key_to_child_ < ECHO_TIME) await_echo();
    else if (child_ && !child_closed_ && !child_->read_output()) child_closed_ = true;
    take_child_screen();
    clock_.bring_next_tick_forward();
}

// Reads the shell's output until it pauses after its first write, or until the keys
// have had ECHO_TIME to be echoed.
void Host::await_echo() {
    if (!child_ || child_closed_) return;
    const auto deadline = last_key_to_child_ + ECHO_TIME;
    bool echoed = false;
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return;
        pollfd fd{child_->output_fd(), POLLIN, 0};
        int wait_ms = echoed ? std::min(static_cast<int>(left), ECHO_PAUSE_MS) : static_cast<int>(left);
        if (::poll(&fd, 1, wait_ms) <= 0) return;
        if (!child_->read_output()) {
            child_closed_ = true;
            return;
        }
        echoed = true;
    }
}

int Host::run_resident(const ChildCommand& shell) {
    ChildCommand command = shell;
    try {
        channel_ = std::make_unique<ResidentChannel>();
        command.env.emplace_back(RESIDENT_CHANNEL_VARIABLE, channel_->path());
    } catch (const std::runtime_error&) {
        // Without the channel a second start cannot find this copy; it still works.
    }
    child_ = start_shell(command, child_size(draws_ ? terminal::terminal_size(out_fd_) : terminal::TerminalSize{}));
    child_->screen().feed(crlf_lines(screen_text(program_.pc) + popup_key_notice()));
    try {
        while (resident()) program_.pc.wait_event();
        return pass_through();
    } catch (const HostEnded& ended) {
        return ended.exit_code;
    }
}

// The shell named, else /bin/sh: a $SHELL that cannot run leaves the user a shell.
std::unique_ptr<ChildTerminal> Host::start_shell(ChildCommand command, terminal::TerminalSize size) {
    try {
        return std::make_unique<ChildTerminal>(command, size);
    } catch (const std::runtime_error&) {
        if (command.argv.empty() || command.argv[0] == FALLBACK_SHELL) throw;
        command.argv = {FALLBACK_SHELL};
        return std::make_unique<ChildTerminal>(command, size);
    }
}

// The shell's terminal has the real one's size, but never less than the PC's 80 x 25
// (a smaller terminal shows a message over it meanwhile); without a terminal, 80 x 25.
terminal::TerminalSize Host::child_size(terminal::TerminalSize terminal_size) {
    if (terminal_size.rows <= 0 || terminal_size.cols <= 0) return {terminal::FRAME_ROWS, terminal::FRAME_COLUMNS};
    return {std::max(terminal_size.rows, terminal::FRAME_ROWS), std::max(terminal_size.cols, terminal::FRAME_COLUMNS)};
}

// Under the banner, on a terminal that cannot report Shift and Ctrl by themselves,
// the key that stands for a pop-up key made of them alone.
std::string Host::popup_key_notice() const {
    if (!draws_) return {};
    std::string point = " " + options_.point_key + " points at any word on the screen to look it up.\n\n";
    if (keyboard_protocol_ || config::config_of(program_).hot_keys.popup_key.scan_code != 0) return point;
    return " This terminal cannot tell Shift and Ctrl alone: the pop-up key is " + options_.popup_fallback_key +
           " here.\n" + point;
}

std::string Host::last_screen() const { return screen_text(program_.pc); }

bool Host::resident() const { return resident::still_resident(program_); }

// A pop-up runs, or the hints are shown: the shell waits, its screen as it was.
bool Host::frozen() const { return resident::resident_of(program_).popup_active != 0 || pointing_; }

// Whether a tick would change anything now: a hot key's request waits for the next
// safe moment, the typing pump has keys to give, a chord is held, or text mode walks
// on to the next word and opens its window, tick by tick. An open window waiting for
// a key needs none: the ticks that came due meanwhile go before its next key.
bool Host::ticks_wanted() const {
    if (request_waits()) return true;
    if (input_.tick_first()) return true;
    // Shift keys held by themselves: the timer matches a pop-up key made of them alone.
    if (child_ && (program_.pc.keyboard_flags() & SHIFT_KEYS_HELD) != 0) return true;
    if (child_ && config::config_of(program_).text_mode != 0) return true;
    return child_ && !popup::pump_idle(program_);
}

// The shell's screen goes into display memory when a frame or the program needs it,
// not for every read of a shell pouring out text.
void Host::serve() {
    pass_keys_to_child();
    copy_handed_out();
    if (!draws_) take_child_screen();
    draw();
}

// Keystrokes the BIOS stored while no pop-up runs are the shell's.
void Host::pass_keys_to_child() {
    if (!child_ || frozen()) return;
    pc::KeyboardRing ring(program_.pc.memory);
    while (!ring.empty()) {
        pc::KeyCode key = ring.pop();
        auto code = static_cast<std::uint8_t>(key & 0xFF);
        child_->send_key(key, code >= 0x20 && code != 0x7F ? codes_.character_of_key(key) : 0);
        last_key_to_child_ = std::chrono::steady_clock::now();
    }
}

// A character no PC key types goes to the shell as it came, after the keystrokes
// before it; inside a pop-up, or before there is a shell, it is the program's.
void Host::pass_text_to_child() {
    if (!child_ || frozen()) return type_text_into_program();
    std::string text = input_.take_shell_text();
    pass_keys_to_child();
    child_->send_bytes(text);
    last_key_to_child_ = std::chrono::steady_clock::now();
}

// A character no code of the display shows is typed into the program as the letter
// the dictionaries hold for it, so that a word typed into the window is found (ø as
// ö, ő as o); one without such a letter is no key the program knows.
void Host::type_text_into_program() {
    const std::string text = input_.take_shell_text();
    std::vector<pc::Step> steps;
    char32_t ch = 0;
    for (std::size_t at = 0; encoding::next_code_point(text, at, ch);) {
        std::uint8_t code = codes_.video_code_for(ch);
        if (code == '?' && ch != U'?') continue;
        auto typed = pc::character_steps(code);
        steps.insert(steps.end(), typed.begin(), typed.end());
    }
    input_.push_front_steps(steps);
}

void Host::take_child_screen() {
    if (!child_ || frozen()) return;
    if (pointed_at_ && pointed_popup_over()) {
        pointed_at_.reset();
        child_changes_seen_ = ~std::uint64_t{0};  // the block goes back to the cursor
    }
    if (child_->screen().changes() == child_changes_seen_) return;
    child_changes_seen_ = child_->screen().changes();
    sync_.to_video(child_->screen().frame(), pointed_at_ ? *pointed_at_ : child_->screen().cursor(), program_.pc);
}

// Draws the picture when the frame's turn has come and anything it is drawn from
// changed; a frame whose turn has not come waits (see wait). The turn is asked first:
// a shell pouring out text calls here for every read.
void Host::draw() {
    if (!draws_) return;
    auto now = std::chrono::steady_clock::now();
    draw_deferred_ = frames_.ms_to_turn(now) > 0;
    if (draw_deferred_) return;
    const pc::Pc& machine = program_.pc;
    terminal::TerminalSize size = terminal::terminal_size(out_fd_);
    if (child_ && size != terminal::TerminalSize{}) child_->resize(child_size(size));
    take_child_screen();
    FrameSources sources = frame_sources(machine, child_ ? child_->screen().changes() : 0, size);
    sources.overlay_changes = overlay_changes_;
    if (sources == drawn_from_) return;
    Picture shown = picture(size);
    std::string bytes = screen_.draw(shown.frame, shown.cursor, size) + look_change();
    drawn_from_ = sources;
    // A terminal that stalled took part of the frame: what it shows is not known.
    if (!write_out(bytes)) redraw_all();
    frames_.drawn(now, !bytes.empty());
}

// What the terminal shows: the shell's screen with the PC's block over it, else the
// PC's screen; once the program is gone the shell's screen as it is.
Host::Picture Host::picture(terminal::TerminalSize size) {
    const pc::Pc& machine = program_.pc;
    if (!child_) return {terminal::frame_from_video(machine), terminal::cursor_from_video(machine)};
    if (passing_through_) return {child_->screen().frame(), child_->screen().cursor()};
    Picture shown{sync_.frame_to_draw(machine), sync_.cursor_to_draw(machine)};
    if (pointing_) draw_hints(shown.frame, *pointing_);
    // The shell's screen was taken before the terminal shrank (a pop-up is open):
    // the part with the pop-up's block stays in sight.
    bool larger = shown.frame.rows > size.rows || shown.frame.cols > size.cols;
    if (larger && terminal::fits_screen(size) && size != terminal::TerminalSize{})
        shown.frame = view_of(shown.frame, size, sync_.origin(), shown.cursor);
    return shown;
}

// The shell's cursor style and title, passed on when they change.
std::string Host::look_change() {
    if (!child_) return {};
    terminal::TerminalLook look = child_->screen().look();
    std::string bytes = terminal::look_change(look_shown_, look);
    look_shown_ = look;
    return bytes;
}

// The terminal's picture is not known any more: the next frame draws it whole.
void Host::redraw_all() {
    screen_.redraw_all();
    look_shown_ = {};
    drawn_from_.reset();
}

void Host::wait(bool for_tick) {
    int timeout = for_tick ? clock_.ms_to_next_tick() : -1;
    if (!pending_.empty()) timeout = sooner(timeout, ESC_WAIT_MS);
    if (draw_deferred_) timeout = sooner(timeout, ms_to_next_frame());
    Ready ready = poll_sources(timeout, !frozen());
    if (ready.timed_out && !pending_.empty()) {
        frames_.input_came();
        return read_terminal_done();
    }
    if (ready.terminal) {
        frames_.input_came();
        read_terminal();
    }
    if (ready.child && !child_->read_output()) child_closed_ = true;
}

// Waits for the terminal, the shell and the host's own signals; answers a resize or
// a return from a stop, the shell's end and the channel itself, and says what else is
// there to read.
Host::Ready Host::poll_sources(int timeout, bool child_output) {
    enum { TERMINAL, REDRAW, CHILD, CHILD_ENDED, CHANNEL, COUNT };
    pollfd fds[COUNT] = {
        {input_ended_ ? -1 : in_fd_, POLLIN, 0},
        {mode_.redraw_fd(), POLLIN, 0},
        {child_ && child_output && !child_closed_ ? child_->output_fd() : -1, POLLIN, 0},
        {child_ended_.fd(), POLLIN, 0},
        {channel_ ? channel_->listen_fd() : -1, POLLIN, 0},
    };
    int count = ::poll(fds, COUNT, timeout);
    if (count < 0) return {};  // a signal: look again
    if (fds[REDRAW].revents & POLLIN && mode_.take_redraw()) redraw_all();
    if (fds[CHILD_ENDED].revents & POLLIN) reap_child();
    if (fds[CHANNEL].revents & POLLIN) channel_->answer(resident() ? resident::RESIDENT_SIGNATURE : "");
    constexpr short READABLE = POLLIN | POLLHUP | POLLERR;
    return {count == 0, (fds[TERMINAL].revents & READABLE) != 0, (fds[CHILD].revents & READABLE) != 0};
}

int Host::ms_to_next_frame() const { return std::max(frames_.ms_to_turn(std::chrono::steady_clock::now()), 1); }

void Host::reap_child() {
    child_ended_.take();
    if (!child_) return;
    if (auto status = child_->reap()) throw HostEnded{*status};
}

[[noreturn]] void Host::keyboard_gone() {
    if (!child_) program_.pc.terminate(KEYBOARD_GONE_EXIT);
    child_->hang_up();
    throw HostEnded{128 + SIGHUP};
}

bool Host::write_out(std::string_view bytes) const { return terminal::write_to_terminal(out_fd_, bytes); }

}  // namespace host
