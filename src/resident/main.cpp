// dravimol: the pop-up dictionary's entry point.
#include "pc/drive_map.h"
#include "pc/pc.h"
#include "program/program.h"
#include "resident/startup.h"

int main() {
    pc::Pc machine(pc::default_drive_root());
    Program program(machine);
    try {
        resident::start_up(program);
    } catch (const pc::ProgramEnded& ended) {
        return ended.exit_code;
    }
    return 0;
}
