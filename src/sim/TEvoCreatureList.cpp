#include "sim/TEvoCreatureList.h"

#include <algorithm>
#include <functional>

#include "sim/CreatureCanvas.h"
#include "sim/World.h"
#include "store/Defaults.h"
#include "util/Prefetch.h"

namespace tavones {
namespace {

// Creatures ahead of a pass whose memory is requested early.
constexpr std::size_t PrefetchDistance = 8;

// Requests the memory of creature i + 2 * PrefetchDistance, and of the
// Counterpart of creature i + PrefetchDistance, whose own memory was
// requested that many steps before: the passes that follow Counterparts
// (acting, the bite, drawing the partner mark) find both at hand.
template <typename Items>
void PrefetchAhead(const Items& items, std::size_t i) {
    if (i + 2 * PrefetchDistance < items.size())
        PrefetchForRead(items[i + 2 * PrefetchDistance].get(), sizeof(TEvoCreature));
    if (i + PrefetchDistance < items.size()) {
        if (const TEvoCreature* q = items[i + PrefetchDistance]->Counterpart) PrefetchForRead(q, sizeof(TEvoCreature));
    }
}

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
    if (!canvas.DrawsPixels()) {
        // Headless runs only count: no calls for pixels nobody sees.
        for (const std::unique_ptr<TEvoCreature>& c : items_) {
            if (c->Activity != tActivity::Dead) c->CountInCensus(world_);
        }
        return;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        PrefetchAhead(items_, i);
        items_[i]->Draw(world_, canvas);
    }
}

void TEvoCreatureList::Update() {
    // Removal keeps the order of the rest, as removing from the list in
    // place would; a creature removed earlier is already Dead when a later
    // one acts. Acting moves only the actor, so the sort's copy of where
    // each one stands is taken here, while its memory is at hand.
    std::size_t kept = 0;
    positions_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        PrefetchAhead(items_, i);
        TEvoCreature& c = *items_[i];
        if (c.IsAlive()) {
            c.Act(world_);
            positions_[kept] = SlotOf(c);
            if (kept != i) items_[kept] = std::move(items_[i]);
            ++kept;
        } else {
            if (c.Activity != tActivity::BeingEaten && c.Activity != tActivity::Dead) world_.IncreaseDied();
            c.Activity = tActivity::Dead;
            world_.CreaturePool.PushBack(std::move(items_[i]));
        }
    }
    items_.resize(kept);
    positions_.resize(kept);
    // Every creature has acted, so none names a released one any more.
    world_.FreeReleased();
    const bool relayout = items_.size() >= relayoutFrom_;
    if (relayout) RankHomes();
    SortGathered(relayout);
    if (relayout) Relayout();
}

void TEvoCreatureList::RankHomes() {
    // The creatures' objects in address order, and each one's place in it.
    // Since the last relayout the list has only lost creatures and gained
    // newborns at its end: an ascending run and a short tail, so sorting
    // the tail and merging is linear in practice.
    const std::size_t n = items_.size();
    homes_.resize(n);
    rankOf_.resize(n);
    dest_.resize(n);
    if (n == 0) return;
    const std::less<const TEvoCreature*> before;
    std::size_t run = 1;
    while (run < n && before(items_[run - 1].get(), items_[run].get())) ++run;
    tail_.clear();
    for (std::size_t i = run; i < n; ++i) tail_.push_back(static_cast<std::uint32_t>(i));
    std::sort(tail_.begin(), tail_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return before(items_[a].get(), items_[b].get()); });
    std::size_t a = 0;
    std::size_t b = 0;
    for (std::size_t r = 0; r < n; ++r) {
        std::size_t i;
        if (b == tail_.size() || (a < run && before(items_[a].get(), items_[tail_[b]].get()))) {
            i = a++;
        } else {
            i = tail_[b++];
        }
        homes_[r] = items_[i].get();
        rankOf_[i] = static_cast<std::uint32_t>(r);
    }
}

