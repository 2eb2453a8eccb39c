// The test rig: a fresh emulated PC on a temporary drive root, and a fresh Program
// on it. Code under test runs on the machine's own thread and takes its events from
// the script the test writes; the test thread runs only while the machine waits for
// an event, so every run is deterministic.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "pc/events.h"
#include "pc/pc.h"
#include "program/program.h"

namespace rig {

// Thrown on the test thread when code run there waits for an event the script lacks.
struct ScriptExhausted {};

enum class Drive {
    empty,         // the drive root holds an empty c: and nothing else
    distribution,  // c:\dravimol holds the delivered files from build/dist/dravimol
};

class Rig : public pc::EventSource {
public:
    explicit Rig(Drive drive = Drive::distribution);
    ~Rig() override;
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // --- files ------------------------------------------------------------------------
    const std::string& drive_root() const { return root_; }
    // Host path of a path relative to the drive root ("c/dravimol/dravimol.ini").
    std::string host_path(std::string_view relative) const;
    void write_file(std::string_view relative, std::string_view bytes) const;
    std::string read_file(std::string_view relative) const;

    // --- running code ---------------------------------------------------------------
    // Runs code on the machine until it returns or waits for an event the script lacks.
    void start(std::function<void()> code);
    bool finished() const { return finished_; }
    std::optional<int> exit_code() const { return exit_code_; }  // when the code ended the program
    bool went_resident() const { return went_resident_; }        // it ended staying resident

    // --- the script -----------------------------------------------------------------
    void press(std::string_view key_name);   // "Enter", "Alt+F1", "a"
    void type(std::string_view text);        // printable ASCII, one key per character
    void key_event(std::uint8_t scan_code);  // one raw make or break code
    void ticks(int count);
    // Queue events without running them; code run on the test thread takes them.
    void queue(std::string_view key_name);
    void queue_events(const std::vector<pc::Event>& events);

    // --- the screen -----------------------------------------------------------------
    std::string row(int r) const;  // 80 cells as UTF-8
    std::string row_text(int r, int col, int width) const;
    std::uint8_t char_at(int r, int c) const;
    std::uint8_t attr_at(int r, int c) const;
    std::string screen() const;  // all 25 rows, one per line

    const std::string& stdout_text() const { return stdout_; }

    pc::Event next_event(pc::Pc& machine) override;

    pc::Pc pc;
    Program program;

private:
    void run_script(const std::vector<pc::Event>& events);
    void run_machine(std::unique_lock<std::mutex>& lock);
    void run_code(std::function<void()> code);
    void machine_main();

    std::string root_;
    std::string stdout_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<pc::Event> events_;
    std::function<void()> pending_code_;
    bool machine_idle_ = true;
    bool shutting_down_ = false;
    bool finished_ = true;
    std::optional<int> exit_code_;
    bool went_resident_ = false;
    std::exception_ptr failure_;
    std::thread machine_;
};

}  // namespace rig
