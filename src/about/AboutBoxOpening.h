#pragma once

#include <string>

namespace tavones {

class TZanAboutBox;
class Bitmap;

// The texts the settings dialog puts into the about box.
inline constexpr const char* kAboutProductName = "Tavones Daro !";
inline constexpr const char* kAboutTitle = "Tavones Daro";
inline constexpr const char* kAboutVersion = "32 bit Version 0 (April 2000)";

// "A Simple Daro Simulator Screen Saver.", a carriage return, and the maker's
// acknowledgement line.
std::string AboutComment();

// What the settings dialog's About button does once it has made a fresh box
// (the picture may be null): fills the box in order and shows it modally.
// The caller owns the box and the picture and frees both on every way out.
void FillAndShowAboutBox(TZanAboutBox& box, const Bitmap* picture);

}  // namespace tavones
