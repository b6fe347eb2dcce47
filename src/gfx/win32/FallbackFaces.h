#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavones {

// The installed faces that can draw characters the panel's face lacks
// (another script, CJK ideographs): the system's usual faces for other
// scripts first, then every other scalable face. Each face is asked once
// which characters it has, each character once which face has it. Not
// thread-safe.
class FallbackFaces {
public:
    // The first face that has `character`; null when no installed face has
    // it. `dc` is used to ask the faces and left as it was.
    const std::wstring* FaceFor(HDC dc, wchar_t character);

private:
    struct Face {
        std::wstring Name;
        bool Asked = false;
        std::vector<std::pair<wchar_t, wchar_t>> Ranges;  // first and last character
    };
    void ListFaces(HDC dc);
    static bool Has(HDC dc, Face& face, wchar_t character);

    bool listed_ = false;
    std::vector<Face> faces_;
    std::map<wchar_t, int> chosen_;  // character: index into faces_, -1 for none
};

}  // namespace tavones
