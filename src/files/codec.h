#pragma once
// The byte encoding of the result files, in three flavours that agree byte
// for byte: reading from a point's region of the file store (micro files),
// reading a packed micro file through a 65536-byte buffer, and writing
// through such a buffer. Items are little-endian: integers 4 bytes, reals
// 8-byte binary64 (held as 32-bit), strings a 4-byte length and the bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "store/store_types.h"
#include "support/file_open.h"

namespace vistel {

// Error code of a micro-file item that runs past the end of its region.
inline constexpr int32_t kCodecPastEnd = -9;
// Longest text a string item may carry; readers take other lengths as
// empty.
inline constexpr int32_t kMaxStringItem = 512;

// --- Micro-file flavour: byte p of the region is BUF[STARTOOBUF + p]. ---
// Every item is checked against DATASLUT, the region's last position: an
// item that runs past it sets ERR to kCodecPastEnd and never reads the
// bytes of the next region. An integer or real that does not fit reads as
// 0 and leaves ACOUNT just behind the region. A string keeps the characters
// taken so far; it also sets ERR when its last character is the region's
// last byte, as a setup block never ends in a string.
void GETMICBYTE(uint8_t& BYTETOADD, const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT,
                int32_t STARTOOBUF);
void MICININT(int32_t& NUMB, const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT, int32_t& ERR,
              int32_t STARTOOBUF, int32_t DATASLUT);
void MICINRLDS(float& NUMB, const PTRT_FILEBUFFERS& BUF, int32_t& ACOUNT, int32_t& ERR,
               int32_t STARTOOBUF, int32_t DATASLUT);
void MICINSTRING(const PTRT_FILEBUFFERS& BUF, std::string& MICSA, int32_t& ACOUNT, int32_t& ERR,
                 int32_t STARTOOBUF, int32_t DATASLUT);

// --- Packed flavour: a file consumed block by block through BUF. ---
struct PackedFile {
    ByteFile file;
    // Bytes of BUF that hold file data (the rest is left from before).
    int32_t valid = 0;
    // Set once a byte beyond the end of the file was asked for; such bytes
    // read as 0 and the caller treats the file as damaged.
    bool past_end = false;
    // The last bytes of the block before the current one and how many bytes
    // that block held: a bad string length steps the position back by 3,
    // which may reach behind a refill.
    uint8_t previous_tail[3] = {};
    int32_t previous_valid = 0;
};

// Reads the first block into BUF and sets ACOUNT to 0; returns the count.
int32_t grc_first_block(PackedFile& PMI, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void GETGRCBYTE(PackedFile& PMI, uint8_t& BYTETOADD, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void GRCININT(PackedFile& PMI, int32_t& NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void GRCINRLDS(PackedFile& PMI, float& NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void GRCINSTRING(PackedFile& PMI, T_GRCBUFFER& BUF, std::string& GRCSA, int32_t& ACOUNT);

// --- Writer flavour. ---
struct PackedOutput {
    ByteFile file;
    // When set, the blocks are appended here instead of written to FILE.
    std::vector<uint8_t>* memory = nullptr;
    // I/O code of the first failed write (0 while all went well).
    int error = 0;
};

void ADDMICBYTE(PackedOutput& DATA_OUTLIST, uint8_t BYTETOADD, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void MICOUTINT(PackedOutput& DATA_OUTLIST, int32_t NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void MICOUTRLDS(PackedOutput& DATA_OUTLIST, double NUMB, T_GRCBUFFER& BUF, int32_t& ACOUNT);
void MICOUTSTRING(PackedOutput& DATA_OUTLIST, T_GRCBUFFER& BUF, const std::string& MICSA,
                  int32_t& ACOUNT);
// Writes the first ACOUNT bytes of BUF (the end of the stream).
void mic_out_flush(PackedOutput& DATA_OUTLIST, const T_GRCBUFFER& BUF, int32_t ACOUNT);

} // namespace vistel

// The integer and real items, defined inline.
#include "files/codec_items.h"
