// Hunspell dictionaries loaded off the pop-up's path and asked for stems. The loader
// thread only builds a request's dictionaries and hands them over under the mutex;
// from then on only the program's thread uses them.
#include "morphology/hunspell_base_forms.h"

#include <algorithm>
#include <utility>

#include <hunspell.hxx>

#include "morphology/hunspell_files.h"

namespace morphology {

struct HunspellBaseForms::Languages {
    std::vector<std::unique_ptr<Hunspell>> spellers;
    std::u32string letters;
};

namespace {

constexpr const char* UTF8_ENCODING = "UTF-8";

std::string folder_list(const std::vector<std::string>& folders) {
    std::string text;
    for (const std::string& folder : folders) text += (text.empty() ? "" : ":") + folder;
    return text.empty() ? "(no folder)" : text;
}

}  // namespace

// The loader thread starts only in background mode, after both const members are set, and it
// captures this; the destructor must join it before any member is destroyed.
HunspellBaseForms::HunspellBaseForms(std::vector<std::string> folders, Loading loading)
    : folders_(std::move(folders)), loading_(loading) {
    if (loading_ == Loading::background) loader_ = std::thread([this] { load_requests(); });
}

// stopping_ is set under the lock so the loader's wait predicate sees it. A load already under way
// still runs to the end before the join returns, because the loader checks stopping_ only while it
// waits.
HunspellBaseForms::~HunspellBaseForms() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (loader_.joinable()) loader_.join();
}

// Repeating the current list does nothing, except when no request was made yet: a first call with
// an empty list still counts. Dropping ready_ here means stems() gives nothing until the new
// request is loaded.
void HunspellBaseForms::use_languages(const std::vector<std::string>& languages) {
    std::shared_ptr<Languages> retired;  // let go of outside the lock
    {
        std::lock_guard lock(mutex_);
        if (languages == wanted_ && wanted_request_ != 0) return;
        wanted_ = languages;
        ++wanted_request_;
        retired = std::move(ready_);
    }
    // The at_once mode loads on the caller's thread with the mutex released, then marks the latest
    // request as loaded, so wait_until_ready returns at once.
    if (loading_ == Loading::at_once) {
        std::shared_ptr<Languages> loaded = load(languages);
        std::lock_guard lock(mutex_);
        ready_ = std::move(loaded);
        loaded_request_ = wanted_request_;
        return;
    }
    changed_.notify_all();
}

void HunspellBaseForms::load_requests() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The loader wakes for a request newer than the last one it finished, or to stop.
        changed_.wait(lock, [this] { return stopping_ || loaded_request_ != wanted_request_; });
        if (stopping_) return;
        // The names and the request number are copied before unlocking, so use_languages can
        // change wanted_ while the load runs.
        const std::vector<std::string> names = wanted_;
        const std::uint64_t request = wanted_request_;
        lock.unlock();
        std::shared_ptr<Languages> loaded = load(names);
        lock.lock();
        // A load that a newer request overtook is thrown away. For example, request 3 is loading
        // when request 4 arrives: 3 is discarded, loaded_request_ becomes 3, and the predicate (3
        // != 4) starts request 4 at once.
        if (request == wanted_request_) ready_ = std::move(loaded);
        loaded_request_ = request;
        // This wakes wait_until_ready.
        changed_.notify_all();
    }
}

// A language that is missing or not in UTF-8 is noted and skipped. The result is never null, even
// when every name fails, and letters are appended in the order of names.
std::shared_ptr<HunspellBaseForms::Languages> HunspellBaseForms::load(const std::vector<std::string>& names) {
    auto languages = std::make_shared<Languages>();
    for (const std::string& name : names) {
        std::optional<HunspellFiles> files = find_dictionary(folders_, name);
        if (!files) {
            note(name, "no Hunspell dictionary " + name + " (" + name + ".aff and " + name + ".dic) in " +
                           folder_list(folders_));
            continue;
        }
        auto speller = std::make_unique<Hunspell>(files->affixes.c_str(), files->words.c_str());
        if (speller->get_dict_encoding() != UTF8_ENCODING) {
            note(name, "the Hunspell dictionary " + files->affixes + " is not in UTF-8");
            continue;
        }
        languages->letters += try_letters(files->affixes);
        languages->spellers.push_back(std::move(speller));
    }
    return languages;
}

// noted_ is never cleared, so each language is reported at most once for the object's whole life.
// The function takes the mutex itself because load runs without it.
void HunspellBaseForms::note(const std::string& name, const std::string& why) {
    std::lock_guard lock(mutex_);
    if (!noted_.insert(name).second) return;
    notes_.push_back(why + ": words of " + name + " are looked up as they are written");
}

// Before any request both counters are 0, so this returns at once. stopping_ lets it return during
// destruction.
void HunspellBaseForms::wait_until_ready() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || loaded_request_ == wanted_request_; });
}

std::vector<std::string> HunspellBaseForms::take_notes() {
    std::lock_guard lock(mutex_);
    return std::exchange(notes_, {});
}

std::u32string HunspellBaseForms::letters() {
    std::lock_guard lock(mutex_);
    return ready_ ? ready_->letters : std::u32string();
}

// Only the shared_ptr is copied under the lock; Hunspell is asked outside it, and the copy keeps
// the dictionaries alive if use_languages drops ready_ meanwhile. Stems are merged in dictionary
// order, with the first of any duplicates kept.
std::vector<std::string> HunspellBaseForms::stems(const std::string& word) {
    std::shared_ptr<Languages> languages;
    {
        std::lock_guard lock(mutex_);
        languages = ready_;
    }
    std::vector<std::string> stems;
    if (!languages) return stems;
    for (const std::unique_ptr<Hunspell>& speller : languages->spellers)
        for (std::string& stem : speller->stem(word))
            if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(std::move(stem));
    return stems;
}

}  // namespace morphology
