#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/CellIndex.h"
#include "sim/TEvoCreature.h"

namespace tavones {

class CreatureCanvas;
class World;

// The population: every creature on the screen, owned, kept sorted by
// position after each Update so that a turn of the encounters finds its
// neighbours without scanning the whole list.
class TEvoCreatureList {
public:
    explicit TEvoCreatureList(World& world);
    ~TEvoCreatureList();
    TEvoCreatureList(const TEvoCreatureList&) = delete;
    TEvoCreatureList& operator=(const TEvoCreatureList&) = delete;

    std::size_t Count() const { return items_.size(); }
    TEvoCreature* operator[](std::size_t i) const { return items_[i].get(); }

    void AddCreature(const tCreatureProperties& record);
    // Appends a creature as it is (for worlds built by hand).
    TEvoCreature& Append(std::unique_ptr<TEvoCreature> creature);
    void FreeAll();
    void DrawAll(CreatureCanvas& canvas);
    void Update();
    void Interact();
    void Encounters();
    void AddNewborns();
    // Binary search by X over the sorted list; see the encounter walk.
    int FindX(int v) const;
    // Frees the pool, then seeds every species' StartingCount, stopping once
    // the population exceeds the limit.
    void SeedPopulation();

    // Stable sort by X, then Y; also builds the cell index used by the
    // encounters. Allocates nothing once its buffers have grown.
    void SortByPosition();

    // Chooses the neighbour walk: the cell index (default) or the plain
    // FindX walk over the list. Both visit the same creatures in the same
    // order; the second serves as the reference in tests.
    void UseCellIndex(bool on) { useCellIndex_ = on; }

private:
    void Turn(std::size_t index);
    template <typename Visit>
    void ForEachInRect(const CellRect& rect, Visit&& visit);
    void ComputeDiet();
    void Relayout();
    void InvalidateIndex() { indexValid_ = false; }

    World& world_;
    std::vector<std::unique_ptr<TEvoCreature>> items_;
    std::vector<std::unique_ptr<TEvoCreature>> sortBuffer_;

    // What the encounters read of a creature before they touch it: fixed
    // from the sort to the end of the encounters (nobody moves, changes kind
    // or sex in between). Copied in one pass for the sort.
    struct Slot {
        int X;
        int Y;
        std::uint8_t Species;
        tSex Sex;
    };
    std::vector<Slot> positions_;
    CellIndex cells_;
    // Per list slot, in list order.
    std::vector<Slot> slots_;
    bool indexValid_ = false;
    bool useCellIndex_ = true;
    // Per species, as bit sets over species: the ones whose members can
    // matter in its turn (its own kind and its food), and its food alone.
    std::array<std::uint16_t, SpeciesCount> relevant_{};
    std::array<std::uint16_t, SpeciesCount> food_{};
    // Relayout: how often, and its scratch storage.
    int stepsSinceRelayout_ = 0;
    std::uint32_t relayoutStamp_ = 0;
    std::vector<TEvoCreature*> homes_;
};

}  // namespace tavones
