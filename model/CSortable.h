// An element of one of the model's small collections (tab stops, styles):
// something with a name that the collection's lookup by name compares.
#pragma once

#include <string>

class CSortable {
public:
    virtual ~CSortable() = default;
    virtual std::string GetName() const = 0;
};
