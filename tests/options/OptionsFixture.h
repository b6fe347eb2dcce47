#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeOptionsView.h"
#include "options/TFmEvoOptions.h"
#include "store/Defaults.h"

namespace tavones {

// A dialog over the default world, created and shown as the program does.
class OptionsFixture : public ::testing::Test {
protected:
    Settings settings;
    FakeOptionsView view;
    std::unique_ptr<TFmEvoOptions> form;

    void SetUp() override { RestoreDefaults(settings); }

    TFmEvoOptions& Open() {
        form = std::make_unique<TFmEvoOptions>(settings, view);
        form->FormCreate();
        form->FormShow();
        return *form;
    }
    const ControlState& S(ControlId id) const { return form->State(id); }
    tCreatureProperties& Species(int i) { return settings.CreatureProperties[static_cast<std::size_t>(i)]; }
    std::vector<std::string> Texts(ControlId list) const {
        std::vector<std::string> texts;
        for (const ListItem& item : S(list).Items) texts.push_back(item.Text);
        return texts;
    }
    int IndexOf(ControlId list, const std::string& text) const {
        const auto& items = S(list).Items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Text == text) return static_cast<int>(i);
        }
        return -1;
    }
    // The first selected entry of a list; -1 for none.
    int FirstSelected(ControlId list) const {
        const auto& items = S(list).Items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Selected) return static_cast<int>(i);
        }
        return -1;
    }
    void Pick(int species) { form->UserSelectItem(ControlId::SpeciesSelector, species); }
};

}  // namespace tavones
