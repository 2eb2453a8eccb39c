// The machine itself: vectors, code placement, ports, the event pump.
#include "pc/pc.h"

#include <cstdio>

#include "pc/dos_files.h"
#include "pc/keyboard_ring.h"

namespace pc {

// DosFiles and DosProcess get a reference to this Pc while it is still being built. memory is
// declared before both, so it is already constructed when they are.
Pc::Pc(std::string drive_root)
    : dos_(std::make_unique<DosFiles>(*this, std::move(drive_root))), process_(std::make_unique<DosProcess>(*this)) {
    stdout_sink_ = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
    KeyboardRing(memory).reset();
    // Stores the ring's start and end offsets in the BIOS data words at 0040:0080h and 0040:0082h.
    memory.write_word(BIOS_DATA_SEGMENT * 16u + 0x80, KEYBOARD_RING_START);
    memory.write_word(BIOS_DATA_SEGMENT * 16u + 0x82, KEYBOARD_RING_END);
    set_video_mode(COLOUR_TEXT_MODE);
    install_bios();
    // Clearing last drops whatever the boot steps logged, so the log starts empty for the program.
    context_log_.clear();
}

Pc::~Pc() = default;

FarPtr Pc::get_vector(std::uint8_t number) const {
    // Each vector is four bytes, offset word then segment word; vector 21h sits at 84h.
    std::uint32_t at = number * 4u;
    return {memory.read_word(at + 2), memory.read_word(at)};
}

void Pc::set_vector(std::uint8_t number, FarPtr address) {
    std::uint32_t at = number * 4u;
    memory.write_word(at, address.offset);
    memory.write_word(at + 2, address.segment);
    // The vectors a pop-up takes over for its length: Ctrl-Break, Ctrl-C, critical error.
    if (number == 0x1B || number == 0x23 || number == 0x24) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "vector %02Xh %04X:%04X", number, address.segment, address.offset);
        context_log_.add(entry);
    }
}

void Pc::place_code(FarPtr address, Handler handler) { code_[address.linear()] = std::move(handler); }

void Pc::remove_code(FarPtr address) { code_.erase(address.linear()); }

void Pc::interrupt(std::uint8_t number, Registers& regs) { call_far(get_vector(number), regs); }

void Pc::call_far(FarPtr address, Registers& regs) {
    auto found = code_.find(address.linear());
    // Code is looked up by linear address, so two segment:offset pairs naming the same byte reach
    // the same handler.
    if (found == code_.end()) return;  // no code there: behaves as a bare IRET
    Handler handler = found->second;   // a copy: the handler may replace itself
    handler(*this, regs);
}

std::uint8_t Pc::in(std::uint16_t port) const {
    switch (port) {
        case 0x60: return port60_;
        case 0x61: return port61_;
        // Ports other than 60h and 61h read as FFh; port 60h holds the last scan code an event
        // delivered.
        default: return 0xFF;
    }
}

void Pc::out(std::uint16_t port, std::uint8_t value) {
    switch (port) {
        case 0x20:
            // Only the byte 20h sent to port 20h is counted as an end of interrupt; other values
            // are ignored.
            if (value == 0x20) ++eoi_count_;
            break;
        case 0x61: port61_ = value; break;
        default: break;
    }
}

void Pc::wait_event() {
    // terminate throws, so no event is taken when there is no source.
    if (source_ == nullptr) terminate(255);  // nothing can ever arrive: stop rather than hang
    run_event(source_->next_event(*this));
}

void Pc::run_event(const Event& event) {
    Registers regs;
    if (event.kind == Event::Kind::key) {
        // The scan code is latched before INT 09h runs, so the handler reads it with in(0x60).
        port60_ = event.scan;
        interrupt(0x09, regs);
    } else {
        interrupt(0x08, regs);
    }
}

// INT 10h function 00h: a mode set also clears the page, homes the cursor and gives
// the character generator the ROM font of 16 lines back.
void Pc::set_video_mode(std::uint8_t mode) {
    memory.write_byte(BDA_VIDEO_MODE, mode);
    characters.load_rom_font(VGA_CHARACTER_HEIGHT);
    characters.set_height(VGA_CHARACTER_HEIGHT);
    memory.write_byte(BDA_CHARACTER_HEIGHT, VGA_CHARACTER_HEIGHT);
    memory.write_word(BDA_SCREEN_COLUMNS, SCREEN_COLUMNS);
    auto page = video_page();
    // Each cell is a character byte then an attribute byte: a space on 07h.
    for (std::size_t i = 0; i < page.size(); i += 2) {
        page[i] = 0x20;
        page[i + 1] = 0x07;
    }
    // One word zeroed: cursor row 0, column 0 of page 0.
    memory.write_word(BDA_CURSOR_POSITIONS, 0);
}

std::uint16_t Pc::video_segment() const { return video_mode() == MONO_VIDEO_MODE ? MONO_SEGMENT : COLOUR_SEGMENT; }

std::span<std::uint8_t> Pc::video_page() { return memory.block(video_segment() * 16u, PAGE_BYTES); }

std::span<const std::uint8_t> Pc::video_page() const { return memory.block(video_segment() * 16u, PAGE_BYTES); }

std::uint32_t Pc::timer_ticks() const {
    // The tick count is two words, low word first.
    return memory.read_word(BDA_TIMER_TICKS) | (std::uint32_t{memory.read_word(BDA_TIMER_TICKS + 2)} << 16);
}

DosFiles& Pc::dos() { return *dos_; }

const std::string& Pc::drive_root() const { return dos_->drive_root(); }

void Pc::write_stdout(std::string_view text) {
    // With no sink set, the text is dropped.
    if (stdout_sink_) stdout_sink_(text);
}

void Pc::beep() {
    ++beep_count_;
    if (speaker_sink_) speaker_sink_();
}

void Pc::disable_interrupts() {
    interrupts_enabled_ = false;
    context_log_.add("cli");
}

void Pc::enable_interrupts() {
    interrupts_enabled_ = true;
    context_log_.add("sti");
}

void Pc::terminate(int exit_code) {
    // The program's memory is freed before the throw unwinds to whoever ran it.
    process_->end_program();
    throw ProgramEnded{exit_code};
}

void Pc::keep_resident(int exit_code, std::uint16_t paragraphs) {
    process_->keep_resident(paragraphs);
    // ProgramResident derives from ProgramEnded, so a catch for ProgramEnded also takes it; a
    // catch for ProgramResident has to come first.
    throw ProgramResident{{exit_code}};
}

}  // namespace pc
