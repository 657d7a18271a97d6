#pragma once
// The frame of one point in a packed micro file, written once for the two
// ways its stream is read: through the 65536-byte buffer (ADD_PMI_DATA) and
// from the file's bytes laid into the file store (PackedFileInStore). A
// stream `in` supplies
//
//   void integer(int32_t&), real(float&), text(std::string&);
//                                 items; bytes past the end of the file read
//                                 as 0 and set past_end()
//   bool past_end() const;
//   LoadError ended() const;      why the stream ran out
//   int64_t position() const;     the file-store offset of this file plus
//                                 the bytes of it consumed so far
//   void image(int64_t first, int32_t n);
//                                 the next n bytes, to file-store elements
//                                 first.. (the last one is in the store)

#include <cstdint>
#include <string>

#include "files/load_error.h"
#include "files/packed_file.h"
#include "files/setup_block_reader.h"
#include "store/store.h"

namespace vistel::packed_point {

inline constexpr int32_t kMarkerBeforeSetup = 997;
inline constexpr int32_t kMarkerBeforeImage = 998;
inline constexpr int32_t kMarkerAfterImage = 999;
// A micro file is loaded up to this many bytes, so no packed point can be
// longer.
inline constexpr int32_t kMaxPointLength = MAXGRCBUF;

inline const char* const kInvalidData = "Exiting the Vistel application, invalid data in file.";
inline const char* const kBuffersTooSmall = "Exiting the Vistel application, buffers too small.";

// The items of a setup block from a packed stream; the block stops as soon
// as the stream has run past the end of the file, so no limit or count is
// judged on bytes the file does not hold.
template <class Stream> class SetupReader : public setup_block::Reader<SetupReader<Stream>> {
public:
    explicit SetupReader(Stream& in) : m_in(in) {}

    void integer(int32_t& value) {
        m_in.integer(value);
        stop_past_end();
    }
    void real(float& value) {
        m_in.real(value);
        stop_past_end();
    }
    void text(std::string& value) {
        m_in.text(value);
        stop_past_end();
    }
    // A packed file's second selector real replaces the receiver selector;
    // the writer puts the same value in both places.
    void second_selector() { real(store.WGLITTER); }

private:
    void stop_past_end() const {
        if (m_in.past_end())
            throw setup_block::BlockStopped{};
    }

    Stream& m_in;
};

template <class Stream> LoadStatus read_setup_block(Stream& in, int32_t I) {
    SetupReader<Stream> io(in);
    setup_block::read_setup_block(io, I);
    return io.refused();
}

// Bytes read behind the end of the file read as 0; acting on them would
// place regions and copy image bytes the file never held.
template <class Stream> LoadStatus require_inside_file(const Stream& in) {
    if (in.past_end())
        return in.ended();
    return std::nullopt;
}

template <class Stream> LoadStatus read_marker(Stream& in, int32_t expected) {
    int32_t marker = 0;
    in.integer(marker);
    if (LoadStatus bad = require_inside_file(in))
        return bad;
    return CHECKTHEPOINT(expected, marker);
}

// Image start s and length e as the writer produces them: e is a loaded
// micro file's length, s lies in 1..e+1, and s = e = 0 is a point without
// data (one byte at position 0).
inline bool plausible_image_range(int32_t s, int32_t e) {
    return e >= 0 && e <= kMaxPointLength && s >= 0 && s <= e + 1;
}

// Point i's image bytes land at store elements base + s .. base + e. They
// must lie behind the last position of point i-1's region, so that no
// point overwrites another. Requiring this also when point i fills nothing
// (s = e + 1) keeps the region ends ascending, so checking the one
// neighbour protects all earlier points.
inline bool clear_of_previous(int32_t i, int64_t base, int32_t s) {
    if (i < 2)
        return true;
    const int64_t previous_end =
        static_cast<int64_t>(store.STARTOFDATA[i - 1]) + store.ENDOFDATA[i - 1];
    return base + s > previous_end;
}

template <class Stream> LoadStatus read_point(Stream& in, int32_t i) {
    int32_t s = 0;
    int32_t e = 0;
    in.integer(s);
    in.integer(e);
    if (LoadStatus bad = read_marker(in, kMarkerBeforeSetup))
        return bad;
    if (!plausible_image_range(s, e))
        return load_fatal(kInvalidData);
    // Widened so a stream beyond 2 GB cannot wrap it into the store.
    const int64_t base = in.position();
    if (base >= TOTALNUMBEROFBYTES)
        return load_fatal(kBuffersTooSmall);
    store.FILEPTRS[i] = s;
    store.ENDOFDATA[i] = e;
    store.STARTOFDATA[i] = static_cast<int32_t>(base);

    if (LoadStatus bad = read_setup_block(in, i))
        return bad;
    if (LoadStatus bad = read_marker(in, kMarkerBeforeImage))
        return bad;

    if (base + e >= TOTALNUMBEROFBYTES)
        return load_fatal(kBuffersTooSmall);
    if (!clear_of_previous(i, base, s))
        return load_fatal(kInvalidData);
    if (s <= e) {
        in.image(base + s, e - s + 1);
        if (LoadStatus bad = require_inside_file(in))
            return bad;
    }
    return read_marker(in, kMarkerAfterImage);
}

} // namespace vistel::packed_point
