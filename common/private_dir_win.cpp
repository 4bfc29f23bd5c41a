/*
 * Creates folders from UTF-8 paths through the wide Windows API and tells real folders from links
 * and junctions by their attributes. ensurePrivateDir has makePath create what is missing and then
 * checks the last component; isForeignDir runs the same check without creating anything. An empty
 * path is refused before any folder is made.
 */
#include "private_dir.h"

#include <windows.h>

#include <string>

namespace {

std::wstring widened(const std::string& utf8)
{
    // Given an explicit length, the count has no terminator in it, so out gets exactly n units.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

bool isRealDir(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Creates the folder and its missing parents; true when it exists afterwards.
bool makePath(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    if (::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS)
        return true;
    if (::GetLastError() != ERROR_PATH_NOT_FOUND)
        return false;
    // With C:\a missing, C:\a\b fails first, the recursion makes C:\a, and the last line tries b
    // again.
    const size_t cut = path.find_last_of(L'\\');
    if (cut == std::wstring::npos || cut == 0 || !makePath(path.substr(0, cut)))
        return false;
    return ::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

bool ensurePrivateDir(const std::string& path)
{
    const std::wstring native = widened(path);
    if (native.empty() || !makePath(native))
        return false;
    // ERROR_ALREADY_EXISTS also comes for a plain file or a link, so makePath's success does not
    // prove a folder.
    return isRealDir(::GetFileAttributesW(native.c_str()));
}

bool isForeignDir(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(widened(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !isRealDir(attributes);
}

std::string perUserDirSuffix() { return {}; }
