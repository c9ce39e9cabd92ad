// Deleting every object of an array of owned pointers.
#pragma once

#include <vector>

// Deletes every element that is not null (through its virtual destructor),
// then empties the array.
template <typename T>
void DeleteAllObjects(std::vector<T*>& objects)
{
    for (T* object : objects)
        delete object;
    objects.clear();
}
