#include "store/MemorySettingsStore.h"

#include <algorithm>

#include "store/SettingsError.h"
#include "util/Ascii.h"

namespace tavones {

const MemorySettingsStore::Section* MemorySettingsStore::FindSection(std::string_view section) const {
    const auto found = sections_.find(FoldAsciiCase(section));
    return found == sections_.end() ? nullptr : &found->second;
}

MemorySettingsStore::Section& MemorySettingsStore::SectionFor(std::string_view section) {
    auto& entry = sections_[FoldAsciiCase(section)];
    if (entry.Name.empty()) entry.Name = std::string(section);
    return entry;
}

std::optional<StoredValue> MemorySettingsStore::Find(std::string_view section, std::string_view name) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    const std::string folded = FoldAsciiCase(name);
    for (const auto& [valueName, value] : found->Values) {
        if (FoldAsciiCase(valueName) == folded) return value;
    }
    return std::nullopt;
}

void MemorySettingsStore::Put(std::string_view section, std::string_view name, StoredValue value) {
    Section& target = SectionFor(section);
    const std::string folded = FoldAsciiCase(name);
    for (auto& [valueName, stored] : target.Values) {
        if (FoldAsciiCase(valueName) == folded) {
            stored = std::move(value);
            return;
        }
    }
    target.Values.emplace_back(std::string(name), std::move(value));
}

void MemorySettingsStore::Write(std::string_view section, std::string_view name, std::string_view text) {
    const std::string foldedSection = FoldAsciiCase(section);
    if (FindSection(section) == nullptr &&
        std::find(failingSections_.begin(), failingSections_.end(), foldedSection) != failingSections_.end())
        throw SettingsError("Failed to create key " + std::string(section));
    const std::pair<std::string, std::string> key(foldedSection, FoldAsciiCase(name));
    if (std::find(failingValues_.begin(), failingValues_.end(), key) != failingValues_.end()) {
        SectionFor(section);  // the section was made before the value failed
        throw SettingsError("Failed to set data for '" + std::string(name) + "'");
    }
    Put(section, name, StoredValue{StoredValue::Type::String, std::string(text)});
}

std::optional<std::string> MemorySettingsStore::Text(std::string_view section, std::string_view name) const {
    const auto value = Find(section, name);
    if (!value) return std::nullopt;
    return value->Data;
}

std::vector<std::string> MemorySettingsStore::Names(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = FindSection(section)) {
        for (const auto& entry : found->Values) names.push_back(entry.first);
    }
    return names;
}

bool MemorySettingsStore::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

void MemorySettingsStore::FailCreatingSection(std::string_view section) {
    failingSections_.push_back(FoldAsciiCase(section));
}

void MemorySettingsStore::FailWriting(std::string_view section, std::string_view name) {
    failingValues_.emplace_back(FoldAsciiCase(section), FoldAsciiCase(name));
}

}  // namespace tavones
