#include "gfx/win32/ProgramIcon.h"

namespace tavones {
namespace {

constexpr int ProgramIconId = 1;

HICON ProgramIconOfSize(int width, int height) {
    // Shared: the system keeps one copy and frees it with the program, so
    // windows may hold it for as long as they live.
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconId), IMAGE_ICON,
                                           width, height, LR_SHARED));
}

}  // namespace

void SetProgramIcon(HWND window) {
    if (window == nullptr) return;
    const HICON large = ProgramIconOfSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    const HICON little = ProgramIconOfSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    if (large != nullptr) ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    if (little != nullptr) ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little));
}

}  // namespace tavones
