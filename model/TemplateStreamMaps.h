// The index maps that a template root keeps while its streams are read or
// written, and the way the objects being archived reach them: through the
// archive's root pointer, which the stream routines set to the template
// root. An archive without a root (a stray object read on its own) has no
// maps, and every number then names nothing.
#pragma once

#include "model/CFragmentClaims.h"
#include "model/CNodeIndexMap.h"

#include "platform/archive/Archive.h"

#include <memory>

struct CTemplateStreamMaps {
    std::unique_ptr<CNodeIndexMap> charStyles;
    std::unique_ptr<CNodeIndexMap> paraStyles;
    std::unique_ptr<CNodeIndexMap> strings;
    std::unique_ptr<CNodeIndexMap> bodyNodes;
    std::unique_ptr<CNodeIndexMap> fields;
    // While the fields are read: the body's fragments still free for a
    // control field's range (made with the first range).
    std::unique_ptr<CFragmentClaims> claims;
};

// The maps of the archive's template root, or nullptr.
CTemplateStreamMaps* StreamMapsOf(platform::Archive& ar);

// The number of a node in a storing map (0 when the map or the node is
// missing), and the node for a number in a loading map (nullptr likewise).
inline std::uint16_t NumberIn(const std::unique_ptr<CNodeIndexMap>& map, const CTleaf* node)
{
    return map ? map->NumberOf(node) : 0;
}
inline CTleaf* NodeIn(const std::unique_ptr<CNodeIndexMap>& map, std::uint16_t number)
{
    return map ? map->NodeAt(number) : nullptr;
}
