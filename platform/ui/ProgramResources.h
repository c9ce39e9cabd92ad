// Resources of the program by type and name, as the program's module holds
// them ("MMDESC" screen scripts, "DIBRES" pictures): the bytes that the
// resources/ folder compiles into the program. Names and types are matched
// ignoring case, as resource names are. It does not register resources:
// resources/ does that at start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The resource's bytes; nullopt when the program has none of that type and
// name.
std::optional<std::vector<std::uint8_t>> findProgramResource(std::string_view type, std::string_view name);

} // namespace platform
