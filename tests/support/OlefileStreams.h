// What python3-olefile reads in a compound file, as one line of text per
// stream: "<path> <hex bytes>", paths joined by '/' and in sorted order.
// Tests compare it with the streams they wrote; any defect that olefile
// counts as incorrect fails the read, and the output is then its complaint.
#pragma once

#include "tests/support/ShellCommand.h"

#include <filesystem>
#include <string>

namespace testsupport {

inline std::string olefileStreams(const std::filesystem::path& path)
{
    return commandOutput("/usr/bin/python3 -c \"import olefile,sys\n"
                         "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                         "for p in sorted(ole.listdir()):\n"
                         "    print('/'.join(p), ole.openstream(p).read().hex())\" "
                         + shellQuoted(path.string()) + " 2>&1");
}

} // namespace testsupport
