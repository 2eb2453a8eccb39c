// The hot-key file dravimol.kys: four fixed-width records read once at start-up.
#pragma once

struct Program;

namespace config {

// Reads the four hot keys, printing the banner line of each as it is read, and sets
// the automatic mode's key; ends the program with exit code 1 when the file is missing.
void read_hot_keys(Program& p);

}  // namespace config
