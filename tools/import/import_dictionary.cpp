// The import pipeline.
#include "import/import_dictionary.h"

#include "config/dictionary_name.h"
#include "import/dictionary_image.h"
#include "import/import_error.h"
#include "import/output_files.h"
#include "import/subst_builder.h"
#include "import/word_list.h"

namespace dict_import {
namespace {

constexpr const char* EXTENSIONS[] = {".ndx", ".sfx", ".rec", ".sbs"};

// The texts the table is built for, in the stored character set.
std::vector<std::string_view> stored_texts(const EntryCollector& collected, const WordList& list, int cyrillic_set,
                                           std::string& converted) {
    std::vector<std::string_view> texts;
    texts.reserve(list.words.size() + list.translations.size());
    for (const CollectedWord& word : list.words) {
        texts.push_back(collected.view(word.head));
        for (std::uint32_t t = 0; t < word.count; ++t) texts.push_back(collected.view(list.translations[word.first + t]));
    }
    if (cyrillic_set != 2) return texts;
    std::size_t total = 0;
    for (auto t : texts) total += t.size();
    converted.clear();
    converted.reserve(total);
    for (auto t : texts)
        for (char c : t) converted += static_cast<char>(r_set_to_stored(static_cast<unsigned char>(c)));
    std::size_t pos = 0;
    for (auto& t : texts) {
        std::size_t size = t.size();
        t = std::string_view(converted).substr(pos, size);
        pos += size;
    }
    return texts;
}

}  // namespace

ImportReport import_dictionary(const ImportOptions& options) {
    auto progress = [&](std::string_view phase) {
        if (options.progress) options.progress(phase);
    };
    if (!config::valid_dictionary_name(options.name))
        throw ImportError("\"" + options.name + "\" is not a dictionary name (1 to 8 letters or digits)");
    if (!options.replace)
        for (const char* ext : EXTENSIONS)
            if (exists_in_folder(options.folder, options.name + ext))
                throw ImportError("the dictionary " + options.name + " exists already in " + options.folder +
                                  " (use --force to replace it)");

    Charset charset = charset_for_dictionary(options.name);
    int cyrillic_set = cyrillic_set_of(charset);
    EntryCollector collected(charset, options.format == SourceFormat::tsv);
    progress("reading");
    switch (options.format) {
        case SourceFormat::tsv: read_tsv(options.source, collected); break;
        case SourceFormat::dictd: read_dictd(options.source, collected, options.repairs); break;
        case SourceFormat::stardict: read_stardict(options.source, collected); break;
    }
    if (options.reverse) collected.reverse();

    progress("sorting");
    WordList list = sort_and_merge(collected);

    progress("building the substitution table");
    std::string converted;
    TableEntries table = build_table(stored_texts(collected, list, cyrillic_set, converted));

    progress("coding");
    DictionaryImage image = build_image(collected, list, table, cyrillic_set);

    progress("writing");
    FileSetWriter writer(options.folder);
    writer.write(options.name + ".ndx", image.ndx);
    writer.write(options.name + ".sfx", image.sfx);
    writer.write(options.name + ".rec", image.rec);
    writer.write(options.name + ".sbs", image.sbs);
    writer.commit();

    ImportReport report;
    report.counts = collected.counts();
    report.words = list.words.size();
    report.translations = list.translations.size();
    report.merged_entries = list.merged_entries;
    report.repeated = list.repeated;
    report.capped = list.capped;
    report.unknown_characters = collected.converter().unknown_count();
    report.ndx_bytes = image.ndx.size();
    report.sfx_bytes = image.sfx.size();
    report.rec_bytes = image.rec.size();
    report.sbs_bytes = image.sbs.size();
    report.text_bytes = image.text_bytes;
    report.coded_bytes = image.coded_bytes;
    return report;
}

}  // namespace dict_import
