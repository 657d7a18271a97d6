#include "files/codec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/codec_bytes.h"
#include "files/codec_items.h"
#include "store/store.h"

namespace vistel {

using namespace codec_bytes;
using codec_detail::packed_holds;
using codec_detail::put_span;
using codec_detail::span_at;

namespace {

// A rejected length gives back all of its bytes but the first.
constexpr int32_t kLengthStepBack = 3;

// A full or failing disc is an ordinary failure, which the writer's caller
// reports with its reason; anything else is an internal error.
bool disc_failure(int reason) {
    return reason == ENOSPC || reason == EDQUOT || reason == EFBIG || reason == EIO;
}

// Writes N bytes of the stream where the output goes.
void put_block(PackedOutput& OUT, const uint8_t* bytes, int32_t n) {
    if (OUT.memory != nullptr) {
        OUT.memory->insert(OUT.memory->end(), bytes, bytes + n);
        return;
    }
    if (OUT.file.write(bytes, n) == n)
        return;
    const int reason = OUT.file.last_error();
    if (!disc_failure(reason))
        PANIC();
    if (OUT.error == 0)
        OUT.error = reason != 0 ? reason : EIO;
}

} // namespace

// --- Micro-file flavour ---

void GETMICBYTE(uint8_t& BYTETOADD, const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT,
                int32_t STARTOOBUF) {
    BYTETOADD = BUF[STARTOOBUF + ACOUNT];
    ++ACOUNT;
}

void MICINSTRING(const PTRT_FILEBUFFERS& BUF, std::string& MICSA, int32_t& ACOUNT, int32_t& ERR,
                 int32_t STARTOOBUF, int32_t DATASLUT) {
    MICSA.clear();
    int32_t length = 0;
    int32_t length_err = 0;
    MICININT(length, BUF, ACOUNT, length_err, STARTOOBUF, DATASLUT);
    if (length_err < 0) {
        ERR = length_err;
        return;
    }
    if (length < 0 || length > kMaxStringItem) {
        ACOUNT -= kLengthStepBack;
        return;
    }
    // A text that ends before the region's last byte is taken whole; one
    // that reaches it goes character by character to the point of the error.
    if (length > 0 && static_cast<int64_t>(ACOUNT) + length <= DATASLUT) {
        MICSA.assign(reinterpret_cast<const char*>(
                         span_at(BUF, static_cast<long>(STARTOOBUF) + ACOUNT, length)),
                     static_cast<std::size_t>(length));
        ACOUNT += length;
        return;
    }
    for (int32_t k = 0; k < length; ++k) {
        if (ACOUNT > DATASLUT) {
            ERR = kCodecPastEnd;
            return;
        }
        uint8_t c = 0;
        GETMICBYTE(c, BUF, ACOUNT, STARTOOBUF);
        MICSA.push_back(static_cast<char>(c));
        // Reaching the end of the region with the last character counts as
        // running past it.
        if (ACOUNT > DATASLUT) {
            ERR = kCodecPastEnd;
            return;
        }
    }
}

// --- Packed flavour ---

int32_t grc_first_block(PackedFile& PMI, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    PMI.valid = std::max(0, PMI.file.read(BUF.data(), MAXGRCBUF));
    PMI.past_end = false;
    PMI.previous_valid = 0;
    ACOUNT = 0;
    return PMI.valid;
}

void GETGRCBYTE(PackedFile& PMI, uint8_t& BYTETOADD, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    ++ACOUNT;
    if (ACOUNT > MAXGRCBUF) {
        std::copy_n(BUF.at_ptr(MAXGRCBUF - 2), 3, PMI.previous_tail);
        PMI.previous_valid = PMI.valid;
        // A short read at the end of the file is expected; what is missing
        // reads as past the end below.
        PMI.valid = std::max(0, PMI.file.read(BUF.data(), MAXGRCBUF));
        store.BLOCKSREAD += MAXGRCBUF;
        ACOUNT -= MAXGRCBUF;
    }
    if (ACOUNT >= 1 && ACOUNT <= PMI.valid) {
        BYTETOADD = BUF[ACOUNT];
        return;
    }
    // Positions -2..0 are the last three bytes of the block before.
    if (ACOUNT >= -2 && ACOUNT <= 0 && MAXGRCBUF + ACOUNT <= PMI.previous_valid) {
        BYTETOADD = PMI.previous_tail[ACOUNT + 2];
        return;
    }
    BYTETOADD = 0;
    PMI.past_end = true;
}

void GRCINSTRING(PackedFile& PMI, T_GRCBUFFER& BUF, std::string& GRCSA, int32_t& ACOUNT) {
    GRCSA.clear();
    int32_t length = 0;
    GRCININT(PMI, length, BUF, ACOUNT);
    if (length < 0 || length > kMaxStringItem) {
        ACOUNT -= kLengthStepBack;
        return;
    }
    if (length > 0 && packed_holds(PMI, ACOUNT, length)) {
        GRCSA.assign(reinterpret_cast<const char*>(span_at(BUF, ACOUNT + 1, length)),
                     static_cast<std::size_t>(length));
        ACOUNT += length;
        return;
    }
    for (int32_t k = 0; k < length; ++k) {
        uint8_t c = 0;
        GETGRCBYTE(PMI, c, BUF, ACOUNT);
        GRCSA.push_back(static_cast<char>(c));
    }
}

// --- Writer flavour ---

void ADDMICBYTE(PackedOutput& DATA_OUTLIST, uint8_t BYTETOADD, T_GRCBUFFER& BUF, int32_t& ACOUNT) {
    ++ACOUNT;
    if (ACOUNT > MAXGRCBUF) {
        put_block(DATA_OUTLIST, BUF.data(), MAXGRCBUF);
        store.BLOCKSREAD += MAXGRCBUF;
        ACOUNT -= MAXGRCBUF;
    }
    BUF[ACOUNT] = BYTETOADD;
}

void MICOUTSTRING(PackedOutput& DATA_OUTLIST, T_GRCBUFFER& BUF, const std::string& MICSA,
                  int32_t& ACOUNT) {
    // No limit here: a text longer than 512 characters is written whole,
    // though no reader takes it back.
    MICOUTINT(DATA_OUTLIST, static_cast<int32_t>(MICSA.size()), BUF, ACOUNT);
    put_span(reinterpret_cast<const uint8_t*>(MICSA.data()), MICSA.size(), DATA_OUTLIST, BUF,
             ACOUNT);
}

void mic_out_flush(PackedOutput& DATA_OUTLIST, const T_GRCBUFFER& BUF, int32_t ACOUNT) {
    if (ACOUNT <= 0)
        return;
    put_block(DATA_OUTLIST, BUF.data(), ACOUNT);
}

} // namespace vistel
