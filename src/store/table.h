#pragma once
// A fixed table with the index range it is documented with, so that
// ENDOFDATA[i] reads as in the documentation: Table<int32_t, 1, 16256>.
//
// Indices are checked in debug and sanitizer builds (VISTEL_CHECK_BOUNDS);
// a bad index there is a programming error and aborts with the range.
// Values read from files or typed by users are checked where they enter,
// never left to this check.

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace vistel {

[[noreturn]] inline void table_index_fault(long index, long lo, long hi) {
    std::fprintf(stderr, "table index %ld outside %ld..%ld\n", index, lo, hi);
    std::abort();
}

template <typename T, long LO, long HI> class Table {
    static_assert(HI >= LO, "empty table");

public:
    static constexpr long low = LO;
    static constexpr long high = HI;
    static constexpr std::size_t count = static_cast<std::size_t>(HI - LO + 1);

    // Trivial on purpose: the store's tables live in zero-filled pages that
    // stay untouched until used (see store.cpp), so constructing them must
    // write nothing. A local table is zeroed by value-initialisation:
    // `T_VECTOR v{};`.
    Table() = default;

    T& operator[](long i) {
        check(i);
        return m_items[i - LO];
    }
    const T& operator[](long i) const {
        check(i);
        return m_items[i - LO];
    }

    static constexpr bool contains(long i) { return i >= LO && i <= HI; }

    T* data() { return m_items; }
    const T* data() const { return m_items; }
    // Address of element i, for bulk copies into a range of the table.
    T* at_ptr(long i) {
        check(i);
        return m_items + (i - LO);
    }
    const T* at_ptr(long i) const {
        check(i);
        return m_items + (i - LO);
    }

private:
    static void check([[maybe_unused]] long i) {
#if defined(VISTEL_CHECK_BOUNDS)
        if (i < LO || i > HI)
            table_index_fault(i, LO, HI);
#endif
    }

    T m_items[count];
};

} // namespace vistel