void TEvoCreatureList::Relayout() {
    // Moves the creatures' contents between the list's own objects so that
    // memory order follows list (position) order, which keeps every pass and
    // every neighbour walk close in memory. Unobservable: a creature's
    // identity is its serial, which moves with it. Right after Update every
    // creature has reset its turn, so the only references followed later
    // are Counterparts, remapped here: the content at homes_[r] goes to
    // homes_[dest_[r]].
    const std::size_t n = items_.size();
    // Through a copy rather than along the permutation's cycles. The reads
    // follow the address order and stream; the writes scatter, but into
    // one block, which costs far less than scattered reads of the objects
    // (after a repopulation the permutation is random).
    // Never shrunk: a population that falls and grows again (as after each
    // repopulation) would otherwise have the copies made anew.
    if (relayoutCopy_.size() < n) relayoutCopy_.resize(n, TEvoCreature(0));
    counterparts_.clear();
    for (std::size_t r = 0; r < n; ++r) {
        if (r + 2 * PrefetchDistance < n) PrefetchForRead(homes_[r + 2 * PrefetchDistance], sizeof(TEvoCreature));
        TEvoCreature& old = *homes_[r];
        const std::uint32_t k = dest_[r];
        relayoutCopy_[k] = old;
        if (old.Counterpart != nullptr) counterparts_.push_back(k);
        // The content has been copied, so the object is free to tell where
        // it went: in a field that the copy back overwrites.
        old.LastPrey = k;
    }
    // A Counterpart that names a list creature's object follows its content;
    // one naming any other object (pooled, or released and kept) keeps it.
    // What such an object holds is arbitrary, but never the slot of a copy
    // with its own identity: identities are never shared.
    for (const std::uint32_t k : counterparts_) {
        TEvoCreature*& q = relayoutCopy_[k].Counterpart;
        const TEvoCreature::Serial went = q->LastPrey;
        if (went < n && relayoutCopy_[went].Identity() == q->Identity()) q = homes_[went];
    }
    for (std::size_t k = 0; k < n; ++k) *homes_[k] = relayoutCopy_[k];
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
    // One pass over the creatures' memory; the rest works on this copy.
    const std::size_t n = items_.size();
    positions_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        PrefetchAhead(items_, i);
        positions_[i] = SlotOf(*items_[i]);
    }
    SortGathered(false);
}

void TEvoCreatureList::SortGathered(bool relayout) {
    const std::size_t n = items_.size();
    indexValid_ = true;
    cells_.Clear();
    slots_.resize(n);
    if (n == 0) return;

    int minX = positions_[0].X, maxX = minX, minY = positions_[0].Y, maxY = minY;
    for (const Slot& p : positions_) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    sortBuffer_.resize(n);
    auto place = [&](std::size_t i, std::uint32_t to) {
        sortBuffer_[to] = std::move(items_[i]);
        slots_[to] = positions_[i];
        if (relayout) dest_[rankOf_[i]] = to;
    };
    if (cells_.Count(positions_, minX, maxX, minY, maxY)) {
        // Counting sort by cell: stable, linear, and its offsets are the
        // cell index.
        for (std::size_t i = 0; i < n; ++i) place(i, cells_.Place(positions_[i].X, positions_[i].Y));
        cells_.Finish();
    } else {
        // Bottom-up merge sort of the list's indices, stable.
        order_.resize(n);
        orderBuffer_.resize(n);
        for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<std::uint32_t>(i);
        auto comesBefore = [&](std::uint32_t a, std::uint32_t b) {
            const Slot& p = positions_[a];
            const Slot& q = positions_[b];
            return p.X < q.X || (p.X == q.X && p.Y < q.Y);
        };
        for (std::size_t width = 1; width < n; width *= 2) {
            for (std::size_t lo = 0; lo < n; lo += 2 * width) {
                const std::size_t mid = std::min(lo + width, n);
                const std::size_t hi = std::min(lo + 2 * width, n);
                std::size_t a = lo, b = mid, out = lo;
                while (a < mid && b < hi)
                    orderBuffer_[out++] = comesBefore(order_[b], order_[a]) ? order_[b++] : order_[a++];
                while (a < mid) orderBuffer_[out++] = order_[a++];
                while (b < hi) orderBuffer_[out++] = order_[b++];
            }
            order_.swap(orderBuffer_);
        }
        for (std::size_t to = 0; to < n; ++to) place(order_[to], static_cast<std::uint32_t>(to));
    }
    items_.swap(sortBuffer_);
}

