#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/SettingsStore.h"

namespace tavones {

// Settings held in memory with typed values, for tests and for runs that
// have nowhere to keep their settings. A test can put values of any type and
// make chosen writes fail.
class MemorySettingsStore : public SettingsStore {
public:
    void BeginLoad() override {}
    std::optional<StoredValue> Find(std::string_view section, std::string_view name) const override;
    void BeginSave() override {}
    void Write(std::string_view section, std::string_view name, std::string_view text) override;
    void EndSave() override {}

    // Puts a value of any type, creating the section.
    void Put(std::string_view section, std::string_view name, StoredValue value);
    // The text of a value, none when missing.
    std::optional<std::string> Text(std::string_view section, std::string_view name) const;
    // Value names of a section in the order they were first stored.
    std::vector<std::string> Names(std::string_view section) const;
    bool HasSection(std::string_view section) const;
    std::size_t SectionCount() const { return sections_.size(); }

    // From now on, creating this section fails ("Failed to create key %s").
    void FailCreatingSection(std::string_view section);
    // From now on, writing this value fails ("Failed to set data for '%s'").
    void FailWriting(std::string_view section, std::string_view name);

private:
    struct Section {
        std::string Name;
        std::vector<std::pair<std::string, StoredValue>> Values;  // in first-stored order
    };
    // Orders names as their folded forms do, without making them.
    struct FoldedLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    Section& SectionFor(std::string_view section);
    const Section* FindSection(std::string_view section) const;

    std::map<std::string, Section, FoldedLess> sections_;  // by folded name
    std::vector<std::string> failingSections_;
    std::vector<std::pair<std::string, std::string>> failingValues_;
};

}  // namespace tavones
