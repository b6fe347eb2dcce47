#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/CellIndex.h"
#include "sim/TEvoCreature.h"
#include "sim/VisitMasks.h"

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
    // Update lays the creatures out in memory in list order once there are
    // at least this many: fewer stay in the caches whatever their order, so
    // laying them out would cost more than it saves. Tests set 0 (always)
    // or SIZE_MAX (never, the reference).
    static constexpr std::size_t DefaultRelayoutFrom = 8192;
    void RelayoutFrom(std::size_t population) { relayoutFrom_ = population; }

private:
    // What the encounters read of a creature before they touch it: fixed
    // from the sort to the end of the encounters (nobody moves, changes kind
    // or sex in between). Copied in one pass for the sort.
    struct Slot {
        int X;
        int Y;
        std::uint8_t Species;
        tSex Sex;
    };
    static Slot SlotOf(const TEvoCreature& c) { return {c.X, c.Y, static_cast<std::uint8_t>(c.SpeciesIndex()), c.Sex}; }
    static unsigned KindOf(const Slot& s) { return VisitMasks::KindOf(s.Species, s.Sex); }

    void Turn(std::size_t index);
    // Puts into candidates_, in walk order, the list slots inside `rect`
    // that `self` visits.
    void CollectNeighbours(const CellRect& rect, const Slot& self);
    void ComputeDiet();
    // The list slot of `creature`, or Count() when it is not in the list;
    // needs the cell index.
    std::size_t SlotOf(const TEvoCreature* creature) const;
    void SortGathered(bool relayout);
    void RankHomes();
    void Relayout();
    void InvalidateIndex() { indexValid_ = false; }

    World& world_;
    std::vector<std::unique_ptr<TEvoCreature>> items_;
    std::vector<std::unique_ptr<TEvoCreature>> sortBuffer_;

    // Per list slot: before the sort, and after it.
    std::vector<Slot> positions_;
    std::vector<Slot> slots_;
    CellIndex cells_;
    // The merge sort's order, for extents too large for the cell index.
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> orderBuffer_;
    std::vector<std::uint32_t> candidates_;
    std::size_t candidateCount_ = 0;
    bool indexValid_ = false;
    bool useCellIndex_ = true;
    std::size_t relayoutFrom_ = DefaultRelayoutFrom;
    // Per species, its food as a bit set over species.
    std::array<std::uint16_t, SpeciesCount> food_{};
    VisitMasks visits_;
    // Relayout: the objects in address order; per list slot before the
    // sort, its object's place in that order; per place, the slot after the
    // sort of the creature whose object is there; scratch storage.
    std::vector<TEvoCreature*> homes_;
    std::vector<std::uint32_t> rankOf_;
    std::vector<std::uint32_t> dest_;
    std::vector<std::uint32_t> tail_;
    std::vector<TEvoCreature> relayoutCopy_;
    std::vector<std::uint32_t> counterparts_;  // slots of the copy with a Counterpart
};

}  // namespace tavones
