#pragma once

#include <memory>
#include <string>

#include "gfx/Color.h"

namespace tavones {

// The built-in pictures a species can show (BitmapIndex 0 up to one less).
inline constexpr int BuiltInPictureCount = 65;

class Bitmap;

inline constexpr int SpeciesCount = 12;

// One species. Texts have value semantics; `Picture` is the species' composed
// picture, owned by the working record (null until created).
struct tCreatureProperties {
    int Index = 0;
    int InfluenceDistance = 0;
    int NumberOfChildren = 0;
    int MinEnergy = 0;
    int MaxEnergy = 0;
    int BirthEnergy = 0;
    int StepSize = 0;  // > 0 animal, <= 0 plant
    std::string FoodList;
    int StartingCount = 0;
    std::string DisplayName;
    std::string Description;
    int BitmapIndex = 0;
    std::string HistoryColorName;
    TColor HistoryColor = 0;  // derived from HistoryColorName, not stored
    bool ShowSex = false;
    bool ShowEnergy = false;
    bool ShowActivity = false;
    bool ShowPartner = false;
    std::shared_ptr<Bitmap> Picture;  // not stored

    // Field by field; pictures compare by identity.
    bool operator==(const tCreatureProperties&) const = default;
};

// Copies every field of `from` into `into` except `Picture`, which stays
// the working record's own.
void CopyKeepingPicture(tCreatureProperties& into, const tCreatureProperties& from);

}  // namespace tavones
