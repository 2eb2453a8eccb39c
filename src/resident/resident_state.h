// State of the resident core: the hot keys' requests, the hooks' flags, what DOS told
// start-up, the vectors it took over, and the interrupted program's context while a
// pop-up runs. Flags are off when 0.
#pragma once

#include <array>
#include <cstdint>

#include "pc/memory.h"

struct Program;

namespace resident {

// The pop-ups an activation can run. A pop-up left empty is the program's own; tests
// put recorders in its place.
struct PopupEntries {
    void (*accent_chooser)(Program&) = nullptr;
    void (*setup_screen)(Program&) = nullptr;
    void (*translation_dialog)(Program&) = nullptr;
};

// The context of the program a pop-up interrupted, given back when it ends.
struct SavedContext {
    pc::FarPtr stack;
    pc::FarPtr old_critical;    // vector 24h
    pc::FarPtr old_ctrl_break;  // vector 1Bh
    pc::FarPtr old_ctrl_c;      // vector 23h
    std::uint8_t break_state = 0;
    pc::FarPtr dta;
    std::uint16_t psp = 0;
};

struct Resident {
    // Requests of the hot keys and the state of the hooks.
    std::uint16_t popup_request = 0;   // a pop-up is wanted at the next safe moment
    std::uint16_t popup_active = 0;    // a pop-up is running
    std::uint16_t remove_request = 0;  // the next activation removes the program
    std::uint8_t setup_request = 0;    // the next activation opens the setup screen
    std::uint8_t accent_request = 0;   // the next activation runs the accent chooser
    std::uint16_t disk_busy = 0;       // BIOS disk calls in progress
    // The hooks may start pop-ups: set once going resident has finished.
    std::uint8_t hooks_ready = 0;

    // What DOS told start-up.
    std::uint16_t own_psp = 0;
    pc::FarPtr indos_flag;
    std::uint16_t first_mcb = 0;
    pc::FarPtr own_dta;
    std::uint8_t dos_major_version = 0;
    std::array<std::uint16_t, 2> dos2_psp_slots{};  // DOS 2.x: words of the DOS data segment
    std::uint8_t dos2_psp_slot_count = 0;           // that hold the current PSP

    // Taken over when the program went resident.
    pc::FarPtr old_timer;
    pc::FarPtr old_idle;
    pc::FarPtr old_keyboard;
    pc::FarPtr old_disk;
    pc::FarPtr resident_stack;
    std::uint16_t resident_paragraphs = 0;

    SavedContext saved;
    PopupEntries popups;
};

// The resident core's part of the program's state.
Resident& resident_of(Program& p);
const Resident& resident_of(const Program& p);

}  // namespace resident
