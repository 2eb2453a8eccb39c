// The import pipeline.
#include "import/import_dictionary.h"

#include "config/dictionary_name.h"
#include "dictionary/dictionary_identity.h"
#include "import/dictionary_image.h"
#include "import/import_error.h"
#include "import/output_files.h"
#include "import/subst_builder.h"
#include "import/word_list.h"

namespace dict_import {
namespace {

// Any one of these four files already in the folder counts as an existing dictionary.
constexpr const char* EXTENSIONS[] = {".ndx", ".sfx", ".rec", ".sbs"};

// The texts the table is built for: every headword and translation.
std::vector<std::string_view> table_texts(const EntryCollector& collected, const WordList& list) {
    // The views point into the collector's arena, so collected must outlive the texts and the
    // table built from them.
    std::vector<std::string_view> texts;
    texts.reserve(list.words.size() + list.translations.size());
    for (const CollectedWord& word : list.words) {
        texts.push_back(collected.view(word.head));
        for (std::uint32_t t = 0; t < word.count; ++t)
            texts.push_back(collected.view(list.translations[word.first + t]));
    }
    return texts;
}

bool dictionary_exists(const ImportOptions& options) {
    for (const char* ext : EXTENSIONS)
        if (exists_in_folder(options.folder, options.name + ext)) return true;
    return false;
}

void refuse_existing(const ImportOptions& options) {
    // With replace set, this never refuses.
    if (!options.replace && dictionary_exists(options))
        throw ImportError("the dictionary " + options.name + " exists already in " + options.folder +
                          " (use --force to replace it)");
}

// A replacement by nothing would silently empty the dictionary.
void refuse_empty(const ImportOptions& options, const ImportCounts& counts, std::size_t words) {
    // Only a replacement is refused. A new import of nothing goes on and writes an empty
    // dictionary.
    if (words > 0 || !options.replace) return;
    throw ImportError("the source gave no word to import (" + std::to_string(counts.entries) + " entries read, " +
                      std::to_string(counts.skipped_long + counts.skipped_empty + counts.skipped_defective) +
                      " of them skipped); " + options.name + " was left as it was");
}

}  // namespace

ImportReport import_dictionary(const ImportOptions& options) {
    auto progress = [&](std::string_view phase) {
        if (options.progress) options.progress(phase);
    };
    // The name is checked first, before the source is read or anything is written.
    if (!config::valid_dictionary_name(options.name))
        throw ImportError("\"" + options.name + "\" is not a dictionary name (1 to 8 letters or digits)");
    // This early check saves reading a large source for nothing. The decisive check runs again at
    // commit.
    refuse_existing(options);

    // The character set comes from the identity of the name. Empty words and translations are kept
    // only for a tsv source.
    EntryCollector collected(dictionary::identity_of(options.name).charset, options.format == SourceFormat::tsv);
    progress("reading");
    switch (options.format) {
        case SourceFormat::tsv: read_tsv(options.source, collected); break;
        case SourceFormat::dictd: read_dictd(options.source, collected, options.repairs); break;
        case SourceFormat::stardict: read_stardict(options.source, collected); break;
    }
    // Reversing only swaps spans, so it can run before the texts are taken to the stored set.
    if (options.reverse) collected.reverse();
    // From here on every text is in the set the files hold: the words are sorted,
    // the table is built and the texts are coded there.
    collected.to_stored_set();

    progress("sorting");
    // Sorting needs the stored-set bytes, which is why to_stored_set runs before it.
    WordList list = sort_and_merge(collected);
    refuse_empty(options, collected.counts(), list.words.size());
    // Both refusals come before the costly table is built. refuse_beyond_reach needs only the
    // lengths, which the lower bounds depend on.
    refuse_beyond_reach(list);

    progress("building the substitution table");
    // The table is built from every headword and translation after merging, so it sees the same
    // texts that build_image codes.
    TableEntries table = build_table(table_texts(collected, list));

    progress("coding");
    CodedDictionary image = build_image(collected, list, table);

    progress("writing");
    // The files go to temporary files. If anything throws before commit, the writer's destructor
    // removes them and the folder is left as it was.
    FileSetWriter writer(options.folder, options.name);
    writer.write(options.name + ".ndx", image.files.ndx);
    writer.write(options.name + ".sfx", image.files.sfx);
    writer.write(options.name + ".rec", image.files.rec);
    writer.write(options.name + ".sbs", image.sbs);
    // Another import of the name may have finished meanwhile: decide under the lock.
    writer.commit([&] { refuse_existing(options); });

    ImportReport report;
    report.counts = collected.counts();
    report.words = list.words.size();
    report.translations = list.translations.size();
    report.merged_entries = list.merged_entries;
    report.repeated = list.repeated;
    report.capped = list.capped;
    // The unknown characters are counted over every conversion, including texts later skipped or
    // dropped.
    report.unknown_characters = collected.converter().unknown_count();
    report.ndx_bytes = image.files.ndx.size();
    report.sfx_bytes = image.files.sfx.size();
    report.rec_bytes = image.files.rec.size();
    report.sbs_bytes = image.sbs.size();
    report.text_bytes = image.text_bytes;
    report.coded_bytes = image.coded_bytes;
    return report;
}

}  // namespace dict_import
