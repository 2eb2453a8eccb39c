// Where DOS drives live on this host: drive c: is the folder <root>/c, and so on
// up to z:. The one place a DOS path becomes a host path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The drive root: $DRAVIMOL_DRIVES, else $XDG_DATA_HOME/dravimol/drives,
// else ~/.local/share/dravimol/drives.
std::string default_drive_root();

class DriveMap {
public:
    explicit DriveMap(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }

    // The host path that a full DOS path ("c:\dravimol\x.ndx") names. Names resolve
    // without regard to letter case. Nothing when the path names no drive (a, b, or
    // no letter at all), passes through a missing folder, or would leave its drive
    // folder ("..", links pointing out). With may_create the last name may be new.
    std::optional<std::string> to_host(std::string_view dos_path, bool may_create) const;

private:
    std::string root_;
};

}  // namespace pc
