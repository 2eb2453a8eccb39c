// dravimol: the pop-up dictionary in a terminal. Starts as on DOS (introduction screen,
// banner, the dictionary), then stays resident over the user's shell.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include <unistd.h>

#include "config/install_directory.h"
#include "host/first_start.h"
#include "host/host.h"
#include "host/resident_channel.h"
#include "host/resident_shadow.h"
#include "morphology/hunspell_base_forms.h"
#include "morphology/hunspell_files.h"
#include "pc/drive_map.h"
#include "pc/key_names.h"
#include "pc/pc.h"
#include "program/program.h"
#include "resident/startup.h"

namespace {

constexpr char USAGE[] =
    "Usage: dravimol [--popup-key KEY] [--point-key KEY] [--no-base-forms]\n"
    "                [--no-install]\n"
    "       dravimol --version\n"
    "\n"
    "Starts the pop-up dictionary over your shell in this terminal. After the\n"
    "introduction screen (any key goes on) your shell runs as usual; exit it to leave.\n"
    "\n"
    "  Left Shift + Ctrl   the pop-up window: translates the word at the cursor\n"
    "  Ctrl + F9           the setup screen      Ctrl + F8   the accent chooser\n"
    "  Ctrl + F10          takes dravimol out of memory; the shell runs on\n"
    "  Shift + F12         labels every word on the screen: type a label to look the\n"
    "                      word up; its translation is copied to the clipboard\n"
    "\n"
    "  --popup-key KEY     the key that opens the pop-up window on a terminal that\n"
    "                      cannot report Shift and Ctrl by themselves (default F12;\n"
    "                      also DRAVIMOL_POPUP_KEY). Names as \"F11\", \"Alt+d\".\n"
    "  --point-key KEY     another key for the word labels (also DRAVIMOL_POINT_KEY)\n"
    "  --no-base-forms     find only the word itself, not the headword an inflected\n"
    "                      word is a form of (also DRAVIMOL_BASE_FORMS=0)\n"
    "  --no-install        on a first start, end rather than install the files\n"
    "\n"
    "The dictionaries live in c:\\dravimol under $DRAVIMOL_DRIVES, else\n"
    "$XDG_DATA_HOME/dravimol/drives, else ~/.local/share/dravimol/drives, drive c: being\n"
    "the folder c there. The first start puts the delivered files there. See dravimol(1).\n";

// Said after the program's own message when no drive holds the settings file.
constexpr char INSTALL_HINT[] =
    "dravimol: no drive under %s holds \\dravimol\\dravimol.ini; 'dravimol-dict install' puts the delivered "
    "files there%s\n";
constexpr char NO_INSTALL_HINT[] = ", as dravimol does without --no-install";

struct Options {
    host::HostOptions host;
    bool base_forms = true;  // the headwords of inflected words, from Hunspell
    bool install = true;     // a first start installs the delivered files
};

// What is left to say once the terminal is the user's own again.
struct Ending {
    int exit_code = 0;
    std::string last_screen;  // what the program said last, when it ended without going resident
    bool install_hint = false;
};

// Nothing when the command line is wrong (said on stderr) or only help was asked.
bool read_options(int argc, char** argv, Options& options, int& exit_code) {
    if (const char* key = std::getenv("DRAVIMOL_POPUP_KEY"); key && *key) options.host.popup_fallback_key = key;
    if (const char* key = std::getenv("DRAVIMOL_POINT_KEY"); key && *key) options.host.point_key = key;
    if (const char* on = std::getenv("DRAVIMOL_BASE_FORMS"); on && std::strcmp(on, "0") == 0)
        options.base_forms = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            exit_code = 0;
            return false;
        }
        if (arg == "--version") {
            std::puts("dravimol " DRAVIMOL_VERSION);
            exit_code = 0;
            return false;
        }
        if (arg == "--no-base-forms") {
            options.base_forms = false;
            continue;
        }
        if (arg == "--no-install") {
            options.install = false;
            continue;
        }
        if (arg == "--popup-key" && i + 1 < argc) {
            options.host.popup_fallback_key = argv[++i];
            continue;
        }
        if (arg == "--point-key" && i + 1 < argc) {
            options.host.point_key = argv[++i];
            continue;
        }
        std::fprintf(stderr, "dravimol: unknown argument '%s'\n%s", arg.c_str(), USAGE);
        exit_code = 2;
        return false;
    }
    for (const std::string& key : {options.host.popup_fallback_key, options.host.point_key}) {
        if (pc::parse_key_name(key)) continue;
        std::fprintf(stderr, "dravimol: '%s' is no key name\n", key.c_str());
        exit_code = 2;
        return false;
    }
    return true;
}

// Runs start-up on the terminal; then, resident, the shell under the host.
Ending run(pc::Pc& machine, const Options& options, dictionary::BaseForms* base_forms) {
    terminal::TerminalMode mode(STDIN_FILENO, STDOUT_FILENO);
    Program program(machine);
    program.store.base_forms.service = base_forms;
    host::Host terminal_host(program, STDIN_FILENO, STDOUT_FILENO, mode, options.host);
    if (auto signature = host::ask_resident_signature()) host::place_resident_copy(program, *signature);
    try {
        resident::start_up(program);
    } catch (const pc::ProgramResident&) {
        return {terminal_host.run_resident(host::user_shell()), {}, false};
    } catch (const pc::ProgramEnded& ended) {
        return {ended.exit_code, terminal_host.last_screen(), config::install_drive_missing(program)};
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int exit_code = 0;
    if (!read_options(argc, argv, options, exit_code)) return exit_code;
    std::string root = pc::default_drive_root();
    if (root.empty()) {
        std::fputs("dravimol: no drive root: set DRAVIMOL_DRIVES, XDG_DATA_HOME or HOME\n", stderr);
        return 1;
    }
    if (options.install) host::install_on_first_start(root);
    pc::Pc machine(root);
    // Hunspell's dictionaries load on a thread of their own while the program starts.
    std::unique_ptr<morphology::HunspellBaseForms> base_forms;
    if (options.base_forms)
        base_forms =
            std::make_unique<morphology::HunspellBaseForms>(morphology::search_path(), morphology::Loading::background);
    Ending ending;
    try {
        ending = run(machine, options, base_forms.get());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dravimol: %s\n", e.what());
        return 1;
    }
    // The terminal is the user's own again: what the program said last stays on it.
    std::fputs(ending.last_screen.c_str(), stdout);
    if (ending.install_hint) {
        std::fflush(stdout);
        std::fprintf(stderr, INSTALL_HINT, root.c_str(), options.install ? "" : NO_INSTALL_HINT);
    }
    if (base_forms)
        for (const std::string& note : base_forms->take_notes()) std::fprintf(stderr, "dravimol: %s\n", note.c_str());
    return ending.exit_code;
}
