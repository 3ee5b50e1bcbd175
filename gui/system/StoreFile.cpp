// The store file's atomic replacement: write, sync, rename, sync the folder.

#include "gui/system/StoreFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {

void (*beforeStoreFileReplaced)() = nullptr;

namespace {

// The file a link names, so a store kept elsewhere through a link stays there.
std::string realTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new name beside the target; O_EXCL never takes over a file that is there
// (a temporary left by an earlier crash, say).
int createTemporary(const std::string& target, mode_t mode, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool replaceFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::string target = realTarget(path);
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    // Without an old file the umask shapes the new one, as for any new file.
    const mode_t mode = hadFile ? (old.st_mode & 07777) : 0666;

    std::string temporary;
    const int fd = createTemporary(target, mode, temporary);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes) && (!hadFile || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && beforeStoreFileReplaced)
        beforeStoreFileReplaced();
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too; the
    // file itself is already whole, so a failed sync is not a failed write.
    syncFolder(folderOf(target));
    return true;
}

}  // namespace gui
