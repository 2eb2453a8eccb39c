// The names in host folders, each folder read once and kept, so that a DOS name is
// matched without regard to letter case without listing its folder on every open.
// A kept listing is out of date once another program changes the folder: callers
// trust a name found here only when the file then opens, and read the folder again
// when a name is not there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pc {

// The letter in lower case (ASCII letters only: DOS had one case).
char fold_case(char c);

// The entries of a folder whose names equal one name but for letter case.
struct NameMatch {
    int count = 0;     // two or more make the name ambiguous (case twins)
    std::string name;  // the one entry, when there is exactly one
};

class FolderListings {
public:
    // From the kept listing of folder. The folder is read when none is kept, and read
    // again once when the kept one lacks the name. Nothing when it cannot be read.
    std::optional<NameMatch> find(const std::string& folder, std::string_view name);
    // After reading folder again.
    std::optional<NameMatch> find_fresh(const std::string& folder, std::string_view name);

private:
    using Listing = std::unordered_map<std::string, NameMatch>;  // by name in lower case
    static std::optional<Listing> read_folder(const std::string& folder);
    static NameMatch match(const Listing& listing, std::string_view name);

    std::unordered_map<std::string, Listing> kept_;  // by host folder
};

}  // namespace pc
