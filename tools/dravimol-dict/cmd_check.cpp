// The check command: verifies a dictionary as the program opens it (record size, end
// record last, sort order, every tail and list reachable and terminated, offsets
// storable, a usable substitution table) and prints every problem. With --repair it
// fixes what it can without losing an entry and checks again.
// Exit code: 0 sound (or all fixed), 1 problems left, 2 wrong arguments, 3 busy.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "dictionary_folder.h"
#include "dictionary_repair.h"
#include "dictionary_session.h"
#include "program/program.h"

namespace dravimol_dict {
namespace {

// What makes the loaded substitution table unusable for coding.
std::vector<std::string> table_problems(const Program& p) {
    std::vector<std::string> problems;
    const auto& table = p.store.subst_table;
    int empty = 0;
    for (int code = 1; code < dictionary::SUBST_ENTRIES; ++code)
        if (table[static_cast<std::size_t>(code)][0] == 0) ++empty;
    if (empty) problems.push_back(".sbs: " + std::to_string(empty) + " of entries 1 to 255 are empty");
    std::size_t unmatched = strnlen(table[dictionary::UNMATCHED_CODE].data(), dictionary::SUBST_SLOT);
    if (unmatched != 1) problems.push_back(".sbs: entry 254 does not hold exactly one character");
    return problems;
}

std::vector<std::string> all_problems(Program& p) {
    std::vector<std::string> problems = table_problems(p);
    std::vector<std::string> files = dictionary::check_dictionary(p);
    problems.insert(problems.end(), files.begin(), files.end());
    return problems;
}

void print_problems(const std::string& name, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::printf("%s: %s\n", name.c_str(), problem.c_str());
}

}  // namespace

int run_check(const Arguments& arguments) {
    std::vector<std::string> names;
    bool repair = false;
    for (const std::string& word : arguments.words) {
        if (word == "--repair") repair = true;
        else names.push_back(word);
    }
    if (names.size() != 1) return fail("check needs NAME [--repair] (see --help)");
    const std::string& name = names[0];
    DictionarySession session(arguments, name);
    if (!session.open(repair ? Access::read_write : Access::read_only)) return fail(session.error());
    Program& p = session.program();
    dictionary::StoreLock lock(p, repair ? dictionary::LockKind::exclusive : dictionary::LockKind::shared);
    if (!lock.held()) return session.busy();

    std::vector<std::string> problems = all_problems(p);
    print_problems(name, problems);
    if (problems.empty()) {
        std::printf("%s: sound, %d words\n", name.c_str(), dictionary::record_count(p) - 1);
        return 0;
    }
    if (!repair) {
        std::printf("%s: %zu problems\n", name.c_str(), problems.size());
        return 1;
    }
    // The order of the words and every rewritten tail rest on the table.
    if (!table_problems(p).empty()) {
        std::printf("%s: the substitution table is not usable: nothing was repaired\n", name.c_str());
        return 1;
    }
    dravimol_dict::RepairReport report = dravimol_dict::repair_dictionary(p);
    if (!report.error.empty()) {
        std::printf("%s: %s\n", name.c_str(), report.error.c_str());
        return 1;
    }
    for (const std::string& fix : report.fixes) std::printf("%s: repaired: %s\n", name.c_str(), fix.c_str());
    std::vector<std::string> left = all_problems(p);
    if (left.empty()) {
        std::printf("%s: every problem repaired, %d words\n", name.c_str(), dictionary::record_count(p) - 1);
        return 0;
    }
    std::printf("%s: %zu problems left after the repair:\n", name.c_str(), left.size());
    print_problems(name, left);
    return 1;
}

}  // namespace dravimol_dict
