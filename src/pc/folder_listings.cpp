// Kept listings of host folders for case-insensitive name matching.
#include "pc/folder_listings.h"

#include <dirent.h>

namespace pc {
namespace {

std::string folded(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = fold_case(c);
    return key;
}

}  // namespace

char fold_case(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Every entry of folder but "." and "..", grouped by name in lower case; nothing
// when the folder cannot be read.
std::optional<FolderListings::Listing> FolderListings::read_folder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    Listing listing;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        NameMatch& match = listing[folded(name)];
        ++match.count;
        match.name = name;
    }
    ::closedir(dir);
    return listing;
}

NameMatch FolderListings::match(const Listing& listing, std::string_view name) {
    auto it = listing.find(folded(name));
    return it == listing.end() ? NameMatch{} : it->second;
}

std::optional<NameMatch> FolderListings::find(const std::string& folder, std::string_view name) {
    auto kept = kept_.find(folder);
    if (kept == kept_.end()) return find_fresh(folder, name);
    NameMatch found = match(kept->second, name);
    if (found.count == 0) return find_fresh(folder, name);  // made since it was read?
    return found;
}

std::optional<NameMatch> FolderListings::find_fresh(const std::string& folder, std::string_view name) {
    auto listing = read_folder(folder);
    if (!listing) {
        kept_.erase(folder);
        return std::nullopt;
    }
    return match(kept_.insert_or_assign(folder, std::move(*listing)).first->second, name);
}

}  // namespace pc
