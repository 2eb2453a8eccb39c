// Where DOS drives live on this host: drive c: is the folder <root>/c, and so on
// up to z:, unless a host folder was mounted as that drive. The one place a DOS
// path becomes a host path, and the one place names are matched without regard to
// letter case.
#pragma once

#include <sys/types.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "pc/folder_listings.h"

namespace pc {

// The drive root: $DRAVIMOL_DRIVES, else $XDG_DATA_HOME/dravimol/drives,
// else ~/.local/share/dravimol/drives; empty when none of the three is set.
std::string default_drive_root();

class DriveMap {
public:
    // Drives are the one-letter folders of root; an empty root has none of its own.
    explicit DriveMap(std::string root = {}) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }

    // Makes the host folder drive letter (c to z), in place of the root's folder of
    // that letter. False, and nothing mounted, for any other letter.
    bool mount(char letter, std::string folder);

    // The host path that a full DOS path ("c:\dravimol\x.ndx") names. Names resolve
    // without regard to letter case. Nothing when the path names no drive (a, b, or
    // no letter at all), passes through a missing folder, would leave its drive
    // folder ("..", links pointing out, a drive folder that is a link out of the
    // root) or matches two names that differ only in letter case. With may_create the last name may be new; a
    // new name is given in lower case.
    // Reads every folder on the path, as it stands now.
    std::optional<std::string> to_host(std::string_view dos_path, bool may_create) const;

    // Opens the file a full DOS path names with open(2) flags, refusing what to_host
    // refuses; -1 when refused or when the file does not open. Names come from the
    // folder listings kept from earlier opens (a name missing there reads its folder
    // again), and are trusted only when the file opened lies inside its drive without
    // having been made or emptied; else the path is resolved again by to_host.
    int open(std::string_view dos_path, int flags, mode_t mode = 0) const;
    // The host path of the file or folder a full DOS path names, found as open finds
    // it; nothing where open would fail.
    std::optional<std::string> existing(std::string_view dos_path) const;

    // The host path of name in folder, resolved as to_host resolves it on a drive
    // that is that folder.
    static std::optional<std::string> in_folder(const std::string& folder, std::string_view name, bool may_create);

    // True when folder holds two or more entries whose names equal name but for
    // letter case: the name is then ambiguous and resolves to nothing.
    static bool has_case_twins(const std::string& folder, std::string_view name);

private:
    enum class Listings { kept, fresh };  // which folder listings names are matched in
    struct Resolution;
    struct RealDrive {
        std::string folder;  // the drive's host folder, as resolved
        std::string real;    // the same without links, when it was last checked
    };

    std::optional<std::string> drive_folder(char letter, Listings listings) const;
    std::optional<Resolution> resolve(std::string_view dos_path, Listings listings) const;
    std::optional<NameMatch> find(const std::string& folder, std::string_view name, Listings listings) const;
    int open_at(std::string_view dos_path, int flags, mode_t mode, std::string& host) const;
    int open_known(const Resolution& resolution, int flags) const;
    const std::string* real_drive(const Resolution& resolution) const;

    std::string root_;
    std::array<std::string, 26> mounted_{};  // by letter from a; empty when not mounted
    mutable FolderListings listings_;
    mutable std::array<RealDrive, 26> real_drives_{};  // by letter from a; empty until checked
};

}  // namespace pc