void TEvoCreatureList::CollectNeighbours(const CellRect& rect, const Slot& self) {
    candidateCount_ = 0;
    const unsigned kind = KindOf(self);
    if (cells_.Valid() && useCellIndex_) {
        const CellRect r = cells_.Clip(rect);
        if (r.Left > r.Right || r.Top > r.Bottom) return;
        const std::uint32_t* starts = cells_.Starts();
        const auto top = static_cast<std::size_t>(r.Top - cells_.Top());
        const auto bottom = static_cast<std::size_t>(r.Bottom - cells_.Top()) + 1;
        // Every slot collected lies between these two; one more is written.
        const std::size_t most = starts[cells_.ColumnBase(r.Right) + bottom] - starts[cells_.ColumnBase(r.Left) + top];
        if (candidates_.size() <= most) candidates_.resize(most + 1);
        std::uint32_t* out = candidates_.data();
        std::size_t count = 0;
        // The cells touching self's are rows self.Y - 1 to self.Y + 1 of
        // columns self.X - 1 to self.X + 1; self's own cell lies inside r.
        const auto nearTop = static_cast<std::size_t>((self.Y > r.Top ? self.Y - 1 : r.Top) - cells_.Top());
        const auto nearBottom =
            static_cast<std::size_t>((self.Y < r.Bottom ? self.Y + 1 : r.Bottom) - cells_.Top()) + 1;
        const std::int64_t selfX = self.X;
        std::size_t base = cells_.ColumnBase(r.Left);
        const std::size_t columnStep = cells_.ColumnStep();
        for (std::int64_t column = r.Left; column <= r.Right; ++column, base += columnStep) {
            const std::uint32_t from = starts[base + top];
            const std::uint32_t end = starts[base + bottom];
            const bool near = column >= selfX - 1 && column <= selfX + 1;
            const std::uint32_t nearFrom = near ? starts[base + nearTop] : from;
            const std::uint32_t nearEnd = near ? starts[base + nearBottom] : from;
            count = visits_.Collect(kind, from, end, nearFrom, nearEnd, out, count);
        }
        candidateCount_ = count;
        return;
    }
    // The walk from FindX: it never starts past the first creature of
    // column rect.Left and stops after the first creature beyond rect.Right.
    // As the reference, it ignores what the encounters have learnt.
    const std::size_t start = rect.Left < 2 ? 0 : static_cast<std::size_t>(FindX(rect.Left - 1));
    for (std::size_t j = start; j < items_.size(); ++j) {
        const TEvoCreature& n = *items_[j];
        if (n.X > rect.Right) break;
        if (!InRect(rect, n)) continue;
        if (!visits_.Visits(kind, KindOf(slots_[j]), CellsTouch(slots_[j], self))) continue;
        if (candidates_.size() <= candidateCount_) candidates_.resize(candidateCount_ + 1);
        candidates_[candidateCount_++] = static_cast<std::uint32_t>(j);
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
    }
}

std::size_t TEvoCreatureList::SlotOf(const TEvoCreature* creature) const {
    const CellRect cell = cells_.Clip({creature->X, creature->Y, creature->X, creature->Y});
    if (cell.Left > cell.Right || cell.Top > cell.Bottom) return items_.size();
    const std::size_t at = cells_.ColumnBase(cell.Left) + static_cast<std::size_t>(cell.Top - cells_.Top());
    for (std::uint32_t j = cells_.Starts()[at]; j < cells_.Starts()[at + 1]; ++j) {
        if (items_[j].get() == creature) return j;
    }
    return items_.size();
}

void TEvoCreatureList::Encounters() {
    if (!indexValid_) SortByPosition();
    ComputeDiet();
    visits_.Build(slots_, food_);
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
        // First, from the slots alone, the neighbours that can matter (see
        // VisitMasks), in the order of the walk.
        const unsigned food = food_[self.Species];
        // c itself is no neighbour: its turn passes over it.
        visits_.MarkCannotAct(index);
        CollectNeighbours(c.InfluenceRect(world_), self);
        visits_.MarkCanAct(index);
        for (std::size_t k = 0; k < candidateCount_; ++k) PrefetchForRead(items_[candidates_[k]].get());
        // A neighbour found unable to act is flagged so that later turns
        // pass over it without touching it.
        auto flag = [&](std::size_t j, const TEvoCreature& n) {
            if (!n.CanAct()) visits_.MarkCannotAct(j);
        };
        for (std::size_t k = 0; k < candidateCount_; ++k) {
            const std::size_t j = candidates_[k];
            TEvoCreature& n = *items_[j];
            if (&n == &c) continue;
            if (!n.CanAct()) {
                flag(j, n);
                continue;
            }
            const unsigned species = slots_[j].Species;
            // Only a creature of c's own kind can be a mate.
            if (species == self.Species && c.CanMate(n) && c.TryBreed(world_, n)) {
                flag(j, n);
                bred = true;
                break;
            }
            switch (c.Assess(n, ((food >> species) & 1u) != 0)) {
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
            flag(j, n);
        }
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
    if (c.Activity == tActivity::Eating && c.Counterpart != nullptr && c.Counterpart->Activity != tActivity::Dead) {
        c.Eat(world_, *c.Counterpart);
        // A plant bitten while breeding is being eaten: it can act again.
        if (cells_.Valid()) {
            const std::size_t j = SlotOf(c.Counterpart);
            if (j < items_.size()) visits_.MarkCanAct(j);
        }
    }
    if (!c.CanAct()) visits_.MarkCannotAct(index);
}

}  // namespace tavones
