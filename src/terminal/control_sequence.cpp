// The byte classes of ECMA-48 control sequences.
#include "terminal/control_sequence.h"

namespace terminal {
namespace {

constexpr std::size_t INTRODUCER_LENGTH = 2;  // ESC [
// Numbers saturate at this value instead of wrapping, so an overlong digit run reads as the
// largest number.
constexpr std::uint32_t NUMBER_LIMIT = 0x7FFFFFFF;

bool is_parameter_byte(char c) { return c >= 0x30 && c <= 0x3F; }
bool is_intermediate_byte(char c) { return c >= 0x20 && c <= 0x2F; }
bool is_final_byte(char c) { return c >= 0x40 && c <= 0x7E; }
bool is_private_marker(char c) { return c == '<' || c == '=' || c == '>' || c == '?'; }

// Parameters are split at ';' and parts at ':'; bytes other than digits and separators are
// skipped. For example, "1;2:3" gives {{1},{2,3}}, "1;;2" gives {{1},{},{2}} and ":5" gives
// {{0,5}}.
std::vector<std::vector<std::uint32_t>> split_parameters(std::string_view text) {
    std::vector<std::vector<std::uint32_t>> parameters(1);
    bool in_part = false;
    for (char c : text) {
        if (c == ';') {
            parameters.emplace_back();
            in_part = false;
        } else if (c == ':') {
            // A ':' that opens a parameter first gives its empty leading part a 0.
            if (!in_part) parameters.back().push_back(0);
            parameters.back().push_back(0);
            in_part = true;
        } else if (c >= '0' && c <= '9') {
            if (!in_part) parameters.back().push_back(0);
            in_part = true;
            std::uint32_t& n = parameters.back().back();
            // (NUMBER_LIMIT - 9) / 10 is 214748363, the largest n for which n * 10 + 9 still fits;
            // anything above it clamps.
            n = n > (NUMBER_LIMIT - 9) / 10 ? NUMBER_LIMIT : n * 10 + static_cast<std::uint32_t>(c - '0');
        }
    }
    // No parameter bytes at all means no parameters, whereas ";" gives two empty ones.
    if (text.empty()) parameters.clear();
    return parameters;
}

}  // namespace

std::uint32_t ControlSequence::at(std::size_t index, std::size_t part, std::uint32_t otherwise) const {
    if (index >= parameters.size() || part >= parameters[index].size()) return otherwise;
    std::uint32_t value = parameters[index][part];
    // Only parts after the first read a stored 0 as absent; a first part of 0 comes back as 0.
    return value == 0 && part > 0 ? otherwise : value;
}

ControlSequence read_control_sequence(std::string_view bytes) {
    ControlSequence seq;
    std::size_t at = INTRODUCER_LENGTH;
    // A marker counts only directly after ESC [; later marker bytes fall in the parameter range
    // and are skipped by split_parameters.
    if (at < bytes.size() && is_private_marker(bytes[at])) seq.marker = bytes[at++];
    std::size_t parameters_start = at;
    while (at < bytes.size() && is_parameter_byte(bytes[at])) ++at;
    std::size_t parameters_end = at;
    while (at < bytes.size() && is_intermediate_byte(bytes[at])) ++at;
    seq.intermediates = at > parameters_end;
    // The bytes ran out before the final byte, so the status stays incomplete with length 0.
    if (at == bytes.size()) return seq;
    seq.length = at + 1;
    if (!is_final_byte(bytes[at])) {
        seq.status = ControlSequence::Status::malformed;
        // The length stops before the stray byte, so that byte is read afresh after the dropped
        // ones.
        seq.length = at;
        return seq;
    }
    seq.status = ControlSequence::Status::complete;
    seq.final = bytes[at];
    seq.parameters = split_parameters(bytes.substr(parameters_start, parameters_end - parameters_start));
    return seq;
}

}  // namespace terminal
