#pragma once
// The bytes of one setup block built from the store, for tools and tests
// that make result files: the same field order and encoding as the packed
// writer, with the choices a calculation's micro files may differ in.
//
// Point I's block takes the setup copy of the store and point I's tables;
// its polarization vectors come from point_polarization[I],
// point_aa_polarization[I] and point_ab_polarization[I], its receiver
// selector from point_wglitter[I]. Like the packed writer it sets FIRSTSET
// from that selector.

#include <cstdint>
#include <optional>
#include <vector>

namespace vistel {

struct SetupBlockOptions {
    // 1 leaves out every item a type-1 block lacks.
    int32_t block_type = 2;
    // At or below 0.001 (as a 32-bit real) the block carries no selector.
    double show_data_marker = 1.0;
    // The second selector real of a type-2 block; the receiver selector
    // again when not given.
    std::optional<double> second_selector;
};

std::vector<uint8_t> build_setup_block(int32_t I, const SetupBlockOptions& options = {});

} // namespace vistel
