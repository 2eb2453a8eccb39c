// The import command: builds a dictionary from a dictd, StarDict or tsv source and
// prints what it did. A dictionary imported into the install folder (no --dir) is
// added to the dictionary list of its dravimol.ini.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "commands.h"
#include "dictionary/base_form_languages.h"
#include "dictionary_folder.h"
#include "import/import_dictionary.h"
#include "import/import_error.h"
#include "import/number_text.h"
#include "settings_list.h"

namespace dravimol_dict {
namespace {

// The upper bound parse_number accepts for --headwords-cut-at.
constexpr std::uint32_t HEADWORD_CUT_LIMIT = 10000;  // far beyond any headword a source cuts

// Puts a comma before each group of three digits counted from the right. For 1234567 the string
// has size 7, so commas go before i=1 (6%3==0) and i=4 (3%3==0), giving "1,234,567". i=0 never
// gets one.
std::string thousands(std::size_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The layout is fixed. The characters line appears only when some characters had to be stored as
// "?".
void print_report(const dict_import::ImportOptions& options, const dict_import::ImportReport& r) {
    const auto& c = r.counts;
    std::printf("Imported %s from %s into %s\n", options.name.c_str(), options.source.c_str(), options.folder.c_str());
    std::printf("  entries read   %s\n", thousands(c.entries).c_str());
    std::printf(
        "  skipped        %s headwords longer than 76 characters, %s empty or without translation, "
        "%s with a source defect\n",
        thousands(c.skipped_long).c_str(), thousands(c.skipped_empty).c_str(), thousands(c.skipped_defective).c_str());
    std::printf("  words          %s (%s entries merged into a word of the same headword)\n",
                thousands(r.words).c_str(), thousands(r.merged_entries).c_str());
    std::printf(
        "  translations   %s (%s pieces of long translations, %s repeated ones dropped, %s beyond 50 "
        "a word dropped, %s over-long words dropped)\n",
        thousands(r.translations).c_str(), thousands(c.split_pieces).c_str(), thousands(r.repeated).c_str(),
        thousands(r.capped).c_str(), thousands(c.dropped_words).c_str());
    if (r.unknown_characters)
        std::printf("  characters     %s not in the code page and without transliteration, stored as \"?\"\n",
                    thousands(r.unknown_characters).c_str());
    // The file names use the dictionary name as their stem.
    std::printf("  files          %s.ndx %s, .sfx %s, .rec %s, .sbs %s bytes\n", options.name.c_str(),
                thousands(r.ndx_bytes).c_str(), thousands(r.sfx_bytes).c_str(), thousands(r.rec_bytes).c_str(),
                thousands(r.sbs_bytes).c_str());
    std::printf("  coding         %s characters in %s bytes: ratio %.3f\n", thousands(r.text_bytes).c_str(),
                thousands(r.coded_bytes).c_str(), r.ratio());
}

// A dictionary imported into the install folder joins the settings file's list.
void add_to_settings_list(const std::string& folder, const std::string& name) {
    // Nothing is printed when list_dictionary gives no result. A full list is reported on stderr,
    // but the import still exits 0.
    auto listed = list_dictionary(folder, name);
    if (!listed) return;
    switch (*listed) {
        case config::NameAppend::added:
            std::printf("  settings       added to the dictionary list of dravimol.ini\n");
            break;
        case config::NameAppend::listed:
            std::printf("  settings       in the dictionary list of dravimol.ini already\n");
            break;
        case config::NameAppend::full:
            std::fprintf(stderr, "dravimol-dict: the dictionary list of dravimol.ini is full; %s is not in it\n",
                         name.c_str());
            break;
    }
}

// The side file naming the Hunspell dictionaries of the headwords' language.
void write_languages(const std::string& folder, const std::string& name, const std::string& languages) {
    // The side file is folder/NAME plus LANGUAGES_EXTENSION. An existing one is replaced, because
    // ofstream truncates, and it holds the languages on one line.
    std::filesystem::path path = std::filesystem::path(folder) / (name + dictionary::LANGUAGES_EXTENSION);
    std::ofstream(path) << languages << "\n";
    std::printf("  base forms     from Hunspell's %s (%s)\n", languages.c_str(), path.filename().c_str());
}

}  // namespace

// Every argument error returns 1 through fail before anything is written. A busy lock returns
// EXIT_BUSY.
int run_import(const Arguments& arguments) {
    dict_import::ImportOptions options;
    std::string languages;  // --hunspell: the headwords' language for base forms
    bool have_format = false;
    const auto& w = arguments.words;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Takes the next word as the option's value and advances i past it. A missing value throws
        // ImportError, which the catch below turns into "import: --name needs a value" and the
        // like.
        auto value = [&](const char* option) -> std::string {
            if (i + 1 >= w.size()) throw dict_import::ImportError(std::string(option) + " needs a value");
            return w[++i];
        };
        try {
            // --from takes two words: the format, then the source.
            if (w[i] == "--from") {
                std::string format = value("--from");
                // An unknown format is rejected before its source word is read.
                if (format == "dictd") options.format = dict_import::SourceFormat::dictd;
                else if (format == "stardict") options.format = dict_import::SourceFormat::stardict;
                else if (format == "tsv") options.format = dict_import::SourceFormat::tsv;
                else return fail("--from takes dictd, stardict or tsv, not \"" + format + "\"");
                options.source = value("--from FORMAT");
                have_format = true;
            } else if (w[i] == "--name") {
                options.name = value("--name");
            } else if (w[i] == "--reverse") {
                options.reverse = true;
            } else if (w[i] == "--hunspell") {
                languages = value("--hunspell");
            } else if (w[i] == "--force") {
                options.replace = true;
            } else if (w[i] == "--drop-cut-phrases") {
                options.repairs.drop_cut_phrases = true;
            } else if (w[i] == "--headwords-cut-at") {
                std::string text = value("--headwords-cut-at");
                // The text must parse as a number no greater than HEADWORD_CUT_LIMIT; otherwise
                // the command fails.
                auto cut = dict_import::parse_number(text, HEADWORD_CUT_LIMIT);
                if (!cut) return fail("--headwords-cut-at takes a number of characters, not \"" + text + "\"");
                options.repairs.headwords_cut_at = *cut;
            } else {
                return fail("import: unknown argument \"" + w[i] + "\" (see --help)");
            }
        } catch (const std::exception& e) {
            return fail(std::string("import: ") + e.what());
        }
    }
    // This is checked after the loop, so options may come in any order. A repeated option keeps
    // its last value.
    if (!have_format || options.name.empty())
        return fail("import needs --from FORMAT SOURCE and --name NAME (see --help)");
    // FolderUse::write makes missing folders and honours --dir.
    auto folder = dictionary_folder(arguments, FolderUse::write);
    if (!folder) return fail("cannot find or make the dictionary folder");
    options.folder = *folder;
    // Progress is shown only when stderr is a terminal. Each phase overwrites one line: \r returns
    // to column 0 and \033[K clears it. The lambda captures options by reference, which outlives
    // the import call.
    bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal)
        options.progress = [&](std::string_view phase) {
            std::fprintf(stderr, "\r\033[K%s: %.*s...", options.name.c_str(), static_cast<int>(phase.size()),
                         phase.data());
            std::fflush(stderr);
        };
    try {
        dict_import::ImportReport report = dict_import::import_dictionary(options);
        // The progress line is cleared before the report goes to stdout, so the two do not mix on
        // a terminal.
        if (terminal) std::fprintf(stderr, "\r\033[K");
        print_report(options, report);
        // The languages file is written only after the import succeeded.
        if (!languages.empty()) write_languages(options.folder, options.name, languages);
        // Only a dictionary in the install folder, with no --dir, joins dravimol.ini's list.
        if (!arguments.dir) add_to_settings_list(options.folder, options.name);
    } catch (const dict_import::LockBusy& e) {
        if (terminal) std::fprintf(stderr, "\r\033[K");
        std::fprintf(stderr, "dravimol-dict: import: %s: %s; nothing was written\n", options.name.c_str(), e.what());
        return EXIT_BUSY;
    } catch (const dict_import::ImportError& e) {
        if (terminal) std::fprintf(stderr, "\r\033[K");
        return fail(std::string("import: ") + e.what() + "; no dictionary was written");
    }
    return 0;
}

}  // namespace dravimol_dict
