#pragma once

#include <cstdlib>
#include <memory>

namespace tavones {

// An xcb reply (or error), which the caller frees with free().
template <typename Reply>
struct ReplyDeleter {
    void operator()(Reply* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, ReplyDeleter<Reply>>;

}  // namespace tavones
