// A copy of dravimol resident in the host this shell runs under, made visible to the
// emulated PC: a memory block holding the signature the copy answered, laid out as a
// resident copy's block, so start-up's own resident check finds it.
#pragma once

#include <string>

struct Program;

namespace host {

// Loads a program block before this copy's own, with signature at the place where a
// copy keeps it, and keeps it resident, as the copy that answered once did.
void place_resident_copy(Program& program, const std::string& signature);

}  // namespace host
