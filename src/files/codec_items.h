#pragma once
// The integer and real items of the three flavours, defined where the
// setup block readers and writer can compile them in place: a result set
// holds millions of them, and a call per item would cost as much as the
// item. An item that lies wholly inside its region or buffer is copied in
// one go; one across a refill or a full block goes through the byte
// routines of codec.cpp, exactly as if taken byte by byte. Included by
// codec.h; include that.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "files/codec.h"
#include "files/codec_bytes.h"
#include "store/store_types.h"

namespace vistel {
namespace codec_detail {

// The address of N bytes of a table from element FIRST on; in checked
// builds both ends are checked, as N single accesses would be.
template <class T> const uint8_t* span_at(const T& table, long first, long n) {
    (void)table.at_ptr(first + n - 1);
    return table.at_ptr(first);
}

template <class T> uint8_t* span_at(T& table, long first, long n) {
    (void)table.at_ptr(first + n - 1);
    return table.at_ptr(first);
}

inline bool region_holds(int32_t ACOUNT, int32_t count, int32_t DATASLUT) {
    return static_cast<int64_t>(ACOUNT) + count - 1 <= DATASLUT;
}

inline void mark_past_end(int32_t& ACOUNT, int32_t& ERR, int32_t DATASLUT) {
    ERR = kCodecPastEnd;
    ACOUNT = std::max(ACOUNT, DATASLUT + 1);
}

// The bytes GETMICBYTE would take, N times from ACOUNT on.
template <int N>
void take_micro_bytes(uint8_t (&bytes)[N], const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT,
                      int32_t STARTOOBUF) {
    std::memcpy(bytes, span_at(BUF, static_cast<long>(STARTOOBUF) + ACOUNT, N), N);
    ACOUNT += N;
}

// True when the next N bytes of the stream are in the buffer, so that
// taking them needs no refill and none of them lies past the file's end.
inline bool packed_holds(const PackedFile& PMI, int32_t ACOUNT, int32_t n) {
    return ACOUNT >= 0 && n <= PMI.valid - ACOUNT;
}

template <int N>
void take_packed_bytes(uint8_t (&bytes)[N], PackedFile& PMI, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    if (packed_holds(PMI, ACOUNT, N)) {
        std::memcpy(bytes, span_at(BUF, ACOUNT + 1, N), N);
        ACOUNT += N;
        return;
    }
    for (int k = 0; k < N; ++k)
        GETGRCBYTE(PMI, bytes[k], BUF, ACOUNT);
}

// True when N more bytes fit the writer's buffer without writing it out.
inline bool output_holds(int32_t ACOUNT, std::size_t n) {
    return ACOUNT >= 0 && ACOUNT <= MAXGRCBUF && n <= static_cast<std::size_t>(MAXGRCBUF - ACOUNT);
}

// The N bytes as N calls of ADDMICBYTE would put them.
inline void put_span(const uint8_t* bytes, std::size_t n, PackedOutput& OUT, T_GRCBUFFER& BUF,
                     int32_t& ACOUNT) {
    if (n > 0 && output_holds(ACOUNT, n)) {
        const auto count = static_cast<int32_t>(n);
        std::memcpy(span_at(BUF, ACOUNT + 1, count), bytes, n);
        ACOUNT += count;
        return;
    }
    for (std::size_t k = 0; k < n; ++k)
        ADDMICBYTE(OUT, bytes[k], BUF, ACOUNT);
}

} // namespace codec_detail

// --- Micro-file flavour ---

inline void MICININT(int32_t& NUMB, const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT, int32_t& ERR,
                     int32_t STARTOOBUF, int32_t DATASLUT) {
    NUMB = 0;
    if (!codec_detail::region_holds(ACOUNT, codec_bytes::kIntBytes, DATASLUT)) {
        codec_detail::mark_past_end(ACOUNT, ERR, DATASLUT);
        return;
    }
    uint8_t bytes[codec_bytes::kIntBytes];
    codec_detail::take_micro_bytes(bytes, BUF, ACOUNT, STARTOOBUF);
    NUMB = codec_bytes::int_from_bytes(bytes);
}

inline void MICINRLDS(float& NUMB, const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT, int32_t& ERR,
                      int32_t STARTOOBUF, int32_t DATASLUT) {
    NUMB = 0.0f;
    if (!codec_detail::region_holds(ACOUNT, codec_bytes::kRealBytes, DATASLUT)) {
        codec_detail::mark_past_end(ACOUNT, ERR, DATASLUT);
        return;
    }
    uint8_t bytes[codec_bytes::kRealBytes];
    codec_detail::take_micro_bytes(bytes, BUF, ACOUNT, STARTOOBUF);
    NUMB = codec_bytes::narrow_real(codec_bytes::real_from_bytes(bytes));
}

// --- Packed flavour ---

inline void GRCININT(PackedFile& PMI, int32_t& NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    uint8_t bytes[codec_bytes::kIntBytes];
    codec_detail::take_packed_bytes(bytes, PMI, BUF, ACOUNT);
    NUMB = codec_bytes::int_from_bytes(bytes);
}

inline void GRCINRLDS(PackedFile& PMI, float& NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    uint8_t bytes[codec_bytes::kRealBytes];
    codec_detail::take_packed_bytes(bytes, PMI, BUF, ACOUNT);
    NUMB = codec_bytes::narrow_real(codec_bytes::real_from_bytes(bytes));
}

// --- Writer flavour ---

inline void MICOUTINT(PackedOutput& DATA_OUTLIST, int32_t NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    uint8_t bytes[codec_bytes::kIntBytes];
    codec_bytes::int_to_bytes(NUMB, bytes);
    codec_detail::put_span(bytes, sizeof bytes, DATA_OUTLIST, BUF, ACOUNT);
}

inline void MICOUTRLDS(PackedOutput& DATA_OUTLIST, double NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    uint8_t bytes[codec_bytes::kRealBytes];
    codec_bytes::real_to_bytes(NUMB, bytes);
    codec_detail::put_span(bytes, sizeof bytes, DATA_OUTLIST, BUF, ACOUNT);
}

} // namespace vistel
