// The terminal host: dravimol in a real terminal. Until the program goes resident the
// host shows the emulated screen and gives it the terminal's keys; from then on it runs
// the user's shell in a pseudo-terminal, keeps the emulated display memory in step with
// the shell's screen, and lets every key pass the PC's keyboard interrupt first, so
// the program's hooks see it and its pop-ups open over whatever runs in the shell.
#pragma once

#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/child_terminal.h"
#include "host/code_map.h"
#include "host/frame_pacer.h"
#include "host/frame_sources.h"
#include "host/host_clock.h"
#include "host/input_queue.h"
#include "host/point_hints.h"
#include "host/resident_channel.h"
#include "host/screen_sync.h"
#include "pc/events.h"
#include "pc/key_names.h"
#include "pc/key_steps.h"
#include "terminal/signal_pipe.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_look.h"
#include "terminal/terminal_mode.h"
#include "terminal/terminal_screen.h"

struct Program;

namespace host {

// The shell ended: the host ends with its exit status.
struct HostEnded {
    int exit_code;
};

struct HostOptions {
    // The key that stands for the pop-up key on a terminal that cannot report the
    // shift keys by themselves.
    std::string popup_fallback_key = "F12";
    // The key that shows hints over every word on the screen, to look one up.
    std::string point_key = "Shift+F12";
};

class Host : public pc::EventSource {
public:
    Host(Program& program, int in_fd, int out_fd, terminal::TerminalMode& mode, HostOptions options);
    ~Host() override;

    // The next event for the machine: a tick when one is due, else the next of the
    // terminal's keys; the screen is drawn and the shell served while it waits.
    pc::Event next_event(pc::Pc& machine) override;

    // The program went resident: the shell takes the terminal, started under the
    // program's banner. Runs until the shell ends and returns its exit status; after
    // the program removed itself the shell runs on without it.
    int run_resident(const ChildCommand& shell);

    // The text on the emulated screen, for the terminal's own screen once the host
    // has given it back: what a program that ended without going resident said last.
    std::string last_screen() const;

private:
    struct Picture {
        terminal::Frame frame;
        terminal::Cursor cursor;
    };
    static std::unique_ptr<ChildTerminal> start_shell(ChildCommand command, terminal::TerminalSize size);
    static terminal::TerminalSize child_size(terminal::TerminalSize terminal_size);
    std::string popup_key_notice() const;
    bool resident() const;
    bool frozen() const;
    bool ticks_wanted() const;
    void serve();
    void prepare_popup();
    void await_echo();
    void pass_keys_to_child();
    void pass_text_to_child();
    void type_text_into_program();
    bool type_ahead_held() const;
    bool request_waits() const;
    void take_child_screen();
    void draw();
    Picture picture(terminal::TerminalSize size);
    std::string look_change();
    void redraw_all();
    void hand_screen_to_child();
    int ms_to_next_frame() const;
    void wait(bool for_tick);
    struct Ready {
        bool timed_out = false;
        bool terminal = false;  // the terminal has bytes (or hung up)
        bool child = false;     // the shell wrote something (or hung up)
    };
    Ready poll_sources(int timeout, bool child_output);
    void read_terminal();
    void read_terminal_done();
    void decode(bool more_may_come);
    void queue_key(const terminal::TerminalKey& key);
    pc::KeyPress popup_key_press() const;
    void start_pointing();
    void point_key_typed(const terminal::TerminalKey& key);
    void open_pointed(const ScreenWord& word);
    bool pointed_popup_over() const;
    void copy_handed_out();
    void reap_child();
    [[noreturn]] void keyboard_gone();
    int pass_through();
    void pass_terminal_bytes();
    bool write_out(std::string_view bytes) const;  // false: the terminal did not take it all

    Program& program_;
    int in_fd_;
    int out_fd_;
    terminal::TerminalMode& mode_;
    HostOptions options_;
    terminal::TerminalScreen screen_;
    CodeMap codes_;
    ScreenSync sync_;
    HostClock clock_;
    terminal::SignalPipe child_ended_{SIGCHLD, SA_NOCLDSTOP};
    std::unique_ptr<ChildTerminal> child_;
    std::unique_ptr<ResidentChannel> channel_;
    std::uint64_t child_changes_seen_ = ~std::uint64_t{0};
    std::string pending_;  // bytes of an incomplete key
    InputQueue input_;     // the terminal's keys and text, in the order they came
    bool input_ended_ = false;
    bool child_closed_ = false;       // the shell's side of its terminal was closed
    bool draws_ = false;              // the output is a terminal the picture is drawn on
    bool draw_deferred_ = false;      // a frame waits for its turn
    bool keyboard_protocol_ = false;  // the terminal reports keys by the kitty protocol
    bool passing_through_ = false;    // the program is gone: the shell's screen is drawn as it is
    std::chrono::steady_clock::time_point last_key_to_child_{};

    FramePacer frames_;
    std::optional<FrameSources> drawn_from_;      // what the terminal's picture shows; none: not known
    std::optional<PointHints> pointing_;          // the hints shown over the screen
    std::optional<terminal::Cursor> pointed_at_;  // the pointed word, where the PC's cursor stands for its pop-up
    std::uint32_t overlay_changes_ = 0;           // counts every change of the hints shown
    terminal::TerminalLook look_shown_;           // the cursor style and title the terminal has from the shell
};

}  // namespace host
