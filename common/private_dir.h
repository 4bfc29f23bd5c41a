// Folders of our own under a temporary folder that every user of the machine shares.
//
// Anyone may create a name there first, or plant a link under it: a folder is used only when it
// is a real folder that this process's user owns, and it is then kept private to that user.
#pragma once

#include <string>

// Creates `path` (mode 0700) when missing. True only when it then is a real folder, not a link,
// owned by this process's user; group and world bits on such a folder are taken away. On Windows,
// where the temporary folder is the user's own, missing parents are created too and only links
// and junctions are refused. `path` is UTF-8.
bool ensurePrivateDir(const std::string& path);

// Whether something other than a real folder of this user's sits at `path` (nothing there: false,
// the name is ours to create).
bool isForeignDir(const std::string& path);

// Appended to a shared folder's name to make one of this user's own ("-<uid>"); empty on Windows.
std::string perUserDirSuffix();
