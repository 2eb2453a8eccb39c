// The emulated PC the program runs on, reached from the program without the state of
// every subsystem.
#pragma once

#include "pc/pc.h"

struct Program;

pc::Pc& machine_of(Program& p);
const pc::Pc& machine_of(const Program& p);
