// A settings file built in a test: filler bytes with fields placed at their offsets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/settings_file.h"

namespace config_test {

class SettingsImage {
public:
    explicit SettingsImage(std::size_t size = 1400) : bytes_(size, '.') {}

    SettingsImage& put(std::int32_t offset, std::string_view text) {
        if (bytes_.size() < offset + text.size()) bytes_.resize(offset + text.size(), '.');
        bytes_.replace(static_cast<std::size_t>(offset), text.size(), text);
        return *this;
    }

    // The names as list entries, blank-padded to 8, then one blank entry.
    SettingsImage& names(const std::vector<std::string>& list) {
        for (std::size_t n = 0; n <= list.size(); ++n) {
            std::string entry = n < list.size() ? list[n] : "";
            entry.resize(config::NAME_FIELD_WIDTH, ' ');
            put(config::list_entry_offset(static_cast<std::int32_t>(n)), entry);
        }
        return *this;
    }

    SettingsImage& modes(std::string_view dict, std::string_view automatic, std::string_view beep,
                         std::string_view text) {
        return put(config::DICT_MODE_FIELD, dict)
            .put(config::AUTO_MODE_FIELD, automatic)
            .put(config::AUTO_BEEP_FIELD, beep)
            .put(config::TEXT_MODE_FIELD, text);
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace config_test
