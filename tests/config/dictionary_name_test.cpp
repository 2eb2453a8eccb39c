// The one rule for a dictionary's name.
#include <gtest/gtest.h>

#include "config/dictionary_name.h"

// One to eight ASCII letters of either case or digits. Empty, nine characters, punctuation,
// blanks, path signs and non-ASCII bytes are all refused.
TEST(DictionaryName, OneToEightLettersOrDigits) {
    for (const char* name : {"engspa", "ENGSPA", "a", "x1", "12345678", "MyDict42"})
        EXPECT_TRUE(config::valid_dictionary_name(name)) << name;
    for (const char* name : {"", "123456789", "my-dict", "my_dict", "my dict", "bad/name", "a.b", "..", "d\xc3\xa9"})
        EXPECT_FALSE(config::valid_dictionary_name(name)) << name;
}
