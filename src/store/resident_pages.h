#pragma once
// Making pages of the store resident and writable ahead of their writes.

#include <cstddef>
#include <cstdint>

namespace vistel {

// The pages of [begin, end) made resident and writable; they keep what
// they hold. Where the kernel refuses the advice, the writes fault the
// pages in as before.
void populate_pages(const void* begin, const void* end);

// Keeps the pages in front of a writer that moves forward through a table
// resident, a step at a time: a fault for every page of fresh memory costs
// the writer more than its writes, most of all while other threads fill
// fresh pages too, and a step takes the kernel's locks once. Trivial and
// zero in its zero state, as the store's tables are.
class ResidentAhead {
public:
    // Makes the pages up to `step` bytes beyond `upto` resident when `upto`
    // lies beyond what is.
    void reach(const void* upto, std::size_t step) {
        const auto at = reinterpret_cast<std::uintptr_t>(upto);
        if (at <= m_end)
            return;
        const std::uintptr_t end = at + step;
        populate_pages(reinterpret_cast<const void*>(at > m_end + step ? at : m_end),
                       reinterpret_cast<const void*>(end));
        m_end = end;
    }

private:
    std::uintptr_t m_end;
};

} // namespace vistel
