#pragma once

#include <memory>
#include <string>

namespace tavones {

// A face in a font file (a collection holds several).
struct FaceFile {
    std::string File;
    int Index = 0;

    friend bool operator==(const FaceFile&, const FaceFile&) = default;
};

// Which installed face draws a character that the text's own faces lack:
// the first, in fontconfig's order of preference for sans-serif text of
// the weight (upright, scalable), whose character set holds it. Fontconfig
// is read on the first question, so text its own faces draw never pays for
// it; answers are kept. Not thread-safe.
class FallbackFaces {
public:
    FallbackFaces();
    ~FallbackFaces();
    FallbackFaces(const FallbackFaces&) = delete;
    FallbackFaces& operator=(const FallbackFaces&) = delete;

    // The face for `cp`, or null when no installed face has it. The face
    // stays valid as long as this object.
    const FaceFile* Find(char32_t cp, bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavones
