// dravimol: the pop-up dictionary's entry point.
#include <cstdio>
#include <string>

#include "pc/drive_map.h"
#include "pc/pc.h"
#include "program/program.h"
#include "resident/startup.h"

int main() {
    std::string root = pc::default_drive_root();
    if (root.empty()) {
        std::fputs("dravimol: no drive root: set DRAVIMOL_DRIVES, XDG_DATA_HOME or HOME\n", stderr);
        return 1;
    }
    pc::Pc machine(root);
    Program program(machine);
    try {
        resident::start_up(program);
    } catch (const pc::ProgramResident&) {
        // The hooks are in place; the terminal host will run the machine on from here.
        return 0;
    } catch (const pc::ProgramEnded& ended) {
        return ended.exit_code;
    }
}
