// The program: the emulated PC it runs on and the state of every subsystem, one
// struct per owner. The state lives as long as the program; tests build a fresh one.
#pragma once

#include "config/config_state.h"
#include "dictionary/store_state.h"
#include "keyboard/keyboard_state.h"
#include "pc/pc.h"
#include "popup/popup_state.h"
#include "program/machine.h"
#include "resident/resident_state.h"
#include "screen/screen_state.h"

struct Program {
    explicit Program(pc::Pc& machine) : pc(machine) {}

    pc::Pc& pc;
    config::Config config;        // install drive, file set, settings, active dictionary
    screen::Screen screen;        // window attributes, screen save area
    dictionary::Store store;      // substitution table, open files, record buffers
    keyboard::Keyboard keyboard;  // the Russian layout switch
    popup::Popup popup;           // the pop-up window's place
    resident::Resident resident;  // hot-key requests, hooks, the interrupted program's context
};
