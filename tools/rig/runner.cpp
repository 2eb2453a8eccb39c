// The rig's run: the machine's standard output on its screen, the script as its event
// source, start-up, then the editor until the script ends.
#include "rig/runner.h"

#include <string>

#include "pc/dos_console.h"
#include "rig/editor_screen.h"
#include "rig/screen_report.h"
#include "rig/script_source.h"

namespace script_rig {
namespace {

// Ends a run: the machine is left without the script it was fed from.
struct Detach {
    pc::Pc& machine;
    ~Detach() { machine.set_event_source(nullptr); }
};

}  // namespace

int run_rig(Program& program, const ProgramSide& side, std::istream& script, std::ostream& out, std::ostream& err) {
    pc::Pc& machine = program.pc;
    Editor editor;
    ScriptSource source(script, out, program, editor, side);
    machine.set_event_source(&source);
    pc::dos::stdout_to_console(machine);
    Detach detach{machine};
    try {
        side.load(program);
        run_editor(machine, editor);
    } catch (const ScriptEnded&) {
        return EXIT_DONE;
    } catch (const ScriptError& e) {
        out.flush();
        err << "dravimol-rig: line " << e.line << ": " << e.message << "\n";
        return e.exit_code;
    } catch (const pc::ProgramEnded& ended) {
        out.flush();
        err << "dravimol-rig: the program ended with exit code " << ended.exit_code << "; its screen:\n"
            << screen_report(machine);
        return EXIT_FAILED;
    }
}

}  // namespace script_rig
