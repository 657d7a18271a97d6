#pragma once

#include <functional>

namespace vistel {

// Runs work(part) for every part in 0 .. parts - 1 and returns when all have
// run. The calling thread takes parts itself; the others go to a few
// threads kept for the whole run of the program (usable_cpus() - 1 of them,
// at most ten), so a split costs the wake-up of a sleeping thread, not the
// start of one. Parts run in any order and at the same time: each must
// write its own memory only. Between splits the kept threads sleep.
// A call made while another split is running (from a part, or from a second
// thread) runs its parts one after the other on the calling thread. The
// first exception a part throws is thrown again here once every part has
// ended.
void run_in_parts(int parts, const std::function<void(int part)>& work);

// How many parts a split can run at the same time: the calling thread and
// the kept threads (at least 1).
int parallel_parts();

// The rows [first, last) of part `part` when `rows` rows are cut into
// `parts` runs of nearly equal length, in order.
struct RowRange {
    int first = 0;
    int last = 0;
};
RowRange part_rows(int rows, int parts, int part);

// How many blocks of `block` rows `rows` rows take, the last one short.
int row_blocks(int rows, int block);

// The same cut made at multiples of `block` rows only (the last run ends at
// `rows`); a part may get no rows when there are fewer blocks than parts.
RowRange part_rows_in_blocks(int rows, int parts, int part, int block);

} // namespace vistel
