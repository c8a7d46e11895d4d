#pragma once

#include <QString>
#include <cstddef>

namespace quorvane::testing {

// What a running program holds, in figures that can be counted rather than timed: the memory
// guard compares them after a few prompts and after many, and the soak benchmark prints them.
struct MemoryCounts {
    qsizetype objects = 0;      // QObjects reachable from the application and its windows
    qsizetype windows = 0;      // top-level widgets, hidden ones included
    std::size_t heapBytes = 0;  // malloc'd and still in use (mallinfo2: arenas and mmapped)
    std::size_t rssBytes = 0;   // resident set size

    [[nodiscard]] static MemoryCounts Now();
    [[nodiscard]] QString ToString() const;
};

}  // namespace quorvane::testing
