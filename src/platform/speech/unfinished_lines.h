// The lines a speech server has been sent and has not yet reported ended or
// cancelled, by their message numbers. The server reports on a thread of
// its own, and may report a line before the call that sent it has told its
// number; a report of a line no longer counted (one cancelled by a hush,
// reported later) changes nothing.
#pragma once

#include <cstddef>
#include <mutex>
#include <set>

namespace platform {

class UnfinishedLines {
 public:
    // Line `id` was sent.
    void sent(std::size_t id);
    // The server reported line `id` ended or cancelled.
    void reported(std::size_t id);
    // None is counted any longer (cancelled, or given up on).
    void forget_all();
    bool any() const;

 private:
    mutable std::mutex lock_;
    std::set<std::size_t> unfinished_;     // sent, not yet reported
    std::set<std::size_t> reported_early_;  // reported before sent() told of them
    std::size_t highest_sent_ = 0;          // the newest line sent
};

}  // namespace platform
