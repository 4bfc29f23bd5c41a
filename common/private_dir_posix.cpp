#include "private_dir.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The effective id, not the real one: the kernel gives a folder that this process creates the
// effective user, and checks access to it with the same id. Under a set-user-id start the real id
// would refuse the folders we just made and accept one that the starting user planted.
uid_t ownUser() { return ::geteuid(); }

}  // namespace

bool ensurePrivateDir(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ownUser())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0)
        return false;
    return true;
}

bool isForeignDir(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    return !S_ISDIR(st.st_mode) || st.st_uid != ownUser();
}

std::string perUserDirSuffix() { return "-" + std::to_string(ownUser()); }
