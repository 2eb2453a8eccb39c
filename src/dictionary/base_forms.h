// Base forms of inflected words: a service the platform offers the program (over
// Hunspell), injected through the store; without one the program finds headwords as
// it always has. Words go in and out as UTF-8. Only the program's thread calls it.
#pragma once

#include <string>
#include <vector>

namespace dictionary {

class BaseForms {
public:
    virtual ~BaseForms() = default;

    // The languages asked from now on, by the names of their Hunspell dictionaries
    // ("de_DE"; none for a dictionary without base forms). Returns at once: until they
    // are ready, which may be later, nothing is found.
    virtual void use_languages(const std::vector<std::string>& languages) = 0;
    // The letters the languages write, most used first; empty while none is ready.
    virtual std::u32string letters() = 0;
    // The base forms of word in the order the languages give them; none for a word
    // they do not know, or while none is ready.
    virtual std::vector<std::string> stems(const std::string& word) = 0;
};

}  // namespace dictionary
