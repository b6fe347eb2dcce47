#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "sim/TEvoCreature.h"

namespace tavones {

// First-in first-out store of owned creatures (the pool of the dead). Taking
// from the front and adding at the back allocate nothing once the storage
// has grown to its working size.
class CreatureQueue {
public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    TEvoCreature* operator[](std::size_t i) const { return items_[head_ + i].get(); }

    void PushBack(std::unique_ptr<TEvoCreature> creature) { items_.push_back(std::move(creature)); }

    std::unique_ptr<TEvoCreature> PopFront() {
        std::unique_ptr<TEvoCreature> front = std::move(items_[head_]);
        ++head_;
        if (head_ == items_.size()) {
            items_.clear();
            head_ = 0;
        } else if (head_ >= 64 && head_ * 2 >= items_.size()) {
            // Compact in place; the capacity stays.
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        return front;
    }

    void Clear() {
        items_.clear();
        head_ = 0;
    }

private:
    std::vector<std::unique_ptr<TEvoCreature>> items_;
    std::size_t head_ = 0;
};

}  // namespace tavones
