/*
 * Checks how integers, reals and texts are laid out as bytes, and how the writer and two readers
 * behave at the ends of files, blocks and regions. The micro reader works on a region of
 * store.FILEBUFFERS with positions from 1 and reports trouble in err. The packed reader refills a
 * block buffer from a file, counts the bytes used in the block and sets past_end. The writer
 * gathers a block of its own, so mic_out_flush has to run before the file holds the last bytes.
 */
#include "files/codec.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "item_bytes.h"
#include "store/store.h"

namespace vistel {
namespace {

using test::Bytes;
using test::ItemBytes;

// The buffers are 64 KiB each; keep them off the stack and zeroed.
struct Buffers {
    std::unique_ptr<T_GRCBUFFER> in = std::make_unique<T_GRCBUFFER>();
    std::unique_ptr<T_GRCBUFFER> out = std::make_unique<T_GRCBUFFER>();
    Buffers() {
        std::fill_n(in->data(), MAXGRCBUF, uint8_t{0});
        std::fill_n(out->data(), MAXGRCBUF, uint8_t{0});
    }
};

// Writes through the writer flavour and returns the file's bytes.
Bytes write_items(const std::function<void(PackedOutput&, T_GRCBUFFER&, int32_t&)>& items) {
    Buffers b;
    const std::string path = test::temp_path("items.pmi");
    {
        PackedOutput out;
        test::create_output(out, path);
        int32_t count = 0;
        items(out, *b.out, count);
        // The last block stays in b.out until this call; without it a file of one integer would
        // read back empty.
        mic_out_flush(out, *b.out, count);
        EXPECT_EQ(out.error, 0);
    }
    return test::read_bytes(path);
}

// --- The byte encoding, written and read back by all three flavours ---

struct ItemCase {
    const char* name;
    std::function<void(PackedOutput&, T_GRCBUFFER&, int32_t&)> write;
    Bytes bytes;
};

// Integers take four bytes, low byte first: 997 is 0x3E5 and comes out as E5 03 00 00. Reals are
// eight-byte doubles in the same order, so 1.0 ends in F0 3F. A text is its length as an integer
// and then its characters, with no closing zero.
TEST(Codec, WriterProducesTheDocumentedItemBytes) {
    const ItemCase cases[] = {
        {"integer 1", [](auto& o, auto& b, auto& c) { MICOUTINT(o, 1, b, c); }, {1, 0, 0, 0}},
        {"integer -1",
         [](auto& o, auto& b, auto& c) { MICOUTINT(o, -1, b, c); },
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {"integer 997",
         [](auto& o, auto& b, auto& c) { MICOUTINT(o, 997, b, c); },
         {0xE5, 0x03, 0, 0}},
        {"real 1.0",
         [](auto& o, auto& b, auto& c) { MICOUTRLDS(o, 1.0, b, c); },
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"real 0.5",
         [](auto& o, auto& b, auto& c) { MICOUTRLDS(o, 0.5, b, c); },
         {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
        {"text HV",
         [](auto& o, auto& b, auto& c) { MICOUTSTRING(o, b, "HV", c); },
         {2, 0, 0, 0, 0x48, 0x56}},
        {"empty text", [](auto& o, auto& b, auto& c) { MICOUTSTRING(o, b, "", c); }, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(write_items(c.write), c.bytes) << c.name;
}

// One sequence of every item kind, read by both reader flavours.
struct Sequence {
    int32_t i1 = 0, i2 = 0, i3 = 0;
    float r1 = 0, r2 = 0;
    std::string s1, s2;
};

// 12 bytes of integers, 16 of reals, 6 for HV and 4 for the empty text make 38. Nothing in the
// bytes tells an item's kind, so the reads below must keep this order.
Bytes sequence_bytes() {
    return ItemBytes()
        .integer(1)
        .integer(-1)
        .integer(997)
        .real(1.0)
        .real(0.5)
        .text("HV")
        .text("")
        .bytes();
}

void expect_sequence(const Sequence& s) {
    EXPECT_EQ(s.i1, 1);
    EXPECT_EQ(s.i2, -1);
    EXPECT_EQ(s.i3, 997);
    EXPECT_EQ(s.r1, 1.0f);
    EXPECT_EQ(s.r2, 0.5f);
    EXPECT_EQ(s.s1, "HV");
    EXPECT_EQ(s.s2, "");
}

TEST(Codec, BothReadersTakeTheSameItemsBack) {
    reset_store();
    const Bytes bytes = sequence_bytes();
    // Positions count from 1 relative to base, so the first item byte lies in FILEBUFFERS[1001].
    const int32_t base = 1000;
    const int32_t last = test::place_region(base, bytes);
    Sequence m;
    int32_t pos = 1, err = 0;
    MICININT(m.i1, store.FILEBUFFERS, pos, err, base, last);
    MICININT(m.i2, store.FILEBUFFERS, pos, err, base, last);
    MICININT(m.i3, store.FILEBUFFERS, pos, err, base, last);
    MICINRLDS(m.r1, store.FILEBUFFERS, pos, err, base, last);
    MICINRLDS(m.r2, store.FILEBUFFERS, pos, err, base, last);
    MICINSTRING(store.FILEBUFFERS, m.s1, pos, err, base, last);
    MICINSTRING(store.FILEBUFFERS, m.s2, pos, err, base, last);
    expect_sequence(m);
    EXPECT_EQ(err, 0);
    // The 38 bytes are used up, so the position stands at 39, the next byte to read.
    EXPECT_EQ(pos, last + 1);

    Buffers b;
    const std::string path = test::temp_path("seq.pmi");
    test::write_bytes(path, bytes);
    PackedFile pmi;
    int32_t at = 0;
    test::open_packed(pmi, path, *b.in, at);
    Sequence p;
    GRCININT(pmi, p.i1, *b.in, at);
    GRCININT(pmi, p.i2, *b.in, at);
    GRCININT(pmi, p.i3, *b.in, at);
    GRCINRLDS(pmi, p.r1, *b.in, at);
    GRCINRLDS(pmi, p.r2, *b.in, at);
    GRCINSTRING(pmi, *b.in, p.s1, at);
    GRCINSTRING(pmi, *b.in, p.s2, at);
    expect_sequence(p);
    EXPECT_FALSE(pmi.past_end);
    // The packed position counts the bytes used, so the same items leave it at 38.
    EXPECT_EQ(at, last);
}

// The file holds doubles, the readers return floats. A value beyond the float range, an infinity
// or a NaN turns into 0 without raising err, and the position still moves on eight bytes, or the
// cases behind it would read wrong.
TEST(Codec, RealsAreNarrowedToTheNearestFloatOrZero) {
    struct Case {
        const char* name;
        double in;
        float out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"0.1 rounds to the nearest float", 0.1, 0.1f},
        {"1.0E300 is beyond the float range", 1.0E300, 0.0f},
        {"-1.0E300 as well", -1.0E300, 0.0f},
        {"the largest float stays", static_cast<double>(FLT_MAX), FLT_MAX},
        {"infinity", inf, 0.0f},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.0f},
        {"a tiny value underflows to zero, not an error", 1.0E-50, 0.0f},
    };
    reset_store();
    ItemBytes items;
    for (const auto& c : cases)
        items.real(c.in);
    const int32_t last = test::place_region(0, items.bytes());
    int32_t pos = 1, err = 0;
    for (const auto& c : cases) {
        float v = -1.0f;
        MICINRLDS(v, store.FILEBUFFERS, pos, err, 0, last);
        EXPECT_EQ(v, c.out) << c.name;
    }
    EXPECT_EQ(err, 0);
}

// --- String lengths ---

TEST(Codec, StringOf512IsReadWhole513StepsBackThreeBytes) {
    reset_store();
    const std::string long_text(512, 'a');
    // 513 = 01 02 00 00; the item after it starts at the second length byte,
    // so that byte and the three after it (02 00 00 00) read as 2.
    const Bytes bytes = ItemBytes().text(long_text).integer(513).byte(0).bytes();
    // The long text fills positions 1 to 516, the length 513 takes 517 to 520 and the extra zero
    // is 521. That zero is the fourth byte of the integer read from 518, which therefore ends
    // inside the region.
    const int32_t last = test::place_region(0, bytes);

    std::string s;
    int32_t pos = 1, err = 0, next = 0;
    MICINSTRING(store.FILEBUFFERS, s, pos, err, 0, last);
    EXPECT_EQ(s, long_text);
    MICINSTRING(store.FILEBUFFERS, s, pos, err, 0, last);
    EXPECT_EQ(s, "");
    EXPECT_EQ(pos, 4 + 512 + 2);
    MICININT(next, store.FILEBUFFERS, pos, err, 0, last);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(err, 0);

    Buffers b;
    const std::string path = test::temp_path("s513.pmi");
    test::write_bytes(path, bytes);
    PackedFile pmi;
    int32_t at = 0;
    test::open_packed(pmi, path, *b.in, at);
    GRCINSTRING(pmi, *b.in, s, at);
    EXPECT_EQ(s, long_text);
    GRCINSTRING(pmi, *b.in, s, at);
    EXPECT_EQ(s, "");
    GRCININT(pmi, next, *b.in, at);
    EXPECT_EQ(next, 2);
    EXPECT_FALSE(pmi.past_end);
}

// A length below 0 follows the same rule as one above 512: the four bytes take the position from 1
// to 5, and three back leave it at 2. The old text is cleared too.
TEST(Codec, NegativeStringLengthReadsEmpty) {
    reset_store();
    const int32_t last = test::place_region(0, ItemBytes().integer(-1).fill(4, 0).bytes());
    std::string s = "old";
    int32_t pos = 1, err = 0;
    MICINSTRING(store.FILEBUFFERS, s, pos, err, 0, last);
    EXPECT_EQ(s, "");
    EXPECT_EQ(pos, 2);
}

// --- The end of a micro file's region ---

TEST(Codec, MicroItemsNeverReadIntoTheNextRegion) {
    reset_store();
    // The next region's bytes follow at once; none of them may be taken.
    const Bytes next_region(16, 0x77);
    struct Case {
        const char* name;
        Bytes region;
        int32_t err;
        std::string text;
    };
    const Case cases[] = {
        {"string whose last character is the last byte: whole, but flagged",
         ItemBytes().text("abc").bytes(), kCodecPastEnd, "abc"},
        {"string cut short keeps what lies inside", ItemBytes().integer(5).byte('x').bytes(),
         kCodecPastEnd, "x"},
        {"string length that ends the region takes nothing", ItemBytes().integer(5).bytes(),
         kCodecPastEnd, ""},
        {"length cut short", Bytes{3, 0}, kCodecPastEnd, ""},
        {"empty string at the end is fine", ItemBytes().text("").bytes(), 0, ""},
    };
    for (const auto& c : cases) {
        // For abc the region is FILEBUFFERS[101] to [107] and the neighbour starts at [108]. Its
        // bytes are the letter w, so a character taken from there would show in s.
        const int32_t last = test::place_region(100, c.region);
        test::place_region(100 + last, next_region);
        std::string s;
        int32_t pos = 1, err = 0;
        MICINSTRING(store.FILEBUFFERS, s, pos, err, 100, last);
        EXPECT_EQ(err, c.err) << c.name;
        EXPECT_EQ(s, c.text) << c.name;
    }
}

TEST(Codec, MicroIntegersAndRealsAreCheckedAgainstTheEnd) {
    reset_store();
    const int32_t last = test::place_region(0, ItemBytes().integer(42).real(2.5).bytes());
    test::place_region(last, Bytes(16, 0x77));
    int32_t pos = 1, err = 0, v = 0;
    float r = 0;
    MICININT(v, store.FILEBUFFERS, pos, err, 0, last);
    MICINRLDS(r, store.FILEBUFFERS, pos, err, 0, last);
    EXPECT_EQ(v, 42);
    EXPECT_EQ(r, 2.5f);
    EXPECT_EQ(err, 0) << "an item that ends on the last byte is inside";

    MICININT(v, store.FILEBUFFERS, pos, err, 0, last);
    EXPECT_EQ(err, kCodecPastEnd);
    EXPECT_EQ(v, 0);

    // From position 6 a real needs bytes 6 to 13, but the region ends at 12. The seven bytes
    // inside are not used: the result is 0 and the position stops at 13, not at 14.
    int32_t pos2 = last - 6, err2 = 0;
    MICINRLDS(r, store.FILEBUFFERS, pos2, err2, 0, last);
    EXPECT_EQ(err2, kCodecPastEnd);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(pos2, last + 1);
}

// --- The packed flavour's buffer ---

class PackedStream : public ::testing::Test {
protected:
    void open(const Bytes& bytes) {
        const std::string path = test::temp_path("stream.pmi");
        test::write_bytes(path, bytes);
        test::open_packed(pmi, path, *b.in, pos);
    }
    Buffers b;
    PackedFile pmi;
    // Bytes of the current block already used. Tests set it by hand to skip bytes inside the
    // loaded block, and a step back over a refill makes it negative.
    int32_t pos = 0;
};

// A used-up block stays in place until another byte is asked for. BLOCKSREAD then grows by the
// bytes of the block left behind, so BLOCKSREAD plus pos is the place in the file.
TEST_F(PackedStream, RefillsExactlyWhenTheBufferIsUsedUp) {
    store.BLOCKSREAD = 0;
    Bytes bytes(MAXGRCBUF + 1);
    // Neighbouring bytes differ and the pattern repeats only after 256, so a byte skipped or read
    // twice fails at its own index.
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<uint8_t>(k * 7);
    open(bytes);
    uint8_t c = 0;
    for (int32_t k = 1; k <= MAXGRCBUF; ++k) {
        GETGRCBYTE(pmi, c, *b.in, pos);
        ASSERT_EQ(c, bytes[k - 1]);
    }
    EXPECT_EQ(store.BLOCKSREAD, 0);
    EXPECT_EQ(pos, MAXGRCBUF);
    GETGRCBYTE(pmi, c, *b.in, pos);
    EXPECT_EQ(c, bytes[MAXGRCBUF]);
    EXPECT_EQ(store.BLOCKSREAD, MAXGRCBUF);
    EXPECT_EQ(pos, 1);
    EXPECT_FALSE(pmi.past_end);
}

TEST_F(PackedStream, ItemsStraddleTheRefill) {
    store.BLOCKSREAD = 0;
    const Bytes bytes = ItemBytes()
                            .fill(MAXGRCBUF - 2, 0)
                            .integer(123456789)
                            .fill(MAXGRCBUF - 7, 0)
                            .real(-3.25)
                            .bytes();
    open(bytes);
    pos = MAXGRCBUF - 2;
    int32_t v = 0;
    float r = 0;
    GRCININT(pmi, v, *b.in, pos);
    EXPECT_EQ(v, 123456789);
    // The integer left pos at 2, two of its bytes being in the second block. This moves it to five
    // bytes before that block's end, so the real takes three bytes from the third.
    pos += MAXGRCBUF - 7;
    GRCINRLDS(pmi, r, *b.in, pos);
    EXPECT_EQ(r, -3.25f);
    EXPECT_EQ(store.BLOCKSREAD, 2 * MAXGRCBUF);
    EXPECT_FALSE(pmi.past_end);
}

TEST_F(PackedStream, BadLengthAcrossTheRefillStepsBackIntoTheOldBlock) {
    // The length 513 takes the last two bytes of the first block and the
    // first two of the second; the item after it starts at the second length
    // byte, which only the old block held.
    const Bytes bytes = ItemBytes().fill(MAXGRCBUF - 2, 0).integer(513).byte(0).integer(-5).bytes();
    open(bytes);
    pos = MAXGRCBUF - 2;
    std::string s;
    int32_t v = 0, w = 0;
    GRCINSTRING(pmi, *b.in, s, pos);
    EXPECT_EQ(s, "");
    // The length leaves pos at 2, and three back gives -1, which stands for the last byte of the
    // block before. The reader must still have that byte after the refill.
    EXPECT_EQ(pos, -1);
    GRCININT(pmi, v, *b.in, pos);
    GRCININT(pmi, w, *b.in, pos);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(w, -5);
    EXPECT_FALSE(pmi.past_end);
}

TEST_F(PackedStream, BytesBeyondTheEndReadAsZeroAndAreFlagged) {
    // Five bytes: the second integer gets AB and three bytes the file does not have, which makes
    // 171.
    open(ItemBytes().integer(7).byte(0xAB).bytes());
    int32_t v = 0;
    GRCININT(pmi, v, *b.in, pos);
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(pmi.past_end);
    GRCININT(pmi, v, *b.in, pos);
    EXPECT_EQ(v, 0xAB) << "the missing bytes read as 0";
    EXPECT_TRUE(pmi.past_end);
}

TEST_F(PackedStream, StaleBytesOfAShortLastBlockAreNotRead) {
    store.BLOCKSREAD = 0;
    // The second block brings two bytes, while the places behind them still hold 0x55 from the
    // first. Taken from there the integer would be 0x55555555, so the count of valid bytes has to
    // end the data, not the buffer's size.
    Bytes bytes(MAXGRCBUF + 2, 0x55);
    open(bytes);
    pos = MAXGRCBUF;
    int32_t v = 0;
    GRCININT(pmi, v, *b.in, pos);
    EXPECT_EQ(v, 0x5555);
    EXPECT_TRUE(pmi.past_end);
}

TEST_F(PackedStream, EmptyFileHasNoValidBytes) {
    open({});
    EXPECT_EQ(pmi.valid, 0);
    int32_t v = -1;
    GRCININT(pmi, v, *b.in, pos);
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(pmi.past_end);
}

// --- The writer's buffer ---

TEST(CodecWriter, WritesAFullBlockOnlyWhenTheNextByteArrives) {
    Buffers b;
    store.BLOCKSREAD = 0;
    const std::string path = test::temp_path("full.pmi");
    PackedOutput out;
    test::create_output(out, path);
    int32_t count = 0;
    for (int32_t k = 1; k <= MAXGRCBUF; ++k)
        ADDMICBYTE(out, static_cast<uint8_t>(k), *b.out, count);
    // Empties the C library's own buffer, so a file size of 0 shows that the block is still in
    // b.out.
    std::fflush(out.file.handle());
    EXPECT_EQ(count, MAXGRCBUF);
    EXPECT_EQ(test::read_bytes(path).size(), 0u);
    EXPECT_EQ(store.BLOCKSREAD, 0);

    // This byte finds the block full: the block goes out first, then the byte becomes the first of
    // the next one, at index 1.
    ADDMICBYTE(out, 0xEE, *b.out, count);
    std::fflush(out.file.handle());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(store.BLOCKSREAD, MAXGRCBUF);
    const Bytes written = test::read_bytes(path);
    ASSERT_EQ(written.size(), static_cast<std::size_t>(MAXGRCBUF));
    EXPECT_EQ(written[0], 1);
    EXPECT_EQ(written[MAXGRCBUF - 1], static_cast<uint8_t>(MAXGRCBUF));
    EXPECT_EQ((*b.out)[1], 0xEE);

    mic_out_flush(out, *b.out, count);
    out.file.close();
    EXPECT_EQ(test::read_bytes(path).size(), static_cast<std::size_t>(MAXGRCBUF + 1));
    EXPECT_EQ(out.error, 0);
}

TEST(CodecWriter, ShortBlockWriteIsReportedAndWritingGoesOn) {
    Buffers b;
    const std::string path = test::temp_path("readonly.pmi");
    test::write_bytes(path, {});
    PackedOutput out;
    // A file opened for reading refuses every write.
    out.file.adopt(std::fopen(path.c_str(), "rb"));
    ASSERT_TRUE(out.file.is_open());
    // Claims a full block, so the next byte forces a write.
    int32_t count = MAXGRCBUF;
    testing::internal::CaptureStderr();
    // The failed write is logged and noted in out.error, not returned, and the block is given up:
    // count starts again with the new byte. Callers have to look at out.error themselves.
    ADDMICBYTE(out, 9, *b.out, count);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("PANIC - Internal error"), std::string::npos);
    EXPECT_NE(out.error, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ((*b.out)[1], 9);
}

TEST(CodecWriter, WrittenStreamReadsBackAcrossBlocksInBothReaders) {
    reset_store();
    constexpr int32_t kRows = 9000; // about 2.3 blocks of items
    // A row is 16 bytes plus a text of 0 to 4 characters, 18 on average, so 9000 rows make 162000
    // bytes.
    const Bytes bytes = write_items([](PackedOutput& o, T_GRCBUFFER& buf, int32_t& c) {
        for (int32_t k = 0; k < kRows; ++k) {
            MICOUTINT(o, k - 4500, buf, c);
            MICOUTRLDS(o, k * 0.25, buf, c);
            MICOUTSTRING(o, buf, std::string(static_cast<std::size_t>(k % 5), 'q'), c);
        }
    });
    ASSERT_GT(bytes.size(), 2u * MAXGRCBUF);

    const int32_t last = test::place_region(5, bytes);
    int32_t mpos = 1, err = 0;
    Buffers b;
    const std::string path = test::temp_path("back.pmi");
    test::write_bytes(path, bytes);
    PackedFile pmi;
    int32_t ppos = 0;
    test::open_packed(pmi, path, *b.in, ppos);
    for (int32_t k = 0; k < kRows; ++k) {
        int32_t mi = 0, pi = 0;
        float mr = 0, pr = 0;
        std::string ms, ps;
        MICININT(mi, store.FILEBUFFERS, mpos, err, 5, last);
        MICINRLDS(mr, store.FILEBUFFERS, mpos, err, 5, last);
        MICINSTRING(store.FILEBUFFERS, ms, mpos, err, 5, last);
        GRCININT(pmi, pi, *b.in, ppos);
        GRCINRLDS(pmi, pr, *b.in, ppos);
        GRCINSTRING(pmi, *b.in, ps, ppos);
        ASSERT_EQ(mi, k - 4500);
        ASSERT_EQ(pi, mi);
        ASSERT_EQ(mr, static_cast<float>(k * 0.25));
        ASSERT_EQ(pr, mr);
        ASSERT_EQ(ps, ms);
        ASSERT_EQ(ms.size(), static_cast<std::size_t>(k % 5));
    }
    // Only the packed reader's end is checked. Row 8999 has a text of four characters that ends on
    // the region's last byte, which the micro reader flags in err.
    EXPECT_FALSE(pmi.past_end);
}

} // namespace
} // namespace vistel
