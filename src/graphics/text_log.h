// Keeps the event log to one event per drawing call: the outermost text
// operation logs, the ones it calls for each character stay quiet.
#pragma once

class TextLogGuard {
   public:
    TextLogGuard() { ++depth_; }
    ~TextLogGuard() { --depth_; }
    TextLogGuard(const TextLogGuard&) = delete;
    TextLogGuard& operator=(const TextLogGuard&) = delete;
    // True for the outermost drawing call only.
    bool outermost() const { return depth_ == 1; }

   private:
    static inline int depth_ = 0;
};
