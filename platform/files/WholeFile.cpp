// Reading a whole file (see WholeFile.h).
#include "platform/files/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool readWholeFile(const std::filesystem::path& file, std::string& text) {
  text.clear();
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
    return false;
  char buffer[8192];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0) {
      const int error = errno;
      ::close(descriptor);
      if (count == 0)
        return true;
      text.clear();
      errno = error;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

} // namespace platform
