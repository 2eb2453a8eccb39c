// dravimol-dict: makes, installs and inspects dravimol's dictionaries. The first
// argument names a command of the table below; --dir DIR (anywhere) works on a
// folder of the host instead of \dravimol on the drive root; --no-install leaves a
// drive root without the delivered files as it is.
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "pc/installation.h"

namespace dravimol_dict {
namespace {

// name, usage, summary, details, run
constexpr Command COMMANDS[] = {
    {"import", "--from dictd|stardict|tsv SOURCE --name NAME [--reverse] [--force] [--hunspell LANGS] [repairs]",
     "build NAME.ndx/.sfx/.rec/.sbs from a UTF-8 source",
     "    SOURCE is a dictd .index (its .dict.dz or .dict beside it), a StarDict .ifo\n"
     "    (.idx and .dict[.dz] beside it) or a tsv file of lines\n"
     "        headword TAB translation [TAB translation ...]\n"
     "    in which \\t stands for a tab, \\n for a line feed and \\\\ for a backslash;\n"
     "    each tsv field is one translation (export prints this form).\n"
     "    NAME is 1 to 8 letters or digits. Imported into the install folder (without\n"
     "    --dir), the dictionary is added to the dictionary list of dravimol.ini.\n"
     "    --reverse      make every translation a headword of the other language\n"
     "    --force        replace a dictionary of that name\n"
     "    --hunspell LANGS  the Hunspell dictionaries of the headwords' language\n"
     "                   (\"de_DE\", \"pt_PT,pt_BR\"), written to NAME.hun: the pop-up and\n"
     "                   lookup then find the headword of an inflected word\n"
     "    --drop-cut-phrases   drop dictd entries whose pronunciation shows that the\n"
     "                   source cut a phrase to its first word\n"
     "    --headwords-cut-at N  the source cut headwords at N characters: mark them\n"
     "                   with \"...\"\n"
     "    Text is converted to code page 437 (croeng: the Croatian 7-bit variant;\n"
     "    ruseng: code page 866, stored in the program's Cyrillic set); characters\n"
     "    the code page lacks are transliterated (in headwords one for one, as a\n"
     "    screen shows them). Translations longer than 76\n"
     "    characters lose their bracketed notes or are cut at spaces; headwords\n"
     "    longer than 76 characters are skipped.",
     run_import},
    {"install", "[--force] [--from DIR]", "copy the delivered files into \\dravimol of the drive root",
     "    Never replaces your settings (dravimol.ini), hot keys (dravimol.kys) or an\n"
     "    existing dictionary unless --force; other delivered files are updated.\n"
     "    DIR defaults to ../share/dravimol from this program's folder (installed),\n"
     "    or dist/dravimol beside it (a build folder).",
     run_install},
    {"table", "SOURCE OUTPUT", "turn a readable substitution table into a .sbs file",
     "    SOURCE holds lines \"NNN TAB text\" for entries 1 to 255 (UTF-8, \\xHH a byte).", run_table},
    {"lookup", "NAME WORD [--exact]", "print the translations of WORD, one a line, as the program finds them",
     "    A WORD that is no headword but a form of one (Hunspell's base forms: huset\n"
     "    of hus) prints \"huset \u2192 hus\" first, then the headword's translations.\n"
     "    Exit code 1 when WORD is no headword (with --exact or DRAVIMOL_BASE_FORMS=0,\n"
     "    whatever its base forms): the nearest headwords are printed instead.",
     run_lookup},
    {"export", "NAME", "print the whole dictionary as tsv text (import --from tsv reads it back)", "", run_export},
    {"check", "NAME [--repair]", "verify NAME's files; --repair fixes what it can without losing an entry",
     "    Exit code 0 when sound (or every problem repaired), 1 when problems are left.", run_check},
    {"freedict", "[--pairs | add PAIR [--name NAME] [--force]]", "list Debian's FreeDict pairs, or add one",
     "    Lists the FreeDict pairs Debian has (packages dict-freedict-PAIR, as apt-cache\n"
     "    knows them, and the installed ones) with the dictionary name each is added\n"
     "    under; --pairs prints the pairs alone. add PAIR imports an installed pair\n"
     "    (spa-eng as spaeng, or as --name NAME), as import does; it names the package\n"
     "    to install when the pair is missing.",
     run_freedict},
};

// Prints the general usage text, then each COMMANDS entry in table order: its name and usage on
// one line and its summary indented on the next.
void print_help() {
    std::cout << "Usage: dravimol-dict COMMAND [ARGUMENTS] [--dir DIR] [--no-install]\n"
                 "       dravimol-dict --version\n\n"
                 "Makes and installs dravimol's dictionaries. They live in \\dravimol of the\n"
                 "installed drive of the drive root ($DRAVIMOL_DRIVES, else\n"
                 "$XDG_DATA_HOME/dravimol/drives, else ~/.local/share/dravimol/drives; drive c:\n"
                 "is the folder c there), or in DIR with --dir DIR. Used first on a drive root\n"
                 "that holds no dravimol.ini, a command that needs the dictionaries installs the\n"
                 "delivered files there (as 'install' does), unless --no-install.\n\n"
                 "A command that finds the dictionary locked by another program for longer than\n"
                 "a moment names that program and exits with code 3 having done nothing: run it\n"
                 "again when the other program has finished.\n\nCommands:\n";
    for (const Command& command : COMMANDS) {
        std::cout << "  " << command.name << " " << command.usage << "\n      " << command.summary << "\n";
        // Testing the first character skips an empty details string, as the export entry has;
        // non-empty details already carry their own indentation and inner line breaks, so only a
        // closing line feed is added.
        if (*command.details) std::cout << command.details << "\n";
    }
}

}  // namespace
}  // namespace dravimol_dict

