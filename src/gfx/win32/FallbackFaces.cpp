#include "gfx/win32/FallbackFaces.h"

#include <algorithm>
#include <set>

namespace tavones {
namespace {

// Windows' faces for other scripts, then the ones common elsewhere (Wine
// finds the system's own through fontconfig).
const wchar_t* const PreferredFaces[] = {
    L"Segoe UI",
    L"Microsoft YaHei",
    L"Microsoft JhengHei",
    L"SimSun",
    L"Yu Gothic",
    L"Meiryo",
    L"MS Gothic",
    L"Malgun Gothic",
    L"Gulim",
    L"Nirmala UI",
    L"Leelawadee UI",
    L"Ebrima",
    L"Segoe UI Historic",
    L"Segoe UI Symbol",
    L"Arial Unicode MS",
    L"DejaVu Sans",
    L"Noto Sans",
    L"Noto Sans CJK SC",
    L"Droid Sans Fallback",
};

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
    // Scalable faces only; '@' names the vertical variant of a CJK face.
    if ((type & TRUETYPE_FONTTYPE) != 0 && font->lfFaceName[0] != L'@')
        reinterpret_cast<std::set<std::wstring>*>(data)->insert(font->lfFaceName);
    return 1;
}

}  // namespace

void FallbackFaces::ListFaces(HDC dc) {
    listed_ = true;
    std::set<std::wstring> installed;
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(dc, &any, &AddFace, reinterpret_cast<LPARAM>(&installed), 0);
    for (const wchar_t* name : PreferredFaces) {
        if (installed.erase(name) > 0) faces_.push_back({name, false, {}});
    }
    for (const std::wstring& name : installed) faces_.push_back({name, false, {}});
}

bool FallbackFaces::Has(HDC dc, Face& face, wchar_t character) {
    if (!face.Asked) {
        face.Asked = true;
        LOGFONTW request{};
        request.lfHeight = -16;
        request.lfCharSet = DEFAULT_CHARSET;
        face.Name.copy(request.lfFaceName, LF_FACESIZE - 1);
        const HFONT font = ::CreateFontIndirectW(&request);
        if (font == nullptr) return false;
        const HGDIOBJ old = ::SelectObject(dc, font);
        // Whatever GDI gives for the name (a substitute, maybe): the same
        // face draws the characters later.
        const DWORD size = ::GetFontUnicodeRanges(dc, nullptr);
        if (size > 0) {
            std::vector<unsigned char> buffer(size);
            auto* glyphs = reinterpret_cast<GLYPHSET*>(buffer.data());
            if (::GetFontUnicodeRanges(dc, glyphs) != 0) {
                for (DWORD i = 0; i < glyphs->cRanges; ++i) {
                    const WCRANGE& range = glyphs->ranges[i];
                    if (range.cGlyphs == 0) continue;
                    face.Ranges.emplace_back(range.wcLow, static_cast<wchar_t>(range.wcLow + range.cGlyphs - 1));
                }
            }
        }
        ::SelectObject(dc, old);
        ::DeleteObject(font);
    }
    return std::any_of(face.Ranges.begin(), face.Ranges.end(), [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

const std::wstring* FallbackFaces::FaceFor(HDC dc, wchar_t character) {
    auto found = chosen_.find(character);
    if (found == chosen_.end()) {
        if (!listed_) ListFaces(dc);
        int chosen = -1;
        for (std::size_t i = 0; i < faces_.size() && chosen < 0; ++i) {
            if (Has(dc, faces_[i], character)) chosen = static_cast<int>(i);
        }
        found = chosen_.emplace(character, chosen).first;
    }
    return found->second < 0 ? nullptr : &faces_[static_cast<std::size_t>(found->second)].Name;
}

}  // namespace tavones
