// The base-form service over Hunspell: the dictionaries of the languages asked for
// are loaded on a thread of their own (or at once, for a command that waits anyway),
// so that a pop-up never waits for them; until they are ready no word has base forms.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/base_forms.h"

namespace morphology {

enum class Loading {
    background,  // on the service's own thread; use_languages returns at once
    at_once,     // in use_languages itself
};

class HunspellBaseForms final : public dictionary::BaseForms {
public:
    HunspellBaseForms(std::vector<std::string> folders, Loading loading);
    ~HunspellBaseForms() override;
    HunspellBaseForms(const HunspellBaseForms&) = delete;
    HunspellBaseForms& operator=(const HunspellBaseForms&) = delete;

    void use_languages(const std::vector<std::string>& languages) override;
    std::u32string letters() override;
    std::vector<std::string> stems(const std::string& word) override;

    // Waits until the languages asked for last are loaded, or found missing.
    void wait_until_ready();
    // What could not be loaded, a line for each language, each said once; taken out.
    std::vector<std::string> take_notes();

    struct Languages;  // the loaded dictionaries of one request

private:
    void load_requests();
    std::shared_ptr<Languages> load(const std::vector<std::string>& names);
    void note(const std::string& name, const std::string& why);

    const std::vector<std::string> folders_;
    const Loading loading_;

    std::mutex mutex_;  // guards everything below
    std::condition_variable changed_;
    std::vector<std::string> wanted_;
    std::uint64_t wanted_request_ = 0;  // counts the requests
    std::uint64_t loaded_request_ = 0;  // the last request the loader finished
    std::shared_ptr<Languages> ready_;  // the languages of wanted_request_, once loaded
    std::vector<std::string> notes_;
    std::set<std::string> noted_;  // languages said missing already
    bool stopping_ = false;
    std::thread loader_;
};

}  // namespace morphology
