#include "app/linux/LinuxPlatformServices.h"

#include <unistd.h>

#include <vector>

#include "app/FrontEnd.h"

namespace tavones {

WindowHandle LinuxPlatformServices::ForegroundWindow() {
    return frontEnd_ != nullptr ? frontEnd_->ForegroundWindow() : 0;
}

int LinuxPlatformServices::PrimaryScreenWidth() {
    return frontEnd_ != nullptr ? frontEnd_->ScreenWidth() : fallbackScreenWidth_;
}

std::string LinuxPlatformServices::ProgramDirectory() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
    std::string path(buffer.data(), static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace tavones
