#include "sim/TEvoCreatureList.h"

#include <algorithm>
#include <functional>

#include "sim/World.h"
#include "store/Defaults.h"
#include "util/Prefetch.h"

namespace tavones {
namespace {

// Creatures ahead of a pass whose memory is requested early.
constexpr std::size_t PrefetchDistance = 8;

template <typename Items>
void PrefetchAhead(const Items& items, std::size_t i) {
    if (i + PrefetchDistance < items.size()) PrefetchForRead(items[i + PrefetchDistance].get());
}

// Steps between two relayouts of the creatures in memory.
constexpr int RelayoutInterval = 32;

bool ComesBefore(const TEvoCreature& a, const TEvoCreature& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); }

// The cells are the same or neighbours, as in TEvoCreature::IsAdjacent.
template <typename A, typename B>
bool CellsTouch(const A& a, const B& b) {
    const std::int64_t dx = static_cast<std::int64_t>(a.X) - b.X;
    const std::int64_t dy = static_cast<std::int64_t>(a.Y) - b.Y;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

bool InRect(const CellRect& r, const TEvoCreature& c) {
    return r.Left <= c.X && c.X <= r.Right && r.Top <= c.Y && c.Y <= r.Bottom;
}

}  // namespace

TEvoCreatureList::TEvoCreatureList(World& world) : world_(world) {}

TEvoCreatureList::~TEvoCreatureList() = default;

void TEvoCreatureList::AddCreature(const tCreatureProperties& record) {
    std::unique_ptr<TEvoCreature> creature = world_.CreateCreature();
    creature->InitFromProperties(world_, record);
    TEvoCreature& added = Append(std::move(creature));
    added.CountInCensus(world_);
}

TEvoCreature& TEvoCreatureList::Append(std::unique_ptr<TEvoCreature> creature) {
    items_.push_back(std::move(creature));
    InvalidateIndex();
    return *items_.back();
}

void TEvoCreatureList::FreeAll() {
    for (auto& creature : items_) world_.Free(std::move(creature));
    items_.clear();
    InvalidateIndex();
}

void TEvoCreatureList::DrawAll(CreatureCanvas& canvas) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        PrefetchAhead(items_, i);
        items_[i]->Draw(world_, canvas);
    }
}

void TEvoCreatureList::Update() {
    // Removal keeps the order of the rest, as removing from the list in
    // place would; a creature removed earlier is already Dead when a later
    // one acts.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        PrefetchAhead(items_, i);
        TEvoCreature& c = *items_[i];
        if (c.IsAlive()) {
            c.Act(world_);
            if (kept != i) items_[kept] = std::move(items_[i]);
            ++kept;
        } else {
            if (c.Activity != tActivity::BeingEaten && c.Activity != tActivity::Dead) world_.IncreaseDied();
            c.Activity = tActivity::Dead;
            world_.CreaturePool.PushBack(std::move(items_[i]));
        }
    }
    items_.resize(kept);
    // Every creature has acted, so none names a released one any more.
    world_.FreeReleased();
    SortByPosition();
    if (++stepsSinceRelayout_ >= RelayoutInterval) {
        stepsSinceRelayout_ = 0;
        Relayout();
    }
}

void TEvoCreatureList::Relayout() {
    // Moves the creatures' contents between the list's own objects so that
    // memory order follows list (position) order, which keeps every pass and
    // every neighbour walk close in memory. Unobservable: a creature's
    // identity is its serial, which moves with it. Right after Update every
    // creature has reset its turn, so the only references followed later
    // are Counterparts, remapped here.
    const std::size_t n = items_.size();
    homes_.clear();
    for (auto& c : items_) homes_.push_back(c.get());
    std::sort(homes_.begin(), homes_.end(), std::less<TEvoCreature*>());
    ++relayoutStamp_;
    for (std::size_t k = 0; k < n; ++k) {
        items_[k]->relocateTo_ = homes_[k];
        items_[k]->relayoutStamp_ = relayoutStamp_;
    }
    for (auto& c : items_) {
        TEvoCreature* q = c->Counterpart;
        if (q != nullptr && q->relayoutStamp_ == relayoutStamp_) c->Counterpart = q->relocateTo_;
    }
    // Follow each cycle of the permutation once; an object whose content is
    // in place points to itself.
    for (TEvoCreature* start : homes_) {
        if (start->relocateTo_ == start) continue;
        TEvoCreature held = *start;
        TEvoCreature* dest = start->relocateTo_;
        while (dest != start) {
            TEvoCreature next = *dest;
            TEvoCreature* nextDest = dest->relocateTo_;
            *dest = held;
            dest->relocateTo_ = dest;
            held = next;
            dest = nextDest;
        }
        *start = held;
        start->relocateTo_ = start;
    }
    for (std::size_t k = 0; k < n; ++k) {
        items_[k].release();
        items_[k].reset(homes_[k]);
    }
}

