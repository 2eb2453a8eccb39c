// Adding a dictionary to the settings file's list through the program's own code.
#include "settings_list.h"

#include "config/install_directory.h"
#include "pc/pc.h"
#include "program/program.h"

namespace dravimol_dict {
namespace {

constexpr const char* SETTINGS_PATH = "c:\\dravimol.ini";  // the folder is drive c:

}  // namespace

std::optional<config::NameAppend> list_dictionary(const std::string& folder, const std::string& name) {
    pc::Pc machine{std::string()};
    machine.dos().mount('c', folder);
    if (!machine.dos().exists(SETTINGS_PATH)) return std::nullopt;
    Program p(machine);
    config::set_slot(p.config.files.ini_path, SETTINGS_PATH);
    config::read_settings(p);
    return config::append_dictionary_name(p, name.c_str());
}

}  // namespace dravimol_dict
