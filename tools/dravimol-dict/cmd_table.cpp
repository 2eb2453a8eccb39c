// The table command: turns the readable source of a substitution table into the
// .sbs file the program loads (used to build the template dravimol.sbs).
#include <cstdio>

#include "commands.h"
#include "dictionary_folder.h"
#include "import/import_error.h"
#include "import/subst_builder.h"
#include "import/table_rules.h"

namespace dravimol_dict {

int run_table(const Arguments& arguments) {
    if (arguments.words.size() != 2) return fail("table needs SOURCE and OUTPUT (see --help)");
    try {
        dict_import::TableEntries table = dict_import::read_table_source(arguments.words[0]);
        std::string text = dict_import::table_file_text(table);
        std::FILE* out = std::fopen(arguments.words[1].c_str(), "wb");
        if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0)
            return fail("table: cannot write " + arguments.words[1]);
    } catch (const dict_import::ImportError& e) {
        return fail(std::string("table: ") + e.what());
    }
    return 0;
}

}  // namespace dravimol_dict
