// The delivered Russian dictionary answers a look-up of each of its headwords under
// both Russian character sets: the stored set itself (1) and code page 866 (2).
#include <gtest/gtest.h>

#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/word_coding.h"
#include "program/program.h"
#include "support/rig.h"

namespace d = dictionary;

TEST(DeliveredRuseng, FindsEveryHeadwordUnderBothCharacterSets) {
    // Each pass uses a fresh rig, selects ruseng, then loads the substitution table for the chosen
    // set before the dictionary opens.
    for (std::int16_t set : {std::int16_t{1}, std::int16_t{2}}) {
        SCOPED_TRACE(testing::Message() << "character set " << set);
        rig::Rig rig;
        Program& p = rig.program;
        config::select_dictionary(p, "ruseng", config::Selection::setup_step);
        p.config.cyrillic_set = set;
        ASSERT_TRUE(d::load_subst_table(p));
        d::open_dictionary(p);
        std::int32_t count = d::record_count(p);
        ASSERT_GT(count, 1000);
        int missed = 0;
        // Every record except the last is looked up by its own word, read under the current set.
        for (std::int32_t n = 0; n < count - 1; ++n) {
            char word[d::WORD_SIZE];
            char answer[d::WORD_SIZE];
            d::read_word(p, n, word);
            std::int16_t found = 0;
            std::int32_t pos = d::find_word(p, count, word, found);
            d::read_word(p, pos, answer);
            // A look-up may land on an earlier record when headwords compare equal, so an equal
            // word found at pos <= n counts.
            if (found && pos <= n && d::compare_words(word, answer) == 0) continue;
            // Only the first five misses are reported; missed counts them all.
            if (++missed <= 5) ADD_FAILURE() << "record " << n << " \"" << word << "\" found at " << pos;
        }
        EXPECT_EQ(missed, 0);
        d::close_dictionary(p);
    }
}
