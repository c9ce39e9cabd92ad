// Where File Find can search on this system: its "drives" are the mount
// points of the file systems that hold files (the root and the mounted
// disks, not the kernel's own file systems), and its folders are real
// paths, kept in the letter case the file system has. The search dialog's
// drive and folder lists are made from these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace FileFindFolders {

// The mount points in path order, "/" first.
std::vector<std::string> Drives();
// The drives of a mountinfo text (see platform/files/ProgramDisc.h), "/"
// always among them.
std::vector<std::string> DrivesOf(std::string_view mountInfo);
// The drive a folder lies on: the longest drive that contains it.
std::string DriveOf(const std::string& folder, const std::vector<std::string>& drives);
// TRUE when the text names an existing folder.
bool FolderExists(const std::string& text);
// The folder list's entries: "[..]" below the root, then "[name]" for each
// subfolder that is not hidden, in name order.
std::vector<std::string> SubfolderEntries(const std::string& folder);
// The folder an entry of that list leads to from the folder; empty for an
// entry that is no "[...]" entry.
std::string FolderOfEntry(const std::string& folder, const std::string& entry);

} // namespace FileFindFolders
