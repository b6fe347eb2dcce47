#include "store/win32/Win32FileSystem.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

struct HandleCloser {
    HANDLE Handle;
    ~HandleCloser() {
        if (Handle != INVALID_HANDLE_VALUE) ::CloseHandle(Handle);
    }
};

HANDLE HandleOf(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

}  // namespace

FileSystem::ReadResult Win32FileSystem::ReadFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    contents.clear();
    const HandleCloser file{::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.Handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadResult::Missing
                                                                              : ReadResult::Failed;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Handle, &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > maxBytes)
        return ReadResult::Failed;
    contents.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < contents.size()) {
        DWORD read = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1u << 20));
        if (!::ReadFile(file.Handle, contents.data() + done, chunk, &read, nullptr)) return ReadResult::Failed;
        if (read == 0) break;  // shrank meanwhile
        done += read;
    }
    contents.resize(done);
    return ReadResult::Read;
}

std::string Win32FileSystem::ResolvePath(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.assign(length + 1, L'\0');
        length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size()) return path;
    full.resize(length);
    std::replace(full.begin(), full.end(), L'\\', L'/');
    return Utf8FromWide(full);
}

std::string Win32FileSystem::CreateFolders(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    const std::filesystem::path wanted(WideFromUtf8(folder));
    std::filesystem::create_directories(wanted, error);
    if (std::filesystem::is_directory(wanted, error)) return {};
    // Named in the message the user sees: with the system's separators.
    std::string shown = folder;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    return shown;
}

int Win32FileSystem::CreateTemporary(const std::string& folder, const std::string& prefix, std::string& path) {
    const std::string base = (folder.empty() ? std::string() : folder + "/") + prefix;
    // Names from the clock and the process: unique enough that CREATE_NEW
    // rarely has to try again.
    unsigned long long seed = ::GetTickCount64() ^ (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        char suffix[17];
        for (int i = 0; i < 16; ++i) suffix[i] = "0123456789abcdef"[(seed >> (4 * i)) & 15];
        suffix[16] = '\0';
        const std::string candidate = base + suffix;
        const HANDLE file = ::CreateFileW(WideFromUtf8(candidate).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return -1;
        }
        const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
        if (descriptor < 0) {
            ::CloseHandle(file);
            ::DeleteFileW(WideFromUtf8(candidate).c_str());
            return -1;
        }
        path = candidate;
        return descriptor;
    }
    return -1;
}

std::optional<std::uint32_t> Win32FileSystem::FileMode(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(WideFromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0400u : 0600u;
}

bool Win32FileSystem::Write(int descriptor, const char* data, std::size_t size) {
    const HANDLE file = HandleOf(descriptor);
    if (file == INVALID_HANDLE_VALUE) return false;
    while (size > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
        if (!::WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool Win32FileSystem::SyncAndClose(int descriptor) {
    const HANDLE file = HandleOf(descriptor);
    const bool flushed = file != INVALID_HANDLE_VALUE && ::FlushFileBuffers(file);
    const bool closed = ::_close(descriptor) == 0;
    return flushed && closed;
}

bool Win32FileSystem::Rename(const std::string& from, const std::string& to) {
    return ::MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void Win32FileSystem::Remove(const std::string& path) { ::DeleteFileW(WideFromUtf8(path).c_str()); }

std::FILE* Win32FileSystem::OpenForWriting(const std::string& path) {
    if (path.empty()) return nullptr;
    return ::_wfopen(WideFromUtf8(path).c_str(), L"wb");
}

}  // namespace tavones
