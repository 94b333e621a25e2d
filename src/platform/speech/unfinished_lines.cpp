#include "platform/speech/unfinished_lines.h"

namespace platform {

void UnfinishedLines::sent(std::size_t id) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (id > highest_sent_) highest_sent_ = id;
    if (reported_early_.erase(id) == 0) unfinished_.insert(id);
}

void UnfinishedLines::reported(std::size_t id) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (unfinished_.erase(id) != 0) return;
    // The server numbers its lines upwards: a report of a line no newer
    // than the last one sent is of a line forgotten, not of one yet to be
    // sent.
    if (id > highest_sent_) reported_early_.insert(id);
}

void UnfinishedLines::forget_all() {
    const std::lock_guard<std::mutex> guard(lock_);
    unfinished_.clear();
}

bool UnfinishedLines::any() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return !unfinished_.empty();
}

}  // namespace platform
