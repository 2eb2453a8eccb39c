// The test rig's machine thread, script and screen reading.
#include "support/rig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pc/code_page_437.h"
#include "pc/key_names.h"

namespace fs = std::filesystem;

namespace rig {
namespace {

// Thrown by next_event on the machine thread once the rig is being destroyed. machine_main catches
// it quietly, so the thread leaves its wait_event loop and can be joined without any failure
// recorded.
struct Shutdown {};

// mkdtemp fills the trailing XXXXXX of the pattern in place, which is why it is given
// pattern.data(). The root always holds a c directory. For the distribution drive it also holds
// c/dravimol, copied recursively from DRAVIMOL_DIST_DIR when that exists and left empty otherwise.
std::string make_drive_root(Drive drive) {
    std::string pattern = (fs::temp_directory_path() / "dravimol-rig-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary drive root");
    fs::create_directories(fs::path(pattern) / "c");
    if (drive == Drive::distribution) {
        fs::path dist = fs::path(DRAVIMOL_DIST_DIR) / "dravimol";
        fs::create_directories(fs::path(pattern) / "c" / "dravimol");
        if (fs::exists(dist)) fs::copy(dist, fs::path(pattern) / "c" / "dravimol", fs::copy_options::recursive);
    }
    return pattern;
}

}  // namespace

// pc is built before program because members initialise in declaration order and program takes pc.
// Registering the rig as event source routes every wait of the machine to next_event, and
// everything written to standard output collects in stdout_.
Rig::Rig(Drive drive) : pc(make_drive_root(drive)), program(pc) {
    root_ = pc.drive_root();
    pc.set_event_source(this);
    pc.set_stdout_sink([this](std::string_view text) { stdout_ += text; });
}

Rig::~Rig() {
    {
        std::lock_guard lock(mutex_);
        // The flag is set under the lock, so the machine's next_event sees it after the notify and
        // throws Shutdown, letting join return. The drive root is removed only after that, through
        // the error_code overload so a failure to remove never throws from the destructor.
        shutting_down_ = true;
    }
    changed_.notify_all();
    if (machine_.joinable()) machine_.join();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

// A plain slash join, so relative paths use forward slashes as in "c/dravimol/dravimol.ini".
std::string Rig::host_path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

void Rig::write_file(std::string_view relative, std::string_view bytes) const {
    fs::path path = host_path(relative);
    fs::create_directories(path.parent_path());
    // Missing parent directories are made first. The file is truncated and written in binary mode,
    // so its bytes end up exactly as given, with no newline translation.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Rig::read_file(std::string_view relative) const {
    std::ifstream in(host_path(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The machine thread: idles like a CPU at the DOS prompt, taking events through the
// pump so that hooks keep running; code handed over by start() runs from the pump.
void Rig::machine_main() {
    // pc.wait_event calls back into next_event, which hands out events or runs pending code, so
    // this loop ends only by an exception. Any exception other than Shutdown is kept in failure_,
    // and machine_idle_ is set so the test thread waiting in run_machine wakes and rethrows it.
    try {
        while (true) pc.wait_event();
    } catch (const Shutdown&) {
    } catch (...) {
        std::lock_guard lock(mutex_);
        failure_ = std::current_exception();
        machine_idle_ = true;
        changed_.notify_all();
    }
}

// Runs code handed over by start(); a program that ends leaves its exit code.
void Rig::run_code(std::function<void()> code) {
    // ProgramEnded and ProgramResident each carry the program's exit code, and only
    // ProgramResident marks went_resident_. Code that simply returns leaves exit_code_ empty. Any
    // other exception passes up through next_event to machine_main, leaving finished_ false.
    try {
        code();
    } catch (const pc::ProgramResident& resident) {
        std::lock_guard lock(mutex_);
        exit_code_ = resident.exit_code;
        went_resident_ = true;
    } catch (const pc::ProgramEnded& ended) {
        std::lock_guard lock(mutex_);
        exit_code_ = ended.exit_code;
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
}

// Starts the machine thread or wakes it, and waits until it idles again. The thread
// is started under the lock, so its first next_event knows it runs on the machine.
void Rig::run_machine(std::unique_lock<std::mutex>& lock) {
    // machine_idle_ is cleared before starting or waking the thread, so the wait below cannot
    // return on the idle state left by the previous run. The failure is cleared before it is
    // rethrown, so it is reported once.
    machine_idle_ = false;
    if (!machine_.joinable()) machine_ = std::thread([this] { machine_main(); });
    else changed_.notify_all();
    changed_.wait(lock, [this] { return machine_idle_; });
    if (failure_) {
        auto failure = failure_;
        failure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

void Rig::start(std::function<void()> code) {
    std::unique_lock lock(mutex_);
    pending_code_ = std::move(code);
    finished_ = false;
    exit_code_.reset();
    went_resident_ = false;
    run_machine(lock);
}

pc::Event Rig::next_event(pc::Pc&) {
    std::unique_lock lock(mutex_);
    // Any thread but the machine's lands here, including the test thread before the machine thread
    // exists. It never blocks: it takes only events already queued and throws ScriptExhausted when
    // none are left.
    if (std::this_thread::get_id() != machine_.get_id()) {
        if (events_.empty()) throw ScriptExhausted{};
        pc::Event e = events_.front();
        events_.pop_front();
        return e;
    }
    // Checked in this order each time: shutdown, then queued events, then pending code, then
    // idling, so queued events are handed out before code passed to start runs.
    while (true) {
        if (shutting_down_) throw Shutdown{};
        if (!events_.empty()) {
            pc::Event e = events_.front();
            events_.pop_front();
            return e;
        }
        if (pending_code_) {
            // Code to run from the idle loop: it runs as if between two events.
            auto code = std::move(pending_code_);
            pending_code_ = nullptr;
            // The code runs unlocked because it calls back into next_event for its own events; the
            // lock is retaken before the loop checks the state again.
            lock.unlock();
            run_code(std::move(code));
            lock.lock();
            continue;
        }
        // Idling wakes the test thread waiting in run_machine. This thread resumes on shutdown,
        // new events or new code, or when run_machine clears machine_idle_ and notifies.
        machine_idle_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return shutting_down_ || !events_.empty() || pending_code_ || !machine_idle_; });
        machine_idle_ = false;
    }
}

void Rig::run_script(const std::vector<pc::Event>& events) {
    std::unique_lock lock(mutex_);
    // Appended after anything already queued, then run until the machine has taken it all and
    // idles.
    events_.insert(events_.end(), events.begin(), events.end());
    run_machine(lock);
}

void Rig::press(std::string_view key_name) {
    auto key = pc::parse_key_name(key_name);
    if (!key) throw std::invalid_argument("unknown key name: " + std::string(key_name));
    run_script(pc::press_events(*key));
}

// The whole event list is built before anything runs, so a character with no key throws before any
// key of the text has been delivered.
void Rig::type(std::string_view text) {
    std::vector<pc::Event> events;
    for (char c : text) {
        auto key = pc::key_for_char(c);
        if (!key) throw std::invalid_argument(std::string("no key types: ") + c);
        auto more = pc::press_events(*key);
        events.insert(events.end(), more.begin(), more.end());
    }
    run_script(events);
}

void Rig::key_event(std::uint8_t scan_code) { run_script({pc::Event::key(scan_code)}); }

void Rig::ticks(int count) { run_script(std::vector<pc::Event>(static_cast<std::size_t>(count), pc::Event::tick())); }

// Unlike press, the machine is not woken. The events wait for the next run, or for code run on the
// test thread to take them through next_event.
void Rig::queue(std::string_view key_name) {
    auto key = pc::parse_key_name(key_name);
    if (!key) throw std::invalid_argument("unknown key name: " + std::string(key_name));
    queue_events(pc::press_events(*key));
}

void Rig::queue_events(const std::vector<pc::Event>& events) {
    std::lock_guard lock(mutex_);
    events_.insert(events_.end(), events.begin(), events.end());
}

// The video page holds two bytes per cell, character then attribute, row by row. With 80 columns,
// cell (1, 2) is at (1*80+2)*2 = 164, and its attribute at 165.
std::uint8_t Rig::char_at(int r, int c) const {
    return pc.video_page()[static_cast<std::size_t>(r * pc::SCREEN_COLUMNS + c) * 2];
}

std::uint8_t Rig::attr_at(int r, int c) const {
    return pc.video_page()[static_cast<std::size_t>(r * pc::SCREEN_COLUMNS + c) * 2 + 1];
}

// Stops at the right edge, so a width reaching past it yields fewer cells. The code page 437 bytes
// are converted to UTF-8, so the string's byte length can exceed its cell count.
std::string Rig::row_text(int r, int col, int width) const {
    std::string bytes;
    for (int c = col; c < col + width && c < pc::SCREEN_COLUMNS; ++c) bytes += static_cast<char>(char_at(r, c));
    return pc::cp437_to_utf8(bytes);
}

std::string Rig::row(int r) const { return row_text(r, 0, pc::SCREEN_COLUMNS); }

std::string Rig::screen() const {
    std::string s;
    // Every row, the last included, ends with a newline.
    for (int r = 0; r < pc::SCREEN_ROWS; ++r) s += row(r) + "\n";
    return s;
}

}  // namespace rig
