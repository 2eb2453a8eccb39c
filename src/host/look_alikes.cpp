// The table of stand-ins: each row a stand-in and the characters it stands in for.
#include "host/look_alikes.h"

#include <string_view>
#include <unordered_map>

namespace host {
namespace {

struct StandIn {
    char32_t stand_in;
    std::u32string_view for_these;
};

// Letters of Latin-1 and Latin Extended-A that code page 437 may lack (those it has
// are found before this table is asked), punctuation, spaces and box drawing.
// clang-format off
constexpr StandIn STAND_INS[] = {
    // stand-in  for these
    {U'A', U"ÀÁÂÃÄÅĀĂĄ"},   {U'a', U"àáâãäåāăą"},
    {U'C', U"ÇĆĈĊČ"},       {U'c', U"çćĉċč"},
    {U'D', U"ĎĐÐ"},         {U'd', U"ďđ"},
    {U'E', U"ÈÉÊËĒĔĖĘĚ"},   {U'e', U"èéêëēĕėęě"},
    {U'G', U"ĜĞĠĢ"},        {U'g', U"ĝğġģ"},
    {U'H', U"ĤĦ"},          {U'h', U"ĥħ"},
    {U'I', U"ÌÍÎÏĨĪĬĮİ"},   {U'i', U"ìíîïĩīĭįı"},
    {U'J', U"Ĵ"},           {U'j', U"ĵ"},
    {U'K', U"Ķ"},           {U'k', U"ķ"},
    {U'L', U"ĹĻĽĿŁ"},       {U'l', U"ĺļľŀł"},
    {U'N', U"ÑŃŅŇ"},        {U'n', U"ñńņňŉ"},
    {U'O', U"ÒÓÔÕÖØŌŎŐ"},   {U'o', U"òóôõöøōŏő"},
    {U'R', U"ŔŖŘ"},         {U'r', U"ŕŗř"},
    {U'S', U"ŚŜŞŠȘ"},       {U's', U"śŝşšș"},
    {U'T', U"ŢŤŦȚ"},        {U't', U"ţťŧț"},
    {U'U', U"ÙÚÛÜŨŪŬŮŰŲ"},  {U'u', U"ùúûüũūŭůűų"},
    {U'W', U"Ŵ"},           {U'w', U"ŵ"},
    {U'Y', U"ÝŸŶ"},         {U'y', U"ýÿŷ"},
    {U'Z', U"ŹŻŽ"},         {U'z', U"źżž"},
    {U'\'', U"‘’‚‛′"},
    {U'"', U"“”„‟″«»"},
    {U'-', U"‐‑‒–—―−"},
    {U'.', U"…"},
    {U' ', U"\u00A0\u2007\u2009\u202F"},
    {U'─', U"━┄┅┈┉╌╍"},
    {U'│', U"┃┆┇┊┋╎╏"},
    {U'┌', U"┏╭"},  {U'┐', U"┓╮"},  {U'└', U"┗╰"},  {U'┘', U"┛╯"},
    {U'├', U"┣"},   {U'┤', U"┫"},   {U'┬', U"┳"},   {U'┴', U"┻"},   {U'┼', U"╋"},
};
// clang-format on

const std::unordered_map<char32_t, char32_t>& stand_ins() {
    static const auto table = [] {
        std::unordered_map<char32_t, char32_t> by_character;
        for (const StandIn& row : STAND_INS)
            for (char32_t ch : row.for_these) by_character.emplace(ch, row.stand_in);
        return by_character;
    }();
    return table;
}

}  // namespace

std::optional<char32_t> look_alike(char32_t ch) {
    auto found = stand_ins().find(ch);
    if (found == stand_ins().end()) return std::nullopt;
    return found->second;
}

}  // namespace host
