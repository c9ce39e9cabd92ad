// The archive forms of the plain collections that stored objects embed
// without a class tag: an array of texts (a COUNT, then each TEXT) and
// arrays of words, double words and bytes (a COUNT, then the raw values).
// Loading never reserves memory from a count alone: a count larger than
// the data left ends in the archive's endOfFile exception.
#pragma once

#include "platform/archive/Archive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

void serializeStringArray(Archive& archive, std::vector<std::string>& texts);
void serializeWordArray(Archive& archive, std::vector<std::uint16_t>& words);
void serializeDwordArray(Archive& archive, std::vector<std::uint32_t>& words);
void serializeByteArray(Archive& archive, std::vector<std::uint8_t>& bytes);

} // namespace platform
