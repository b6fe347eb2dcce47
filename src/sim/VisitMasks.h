#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sim/TEvoCreature.h"

namespace tavones {

// Which of the sorted list's slots a turn of the encounters visits, as bit
// sets over the slots: a run of the list is then a few words, however many
// creatures share its cells. Built afresh for each round of encounters.
class VisitMasks {
public:
    // Species and sex in one number: male, female, or neither (never made,
    // but never taken for either).
    static constexpr unsigned KindsPerSpecies = 3;
    static constexpr unsigned KindCount = SpeciesCount * KindsPerSpecies;
    static unsigned KindOf(unsigned species, tSex sex) {
        const unsigned s = sex == tSex::Male ? 0 : sex == tSex::Female ? 1 : 2;
        return species * KindsPerSpecies + s;
    }

    // Takes each species' food as a bit set over species, and the species
    // and sex of every slot (entries with Species and Sex); every slot may
    // act.
    template <typename Slots>
    void Build(const Slots& list, const std::array<std::uint16_t, SpeciesCount>& food);

    // Whether a creature of kind `self` visits one of kind `other`, their
    // cells touching or not; the sets hold the same answers.
    bool Visits(unsigned self, unsigned other, bool touching) const {
        if (((relevant_[self / KindsPerSpecies] >> (other / KindsPerSpecies)) & 1u) == 0) return false;
        return touching || other != self || self % KindsPerSpecies == 2;
    }

    // A creature seen unable to act is passed over by the turns after;
    // nothing undoes that but the bite of an eater.
    void MarkCannotAct(std::size_t slot) { actable_[slot / 64] &= ~Bit(slot); }
    void MarkCanAct(std::size_t slot) { actable_[slot / 64] |= Bit(slot); }

    // Appends to `out` at `count`, in slot order, the slots of [from, end)
    // that a creature of kind `self` visits, those of [nearFrom, nearEnd)
    // touching its cell; returns the new count. One entry past the new
    // count may be written.
    std::size_t Collect(unsigned self, std::uint32_t from, std::uint32_t end, std::uint32_t nearFrom,
                        std::uint32_t nearEnd, std::uint32_t* out, std::size_t count) const {
        const std::uint64_t* touching = sets_.data() + self / KindsPerSpecies * words_;
        const std::uint64_t* distant = sets_.data() + (SpeciesCount + self) * words_;
        const std::uint64_t* actable = actable_.data();
        // Windows of Width slots from `at` on, a stop bit above them so that
        // a window is never empty and needs no test. Each is read `step`
        // visited slots at a time: a short run (a sparse world) is one
        // window with a visited slot or two, a long one (a crowded world) a
        // window or two with up to four. So the loops rarely repeat, and
        // runs being alike within a world, their branches are foreseen.
        constexpr std::uint64_t Stop = std::uint64_t{1} << Width;
        const int step = end - from <= 16 ? 2 : 4;
        std::uint32_t at = from;
        do {
            // The distant set is the touching one less the own kind.
            std::uint64_t m = (Window(distant, at) | (Window(touching, at) & Span(at, nearFrom, nearEnd))) &
                              Window(actable, at) & Span(at, at, end);
            m |= Stop;
            do {
                for (int k = 0; k < step; ++k) {
                    const auto bit = static_cast<std::uint32_t>(std::countr_zero(m));
                    out[count] = at + bit;
                    count += bit < Width ? 1 : 0;
                    m &= m - 1;
                    m |= Stop;
                }
            } while (m != Stop);
            at += Width;
        } while (at < end);
        return count;
    }

private:
    static std::uint64_t Bit(std::size_t slot) { return std::uint64_t{1} << (slot % 64); }
    // A window holds this many slots: what one unaligned read of a set
    // gives from any slot on.
    static constexpr std::uint32_t Width = 56;
    // The bits of `set` for the Width slots from `at` on, and some more.
    static std::uint64_t Window(const std::uint64_t* set, std::uint32_t at) {
        static_assert(std::endian::native == std::endian::little, "slot j is bit j % 8 of byte j / 8");
        std::uint64_t bits;
        std::memcpy(&bits, reinterpret_cast<const unsigned char*>(set) + at / 8, sizeof bits);
        return bits >> (at % 8);
    }
    // The bits of the window from `at` on that stand for the slots
    // [from, end).
    static std::uint64_t Span(std::uint32_t at, std::uint32_t from, std::uint32_t end) {
        const std::uint32_t lo = from <= at ? 0 : std::min(from - at, Width);
        const std::uint32_t hi = end <= at ? 0 : std::min(end - at, Width);
        return Below(hi) & ~Below(lo);
    }
    // The low n bits, n at most Width.
    static std::uint64_t Below(std::uint32_t n) { return (std::uint64_t{1} << n) - 1; }

    void BuildWord(std::size_t w, const std::array<std::uint64_t, SpeciesCount>& species,
                   const std::array<std::uint64_t, 2>& sexes);

    // Per species, itself and its food.
    std::array<std::uint16_t, SpeciesCount> relevant_{};
    std::size_t words_ = 0;
    // Per species, the slots its members visit when touching; then per
    // kind, those they visit further away. words_ words each.
    std::vector<std::uint64_t> sets_;
    std::vector<std::uint64_t> actable_;
};

template <typename Slots>
void VisitMasks::Build(const Slots& list, const std::array<std::uint16_t, SpeciesCount>& food) {
    // A neighbour of a species that is neither s nor its food can neither
    // breed with it, nor fight it, nor feed it; one of its own species and
    // sex out of reach is no mate and a rival it cannot fight. Passing over
    // either changes nothing. A sex other than male or female shares its
    // kind with others it differs from, so only a true sex tells kind and
    // sex apart.
    for (std::size_t s = 0; s < SpeciesCount; ++s)
        relevant_[s] = static_cast<std::uint16_t>(food[s] | (1u << s));
    const std::size_t n = list.size();
    // A word more than the slots need: a window may start at any slot, or
    // just past the last, and reads eight bytes from there.
    words_ = n / 64 + 2;
    sets_.resize((SpeciesCount + KindCount) * words_);
    actable_.assign(words_, 0);
    std::array<std::uint64_t, SpeciesCount> species{};
    std::array<std::uint64_t, 2> sexes{};
    for (std::size_t j = 0; j < n; ++j) {
        const auto& slot = list[j];
        species[slot.Species] |= Bit(j);
        if (slot.Sex == tSex::Male || slot.Sex == tSex::Female) sexes[slot.Sex == tSex::Female ? 1 : 0] |= Bit(j);
        if (j % 64 == 63) {
            BuildWord(j / 64, species, sexes);
            species = {};
            sexes = {};
        }
    }
    BuildWord(n / 64, species, sexes);
    BuildWord(n / 64 + 1, {}, {});
    for (std::size_t w = 0; w < n / 64; ++w) actable_[w] = ~std::uint64_t{0};
    actable_[n / 64] = (std::uint64_t{1} << (n % 64)) - 1;
}

}  // namespace tavones