void TEvoCreatureList::Interact() {
    if (world_.Closing) return;
    for (auto& baby : world_.Newborns) world_.Release(std::move(baby));
    world_.Newborns.clear();
    world_.DroppedNewborns = 0;
    Encounters();
    AddNewborns();
}

void TEvoCreatureList::AddNewborns() {
    const auto c = static_cast<std::int64_t>(items_.size());
    const std::int64_t n = static_cast<std::int64_t>(world_.Newborns.size()) + world_.DroppedNewborns;
    world_.OverflowFlag = c + n - 1 > world_.PopulationLimit();
    if (world_.OverflowFlag) {
        for (auto& baby : world_.Newborns) world_.Release(std::move(baby));
    } else {
        for (auto& baby : world_.Newborns) {
            items_.push_back(std::move(baby));
            SaturatingIncrement(world_.BornCount);
        }
        if (!world_.Newborns.empty()) InvalidateIndex();
    }
    world_.Newborns.clear();
    world_.DroppedNewborns = 0;
}

int TEvoCreatureList::FindX(int v) const {
    int lo = 0;
    int hi = static_cast<int>(items_.size()) - 1;
    int previous = hi;
    int mid = 0;
    while (hi >= lo) {
        mid = lo + (hi - lo) / 2;
        const int x = items_[static_cast<std::size_t>(mid)]->X;
        if (x == v || mid == previous) break;
        if (v > x) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
        previous = mid;
    }
    return mid;
}

void TEvoCreatureList::SeedPopulation() {
    world_.FreeCreaturePool();
    const auto limit = static_cast<std::int64_t>(world_.PopulationLimit());
    const bool loaded = world_.settings.SettingsLoaded;
    for (int i = 0; i < SpeciesCount; ++i) {
        const tCreatureProperties& record =
            loaded ? world_.Record(i) : DefaultCreatureProperties()[static_cast<std::size_t>(i)];
        const int count = world_.Record(i).StartingCount;
        for (int made = 0; made < count; ++made) {
            AddCreature(record);
            if (static_cast<std::int64_t>(items_.size()) > limit) return;
        }
    }
}

void TEvoCreatureList::SortByPosition() {
    const std::size_t n = items_.size();
    indexValid_ = true;
    cells_.Clear();
    slots_.resize(n);
    if (n == 0) return;

    // One pass over the creatures' memory; the rest works on this copy.
    positions_.resize(n);
    int minX = items_[0]->X, maxX = minX, minY = items_[0]->Y, maxY = minY;
    for (std::size_t i = 0; i < n; ++i) {
        PrefetchAhead(items_, i);
        const TEvoCreature& c = *items_[i];
        positions_[i] = {c.X, c.Y, static_cast<std::uint8_t>(c.SpeciesIndex()), c.Sex};
        minX = std::min(minX, c.X);
        maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y);
        maxY = std::max(maxY, c.Y);
    }
    sortBuffer_.resize(n);

    if (cells_.Count(positions_, minX, maxX, minY, maxY)) {
        // Counting sort by cell: stable, linear, and its offsets are the
        // cell index.
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t to = cells_.Place(positions_[i].X, positions_[i].Y);
            sortBuffer_[to] = std::move(items_[i]);
            slots_[to] = positions_[i];
        }
        cells_.Finish();
        items_.swap(sortBuffer_);
    } else {
        // Bottom-up merge sort between the list and the buffer.
        auto* src = &items_;
        auto* dst = &sortBuffer_;
        for (std::size_t width = 1; width < n; width *= 2) {
            for (std::size_t lo = 0; lo < n; lo += 2 * width) {
                const std::size_t mid = std::min(lo + width, n);
                const std::size_t hi = std::min(lo + 2 * width, n);
                std::size_t a = lo, b = mid, out = lo;
                while (a < mid && b < hi) {
                    if (ComesBefore(*(*src)[b], *(*src)[a])) {
                        (*dst)[out++] = std::move((*src)[b++]);
                    } else {
                        (*dst)[out++] = std::move((*src)[a++]);
                    }
                }
                while (a < mid) (*dst)[out++] = std::move((*src)[a++]);
                while (b < hi) (*dst)[out++] = std::move((*src)[b++]);
            }
            std::swap(src, dst);
        }
        if (src != &items_) items_.swap(sortBuffer_);
        for (std::size_t i = 0; i < n; ++i) {
            const TEvoCreature& c = *items_[i];
            slots_[i] = {c.X, c.Y, static_cast<std::uint8_t>(c.SpeciesIndex()), c.Sex};
        }
    }
}

