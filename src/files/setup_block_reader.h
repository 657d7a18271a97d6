#pragma once
// What the two setup block readers share: the items that are judged rather
// than stored as they come, and the run of a whole block. A reader supplies
// integer(), real(), text() and second_selector(), and throws BlockStopped
// from an item that cannot be read, so that nothing behind the end of the
// data is used. A value the store cannot hold stops the block the same way,
// and the error is kept for the caller: nothing is thrown out of a reader.

#include <cstdint>
#include <string>
#include <utility>

#include "files/setup_block_rules.h"
#include "files/setup_block_walk.h"
#include "store/store.h"

namespace vistel::setup_block {

// The block ends early; the reader's caller learns why from the reader.
struct BlockStopped {};

template <class Derived> class Reader {
public:
    static constexpr bool kReading = true;

    bool type2() const { return store.MICTYPE >= 2; }

    void block_type() {
        int32_t type = 0;
        self().integer(type);
        refuse(accept_block_type(type));
    }

    // Only the first point names the CAD file; the others' copies are read
    // and dropped.
    void cad_file(int32_t I) {
        std::string name;
        self().text(name);
        if (I == 1)
            store.POLYGONFILE = std::move(name);
    }

    void flag(bool& value) {
        std::string text;
        self().text(text);
        value = flag_of_text(text);
    }

    void count(int32_t& value, int32_t lo, int32_t hi, const char* what) {
        self().integer(value);
        refuse(require_within(value, lo, hi, what));
    }

    void show_data_marker() {
        self().real(store.WGLITTER);
        store.OLDSHOWDATA = marks_old_show_data(store.WGLITTER);
    }

    bool has_receiver_selector() const { return !store.OLDSHOWDATA; }

    void receiver_selectors(int32_t) {
        self().real(store.WGLITTER);
        store.FIRSTSET = selects_first_receiver(store.WGLITTER);
        if (type2())
            self().second_selector();
    }

    // Stops the block when STATUS holds an error, keeping it for the caller.
    void refuse(LoadStatus status) {
        if (!status)
            return;
        m_refused = std::move(status);
        throw BlockStopped{};
    }

    // Why the store could not take the block; nothing when it could.
    const LoadStatus& refused() const { return m_refused; }

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    LoadStatus m_refused;
};

// Reads point I's block and derives its values; false when the reader
// stopped early (which leaves the derived values untouched) or the store
// could not take the block (io.refused() says why).
template <class R> bool read_setup_block(R& io, int32_t I) {
    try {
        io.refuse(require_within(I, 1, MAX_LINES, "point number"));
        walk_setup_block(io, I);
        io.refuse(derive_point_values(I));
    } catch (const BlockStopped&) {
        return false;
    }
    return true;
}

} // namespace vistel::setup_block
