/*
 * Recovers the names of an enum's values from the compiler's spelling of a template's value list.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

#include <cctype>

namespace throng {

std::vector<EnumEntry> detail::ParseEnumSpelling(std::string_view spelling) {
    // The text ends in "[Values = <(Team)-1, Team::Player, (Team)1, ...>]".
    spelling = spelling.substr(0, spelling.rfind('>'));
    std::vector<EnumEntry> entries;
    int index = 0;
    for (const std::string_view value : Split(spelling, ',')) {
        const std::string_view name = value.substr(value.find_last_of(":)< ") + 1);
        // "(Team)7" is cut down to "7" and "(Team)-1" to "-1", which are no identifiers.
        if (!name.empty() && (std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_'))
            entries.push_back({EnumCandidate(index), std::string(name)});
        // Nameless values count too, because the place in the list tells the value.
        ++index;
    }
    return entries;
}

}  // namespace throng
