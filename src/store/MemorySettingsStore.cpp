#include "store/MemorySettingsStore.h"

#include <algorithm>

#include "store/SettingsError.h"
#include "util/Ascii.h"

namespace tavones {

bool MemorySettingsStore::FoldedLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
    });
}

const MemorySettingsStore::Section* MemorySettingsStore::FindSection(std::string_view section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? nullptr : &found->second;
}

MemorySettingsStore::Section& MemorySettingsStore::SectionFor(std::string_view section) {
    auto found = sections_.find(section);
    if (found == sections_.end()) found = sections_.emplace(FoldAsciiCase(section), Section{}).first;
    if (found->second.Name.empty()) found->second.Name = std::string(section);
    return found->second;
}

std::optional<StoredValue> MemorySettingsStore::Find(std::string_view section, std::string_view name) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    for (const auto& [valueName, value] : found->Values) {
        if (EqualsIgnoringAsciiCase(valueName, name)) return value;
    }
    return std::nullopt;
}

void MemorySettingsStore::Put(std::string_view section, std::string_view name, StoredValue value) {
    Section& target = SectionFor(section);
    for (auto& [valueName, stored] : target.Values) {
        if (EqualsIgnoringAsciiCase(valueName, name)) {
            stored = std::move(value);
            return;
        }
    }
    target.Values.emplace_back(std::string(name), std::move(value));
}

void MemorySettingsStore::Write(std::string_view section, std::string_view name, std::string_view text) {
    if (FindSection(section) == nullptr &&
        std::any_of(failingSections_.begin(), failingSections_.end(),
                    [&](const std::string& failing) { return EqualsIgnoringAsciiCase(failing, section); }))
        throw SettingsError("Failed to create key " + std::string(section));
    if (std::any_of(failingValues_.begin(), failingValues_.end(), [&](const auto& failing) {
            return EqualsIgnoringAsciiCase(failing.first, section) && EqualsIgnoringAsciiCase(failing.second, name);
        })) {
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