template <typename Visit>
void TEvoCreatureList::ForEachInRect(const CellRect& rect, Visit&& visit) {
    if (cells_.Valid() && useCellIndex_) {
        cells_.ForEachInRect(rect, visit);
        return;
    }
    // The walk from FindX: it never starts past the first creature of
    // column rect.Left and stops after the first creature beyond rect.Right.
    const std::size_t start = rect.Left < 2 ? 0 : static_cast<std::size_t>(FindX(rect.Left - 1));
    for (std::size_t j = start; j < items_.size(); ++j) {
        const TEvoCreature& n = *items_[j];
        if (InRect(rect, n) && !visit(j)) return;
        if (n.X > rect.Right) return;
    }
}

void TEvoCreatureList::ComputeDiet() {
    // Exactly TEvoCreature::Eats, once per pair of species instead of once
    // per pair of creatures.
    for (int s = 0; s < SpeciesCount; ++s) {
        const tCreatureProperties& eater = world_.Record(s);
        unsigned food = 0;
        if (eater.StepSize > 0 && !eater.FoodList.empty()) {
            for (int o = 0; o < SpeciesCount; ++o) {
                const std::string& name = world_.Record(o).DisplayName;
                if (!name.empty() && eater.FoodList.find(name) != std::string::npos) food |= 1u << o;
            }
        }
        food_[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(food);
        relevant_[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(food | (1u << s));
    }
}

void TEvoCreatureList::Encounters() {
    if (!indexValid_) SortByPosition();
    ComputeDiet();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        PrefetchAhead(items_, i);
        Turn(i);
    }
}

void TEvoCreatureList::Turn(std::size_t index) {
    TEvoCreature& c = *items_[index];
    if (c.CanAct()) {
        TEvoCreature* eatNow = nullptr;
        TEvoCreature* chase = nullptr;
        world_.SeenMate = nullptr;
        bool bred = false;
        const Slot self = slots_[index];
        // Neighbours of a species that is neither c's own nor c's food can
        // neither breed with c, nor fight it, nor feed it: passing over them
        // changes nothing.
        const unsigned relevant = relevant_[self.Species];
        const unsigned food = food_[self.Species];
        ForEachInRect(c.InfluenceRect(world_), [&](std::size_t j) {
            const Slot& s = slots_[j];
            if (((relevant >> s.Species) & 1u) == 0) return true;
            const bool sameKind = s.Species == self.Species;
            // Of c's kind and sex and out of reach: no mate, and a rival it
            // cannot fight. Passing over it changes nothing either.
            if (sameKind && s.Sex == self.Sex && !CellsTouch(s, self)) return true;
            TEvoCreature& n = *items_[j];
            if (&n == &c || !n.CanAct()) return true;
            // Only a creature of c's own kind can be a mate.
            if (sameKind && c.TryBreed(world_, n)) {
                bred = true;
                return false;
            }
            switch (c.Assess(n, ((food >> s.Species) & 1u) != 0)) {
                case tAssessment::Rival:
                    c.Compete(world_, n);
                    break;
                case tAssessment::FoodInReach:
                    eatNow = &n;
                    break;
                case tAssessment::FoodOutOfReach:
                    chase = &n;
                    break;
                case tAssessment::NoInterest:
                    break;
            }
            return true;
        });
        if (!bred) {
            if (eatNow != nullptr) {
                c.Eat(world_, *eatNow);
            } else {
                if (world_.SeenMate != nullptr && c.Partner == nullptr) {
                    c.Partner = world_.SeenMate;
                    c.HasPartner = true;
                } else if (c.Prey == nullptr && chase != nullptr) {
                    c.Prey = chase;
                    c.HasPrey = true;
                }
                c.Steer();
            }
        }
    }
    // The bite of a creature that keeps eating; also the second bite of one
    // that has just started on a plant that survived the first.
    if (c.Activity == tActivity::Eating && c.Counterpart != nullptr && c.Counterpart->Activity != tActivity::Dead)
        c.Eat(world_, *c.Counterpart);
}

}  // namespace tavones
