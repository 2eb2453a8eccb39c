// The emulated PC: memory, interrupt vectors with the code behind them, ports,
// the event pump, standard output, the speaker and DOS. The only part of the
// system that knows it is not running on a 1991 PC.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "pc/bios_data.h"
#include "pc/character_generator.h"
#include "pc/context_log.h"
#include "pc/dos_files.h"
#include "pc/dos_process.h"
#include "pc/events.h"
#include "pc/memory.h"
#include "pc/registers.h"

namespace pc {

// Thrown by terminate(): the program asked DOS to end it with this exit code.
struct ProgramEnded {
    int exit_code;
};

// Thrown by keep_resident(): the program ended, but its code stays in memory and
// runs on through the vectors it hooked.
struct ProgramResident : ProgramEnded {};

class Pc {
public:
    // Code that lives at a far address: an interrupt handler or a hook.
    using Handler = std::function<void(Pc&, Registers&)>;

    // A machine just booted: colour text mode 3, cursor at the top left, an empty
    // keyboard ring, the BIOS handlers in the vectors, DOS files on drive_root.
    explicit Pc(std::string drive_root);
    ~Pc();
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    Memory memory;
    CharacterGenerator characters;  // the glyphs the display draws text with

    // --- interrupt vectors and the code they point at -------------------------
    FarPtr get_vector(std::uint8_t number) const;          // INT 21h 35h
    void set_vector(std::uint8_t number, FarPtr address);  // INT 21h 25h
    void place_code(FarPtr address, Handler handler);      // code now lives here
    void remove_code(FarPtr address);
    void interrupt(std::uint8_t number, Registers& regs);  // INT n
    void call_far(FarPtr address, Registers& regs);        // PUSHF; CALL FAR (chaining)

    // --- I/O ports: 60h keyboard data, 61h keyboard control, 20h interrupt controller
    std::uint8_t in(std::uint16_t port) const;
    void out(std::uint16_t port, std::uint8_t value);
    int end_of_interrupt_count() const { return eoi_count_; }

    // --- the event pump ------------------------------------------------------------
    void set_event_source(EventSource* source) { source_ = source; }
    // Takes the next event from the source and runs it (INT 09h or INT 08h).
    void wait_event();
    void run_event(const Event& event);

    // --- BIOS data area and display memory ---------------------------------------------
    std::uint8_t video_mode() const { return memory.read_byte(BDA_VIDEO_MODE); }
    void set_video_mode(std::uint8_t mode);
    // B000h in mode 7, B800h otherwise; evaluated at every call.
    std::uint16_t video_segment() const;
    std::span<std::uint8_t> video_page();  // page 0 of the current display memory
    std::span<const std::uint8_t> video_page() const;
    std::uint16_t keyboard_flags() const { return memory.read_word(BDA_KEYBOARD_FLAGS); }
    void set_keyboard_flags(std::uint16_t flags) { memory.write_word(BDA_KEYBOARD_FLAGS, flags); }
    std::uint32_t timer_ticks() const;

    // --- DOS -----------------------------------------------------------------------
    FarPtr indos_address() const { return {DOS_DATA_SEGMENT, INDOS_OFFSET}; }  // INT 21h 34h
    std::uint8_t indos() const { return memory.read_byte(indos_address().linear()); }
    void set_indos(std::uint8_t value) { memory.write_byte(indos_address().linear(), value); }
    DosFiles& dos();
    const std::string& drive_root() const;

    // Standard output (DOS handle 1): goes to the sink, by default the process's stdout.
    void set_stdout_sink(std::function<void(std::string_view)> sink) { stdout_sink_ = std::move(sink); }
    void write_stdout(std::string_view text);

    // The PC speaker: a beep (BEL on the console, or a tone).
    void set_speaker_sink(std::function<void()> sink) { speaker_sink_ = std::move(sink); }
    void beep();
    int beep_count() const { return beep_count_; }

    // The running program, its memory and its context (INT 21h).
    DosProcess& process() { return *process_; }
    const DosProcess& process() const { return *process_; }
    ContextLog& context_log() { return context_log_; }
    const ContextLog& context_log() const { return context_log_; }

    // CLI and STI: the interrupt flag, recorded in the context log.
    void disable_interrupts();
    void enable_interrupts();
    bool interrupts_enabled() const { return interrupts_enabled_; }

    // INT 21h 4Ch: end the program with an exit code, freeing its memory. Never returns.
    [[noreturn]] void terminate(int exit_code);
    // INT 21h 31h: end the program but keep its first paragraphs in memory. Never returns.
    [[noreturn]] void keep_resident(int exit_code, std::uint16_t paragraphs);

private:
    void install_bios();

    std::map<std::uint32_t, Handler> code_;  // by linear address
    std::uint8_t port60_ = 0;
    std::uint8_t port61_ = 0;
    int eoi_count_ = 0;
    EventSource* source_ = nullptr;
    ContextLog context_log_;
    std::unique_ptr<DosFiles> dos_;
    std::unique_ptr<DosProcess> process_;
    bool interrupts_enabled_ = true;
    std::function<void(std::string_view)> stdout_sink_;
    std::function<void()> speaker_sink_;
    int beep_count_ = 0;
};

}  // namespace pc
