#include "gfx/linux/FallbackFaces.h"

#include <fontconfig/fontconfig.h>

#include <unordered_map>
#include <vector>

namespace tavones {
namespace {

struct Candidate {
    FaceFile Face;
    const FcCharSet* Chars = nullptr;  // owned by the sorted set
};

// The faces for one weight, best first, and the answers given so far.
struct Preference {
    bool Sorted = false;
    FcFontSet* Set = nullptr;
    std::vector<Candidate> Candidates;
    std::unordered_map<char32_t, int> Answers;  // index into Candidates, -1 for none
};

}  // namespace

struct FallbackFaces::Impl {
    bool Loaded = false;
    FcConfig* Config = nullptr;
    Preference Weights[2];

    ~Impl() {
        for (Preference& p : Weights) {
            if (p.Set != nullptr) FcFontSetDestroy(p.Set);
        }
        if (Config != nullptr) FcConfigDestroy(Config);
    }

    void Sort(Preference& preference, bool bold) {
        preference.Sorted = true;
        if (!Loaded) {
            Loaded = true;
            Config = FcInitLoadConfigAndFonts();
        }
        if (Config == nullptr) return;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
        if (pattern == nullptr) return;
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(Config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Trimmed: a face that adds no character to those before it is
        // never the first to have one.
        preference.Set = FcFontSort(Config, pattern, FcTrue, nullptr, &result);
        FcPatternDestroy(pattern);
        if (preference.Set == nullptr) return;
        for (int i = 0; i < preference.Set->nfont; ++i) {
            const FcPattern* font = preference.Set->fonts[i];
            FcBool scalable = FcFalse, colour = FcFalse;
            FcChar8* file = nullptr;
            int index = 0;
            FcCharSet* chars = nullptr;
            // Glyphs are drawn as coverage in the text's colour: bitmap
            // strikes and colour faces have no place here.
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) continue;
            if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour) continue;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) continue;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || chars == nullptr) continue;
            if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            preference.Candidates.push_back({{reinterpret_cast<const char*>(file), index}, chars});
        }
    }
};

FallbackFaces::FallbackFaces() : impl_(std::make_unique<Impl>()) {}
FallbackFaces::~FallbackFaces() = default;

const FaceFile* FallbackFaces::Find(char32_t cp, bool bold) {
    Preference& preference = impl_->Weights[bold ? 1 : 0];
    if (const auto it = preference.Answers.find(cp); it != preference.Answers.end()) {
        return it->second < 0 ? nullptr : &preference.Candidates[static_cast<std::size_t>(it->second)].Face;
    }
    if (!preference.Sorted) impl_->Sort(preference, bold);
    int answer = -1;
    for (std::size_t i = 0; i < preference.Candidates.size(); ++i) {
        if (FcCharSetHasChar(preference.Candidates[i].Chars, cp)) {
            answer = static_cast<int>(i);
            break;
        }
    }
    preference.Answers.emplace(cp, answer);
    return answer < 0 ? nullptr : &preference.Candidates[static_cast<std::size_t>(answer)].Face;
}

}  // namespace tavones
