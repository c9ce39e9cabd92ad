// Writing all of a text to a descriptor (see DescriptorWrite.h).
#include "platform/files/DescriptorWrite.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool writeAll(int descriptor, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace platform
