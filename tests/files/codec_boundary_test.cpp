// Items whose bytes end just before, at and just behind the end of a buffer
// or region: the codec copies an item in one go when it lies wholly inside
// and goes byte by byte otherwise, and both ways must give the same result.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/codec.h"
#include "item_bytes.h"
#include "store/store.h"

namespace vistel {
namespace {

using test::Bytes;
using test::ItemBytes;

const std::string kText = "abcde";

// An integer, a real and a text, the first of them starting at LEAD.
Bytes items_at(int32_t lead) {
    return ItemBytes()
        .fill(static_cast<std::size_t>(lead), 0x11)
        .integer(-123456789)
        .real(-3.25)
        .text(kText)
        .integer(42)
        .bytes();
}

// Item starts from 13 bytes before the end of the first block to 1 byte
// behind it: each item in turn ends inside, at the end of and across the
// block.
constexpr int32_t kFirstLead = MAXGRCBUF - 30;
constexpr int32_t kLastLead = MAXGRCBUF + 1;

TEST(CodecBoundary, PackedItemsAroundTheRefillReadAsWritten) {
    auto buf = std::make_unique<T_GRCBUFFER>();
    for (int32_t lead = kFirstLead; lead <= kLastLead; ++lead) {
        SCOPED_TRACE("items from byte " + std::to_string(lead));
        const std::string path = test::temp_path("boundary.pmi");
        test::write_bytes(path, items_at(lead));
        PackedFile pmi;
        int32_t pos = 0;
        test::open_packed(pmi, path, *buf, pos);
        store.BLOCKSREAD = 0;
        uint8_t skipped = 0;
        for (int32_t k = 0; k < lead; ++k)
            GETGRCBYTE(pmi, skipped, *buf, pos);
        int32_t i = 0, last = 0;
        float r = 0.0f;
        std::string s;
        GRCININT(pmi, i, *buf, pos);
        GRCINRLDS(pmi, r, *buf, pos);
        GRCINSTRING(pmi, *buf, s, pos);
        GRCININT(pmi, last, *buf, pos);
        EXPECT_EQ(i, -123456789);
        EXPECT_EQ(r, -3.25f);
        EXPECT_EQ(s, kText);
        EXPECT_EQ(last, 42);
        EXPECT_FALSE(pmi.past_end);
        const int64_t consumed = static_cast<int64_t>(store.BLOCKSREAD) + pos;
        EXPECT_EQ(consumed, lead + 4 + 8 + 4 + 5 + 4);
    }
}

TEST(CodecBoundary, PackedItemsAtTheEndOfTheFileStopThere) {
    // The text's last byte is the file's last byte; one byte less and the
    // text runs past the end, which the reader flags.
    auto buf = std::make_unique<T_GRCBUFFER>();
    for (const int32_t cut : {0, 1}) {
        SCOPED_TRACE("bytes cut off " + std::to_string(cut));
        Bytes bytes = ItemBytes().fill(100, 0).text(kText).bytes();
        bytes.resize(bytes.size() - static_cast<std::size_t>(cut));
        const std::string path = test::temp_path("end.pmi");
        test::write_bytes(path, bytes);
        PackedFile pmi;
        int32_t pos = 0;
        test::open_packed(pmi, path, *buf, pos);
        pos = 100;
        std::string s;
        GRCINSTRING(pmi, *buf, s, pos);
        EXPECT_EQ(pmi.past_end, cut == 1);
        EXPECT_EQ(s, cut == 0 ? kText : std::string("abcd") + '\0');
        EXPECT_EQ(pos, 100 + 4 + 5);
    }
}

TEST(CodecBoundary, WriterItemsAroundAFullBlockAreWrittenAsGiven) {
    auto buf = std::make_unique<T_GRCBUFFER>();
    for (int32_t lead = kFirstLead; lead <= kLastLead; ++lead) {
        SCOPED_TRACE("items from byte " + std::to_string(lead));
        const std::string path = test::temp_path("boundary-out.pmi");
        {
            PackedOutput out;
            test::create_output(out, path);
            int32_t count = 0;
            for (int32_t k = 0; k < lead; ++k)
                ADDMICBYTE(out, 0x11, *buf, count);
            MICOUTINT(out, -123456789, *buf, count);
            MICOUTRLDS(out, -3.25, *buf, count);
            MICOUTSTRING(out, *buf, kText, count);
            MICOUTINT(out, 42, *buf, count);
            mic_out_flush(out, *buf, count);
            EXPECT_EQ(out.error, 0);
        }
        EXPECT_EQ(test::read_bytes(path), items_at(lead));
    }
}

TEST(CodecBoundary, MicroTextEndingAtTheRegionsLastByteIsAnError) {
    // Behind the text: nothing, one byte, or two bytes of the region.
    struct Case {
        int32_t tail;
        int32_t expected_err;
    };
    for (const Case c : {Case{0, kCodecPastEnd}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE("bytes behind the text " + std::to_string(c.tail));
        reset_store();
        const Bytes bytes =
            ItemBytes().text(kText).fill(static_cast<std::size_t>(c.tail), 0x22).bytes();
        const int32_t last = test::place_region(10, bytes);
        int32_t pos = 1, err = 0;
        std::string s;
        MICINSTRING(store.FILEBUFFERS, s, pos, err, 10, last);
        EXPECT_EQ(s, kText);
        EXPECT_EQ(err, c.expected_err);
        EXPECT_EQ(pos, 1 + 4 + 5);
    }
}

} // namespace
} // namespace vistel
