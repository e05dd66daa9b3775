#pragma once

#include <chrono>

namespace morvane {

// The blocking waits of the handlers (1 s before a re-read, 2 s after a
// button). The windows stay painted, but no operator input and no other
// handler runs meanwhile.
class Waits {
public:
    virtual ~Waits() = default;
    virtual void wait(std::chrono::milliseconds duration) = 0;
};

} // namespace morvane
