// Checks an archive's entry list before anything of it is unpacked over the installation.
#pragma once

#include <QString>

namespace update {

// Empty when every entry of the ZIP archive at `path` is a plain relative file or folder name;
// otherwise why it is refused (the first offending entry, or an unreadable archive). Absolute
// paths, drive letters, ".." components, backslashes, links and special files (by the attribute
// bits, whatever host made the entry) are refused, and so are archives whose directory cannot be
// read whole (ZIP64, damaged or cut off).
QString checkZipEntries(const QString& path);

}  // namespace update
