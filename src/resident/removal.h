// Taking the resident program out of memory, when nothing has hooked its vectors since.
#pragma once

struct Program;

namespace resident {

// Removes the program when the four hooked vectors still hold its own hooks; beeps
// and changes nothing otherwise.
void check_removable(Program& p);

// Says so at the cursor, gives the vectors back, clears the signature and frees the
// program's memory; also closes the dictionary and gives the display its ROM font.
void remove_resident(Program& p);

}  // namespace resident
