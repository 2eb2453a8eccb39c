// One import from start to end: read the source, convert, split, sort and merge,
// build the substitution table, code, and write NAME.ndx/.sfx/.rec/.sbs into the
// folder all at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "import/entry_collector.h"
#include "import/sources.h"

namespace dict_import {

enum class SourceFormat { dictd, stardict, tsv };

struct ImportOptions {
    SourceFormat format = SourceFormat::tsv;
    std::string source;  // .index, .ifo or .tsv file
    std::string name;    // dictionary name: 1 to 8 letters or digits
    std::string folder;  // host folder that receives the files
    bool reverse = false;
    bool replace = false;  // replace an existing dictionary of that name
    SourceRepairs repairs;
    std::function<void(std::string_view phase)> progress;
};

struct ImportReport {
    ImportCounts counts;
    std::size_t words = 0;
    std::size_t translations = 0;
    std::size_t merged_entries = 0;
    std::size_t repeated = 0;
    std::size_t capped = 0;
    std::size_t unknown_characters = 0;
    std::size_t ndx_bytes = 0, sfx_bytes = 0, rec_bytes = 0, sbs_bytes = 0;
    std::size_t text_bytes = 0, coded_bytes = 0;
    double ratio() const {
        return text_bytes ? static_cast<double>(coded_bytes) / static_cast<double>(text_bytes) : 0.0;
    }
};

ImportReport import_dictionary(const ImportOptions& options);

}  // namespace dict_import
