#pragma once

#include "store/Settings.h"
#include "store/SettingsStore.h"

namespace tavones {

// Fills the working copies from the store, value by value, falling back to
// the defaults (a missing "Starting Count" scales the catalogue's to
// `screenWidth` pixels). Never throws: a value that is not text takes its
// default, is listed in settings.Unread with its message, and every other
// value is read as usual.
// With ManagePictures set, every species gets a new, empty Picture.
void LoadSettings(Settings& settings, SettingsStore& store, int screenWidth);

// Writes the working copies to the store: "Saver Options", then each
// species; with ManagePictures set, each species' Picture is freed after its
// section is written. A value in settings.Unread that still holds the
// default standing in for it is not written: the store keeps its own.
// Throws SettingsError when a write fails; the writes before it stay as the
// store keeps them.
void SaveSettings(Settings& settings, SettingsStore& store);

}  // namespace tavones