// Reads argv in one pass: --help, -h, --version, --no-install and --dir are taken wherever they
// appear, the first other word must name a command, and every later word goes to the command in
// order. Exit code 2 means a usage error; otherwise the command's own return value is the exit
// code.
int main(int argc, char** argv) {
    using namespace dravimol_dict;
    Arguments arguments;
    // The executable path comes from pc::running_program first; argv[0] is used only when that
    // comes back empty.
    arguments.executable = pc::running_program();
    if (arguments.executable.empty()) arguments.executable = argv[0];
    const Command* command = nullptr;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        // Parsing goes on after a help flag, so an unknown command later on the line still ends
        // with exit code 2 rather than the help text.
        if (word == "--help" || word == "-h") {
            help = true;
        } else if (word == "--version") {
            // Acted on as soon as it is reached, so "import --version" prints the version and
            // exits 0 without running import.
            std::cout << "dravimol-dict " DRAVIMOL_VERSION "\n";
            return 0;
        } else if (word == "--no-install") {
            arguments.no_install = true;
        } else if (word == "--dir") {
            // --dir as the last word is an error; otherwise the next word is taken as the folder
            // even if it looks like an option, so "--dir --force" sets the folder to "--force".
            if (i + 1 >= argc) {
                std::cerr << "dravimol-dict: --dir needs a folder\n";
                return 2;
            }
            arguments.dir = argv[++i];
        } else if (!command) {
            for (const Command& c : COMMANDS)
                if (word == c.name) command = &c;
            if (!command) {
                std::cerr << "dravimol-dict: unknown command \"" << word << "\" (see --help)\n";
                return 2;
            }
        } else {
            // The command's own options (--force, --from, --exact and so on) arrive here unparsed,
            // but the options that main takes never reach the command.
            arguments.words.push_back(word);
        }
    }
    // With a command and --help, the general help is printed and the exit code is 0; with no
    // command and no --help, the same text is printed and the exit code is 2.
    if (help || !command) {
        print_help();
        return command || help ? 0 : 2;
    }
    // The command receives the executable, the folder, the no-install flag and its own words, and
    // its return value becomes the exit code.
    return command->run(arguments);
}
