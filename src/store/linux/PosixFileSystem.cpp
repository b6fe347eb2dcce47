#include "store/linux/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <vector>

namespace tavones {

FileSystem::ReadResult PosixFileSystem::ReadFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    contents.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
    struct stat info {};
    // Only regular files: a folder, a pipe or a device is no settings file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || contents.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            contents.clear();
            return ReadResult::Failed;
        }
        if (got == 0) break;
        contents.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadResult::Read;
}

std::string PosixFileSystem::ResolvePath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string PosixFileSystem::CreateFolders(const std::string& folder) {
    if (folder.empty()) return {};
    std::size_t pos = 0;
    for (;;) {
        pos = folder.find('/', pos + 1);
        const std::string part = folder.substr(0, pos);
        if (!part.empty() && part != "/") {
            struct stat info {};
            if (::stat(part.c_str(), &info) == 0) {
                if (!S_ISDIR(info.st_mode)) return part;
            } else if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return part;
            }
        }
        if (pos == std::string::npos) return {};
    }
}

int PosixFileSystem::CreateTemporary(const std::string& folder, const std::string& prefix, std::string& path) {
    std::string pattern = (folder.empty() ? std::string(".") : folder) + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) path.assign(name.data());
    return fd;
}

std::optional<std::uint32_t> PosixFileSystem::FileMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::uint32_t>(info.st_mode & 07777);
}

bool PosixFileSystem::SetMode(int descriptor, std::uint32_t mode) {
    return ::fchmod(descriptor, static_cast<mode_t>(mode)) == 0;
}

bool PosixFileSystem::Write(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(descriptor, data, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool PosixFileSystem::SyncAndClose(int descriptor) {
    const bool synced = ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    return synced && closed;
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void PosixFileSystem::Remove(const std::string& path) { ::unlink(path.c_str()); }

std::FILE* PosixFileSystem::OpenForWriting(const std::string& path) { return std::fopen(path.c_str(), "wbe"); }

void PosixFileSystem::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace tavones
