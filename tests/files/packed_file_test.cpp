/*
 * Checks that points written by SAVEMICRO come back unchanged, and that damaged, oversized or
 * unwritable packed files are refused. A typical test lays synthetic points into the global store,
 * packs them into a temporary directory, resets the store, loads the file and compares copies
 * taken before and after. Loads are steered by the global reading and leave their outcome in the
 * global refused, which load_packed clears first. Marker positions are worked out from the regions
 * a load leaves, so they must be taken before the next reset.
 */
#include "files/packed_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "files/codec.h"
#include "files/packed_file_in_store.h"
#include "files/packed_file_name.h"
#include "files/packed_size.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/file_open.h"
#include "testing/folders.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

const std::string kInvalidData = "Exiting the Vistel application, invalid data in file.";
const std::string kBuffersTooSmall = "Exiting the Vistel application, buffers too small.";

// Both ends belong to the image, so {40, 200} stands for 161 image bytes. A start one behind the
// end, as in {25, 24}, means no image bytes, and {0, 0} is a point without data.
struct PointLayout {
    int32_t s; // image start
    int32_t e; // length of the micro file
};

// What a point carries through a packed file, by relative position.
struct PointCopy {
    int32_t s = 0;
    int32_t e = 0;
    std::vector<uint8_t> image;
    float viewing_x = 0.0f;
    float rcs = 0.0f;
    bool operator==(const PointCopy&) const = default;
};

// Reads position P of point I's region. Position 0 of a region with base 0 would be element 0, in
// front of the store's first element, and reads as zero.
uint8_t region_byte(int32_t i, int32_t p) {
    const long element = static_cast<long>(store.STARTOFDATA[i]) + p;
    return element >= 1 ? store.FILEBUFFERS[element] : uint8_t{0};
}

// Copies the points out of the store, so they outlive reset_store and can be compared with what a
// later load leaves. Positions s to e are read inclusively: {0, 0} gives one byte and {25, 24}
// none.
std::vector<PointCopy> copy_points(int32_t first, int32_t last) {
    std::vector<PointCopy> points;
    for (int32_t i = first; i <= last; ++i) {
        PointCopy c;
        c.s = store.FILEPTRS[i];
        c.e = store.ENDOFDATA[i];
        for (int32_t p = c.s; p <= c.e; ++p)
            c.image.push_back(region_byte(i, p));
        c.viewing_x = store.VIEWING_POINT[i][1];
        c.rcs = store.RCSDATA[i][1][1];
        points.push_back(c);
    }
    return points;
}

// Regions laid out as the micro-file loader leaves them, each followed by
// two spare bytes, with bytes that differ per point and position.
void lay_out_points(const std::vector<PointLayout>& points, int seed) {
    store.NUMBER_OF_WAVE_LENGTHS = 1;
    store.WAVE_LNGT[1] = 0.03f;
    store.MAX_COL = 8;
    store.MAX_ROW = 4;
    const auto n = static_cast<int32_t>(points.size());
    for (int32_t i = 1; i <= n; ++i) {
        const PointLayout& layout = points[static_cast<std::size_t>(i - 1)];
        // Each region begins two elements past the end of the one before: with {12, 300} first,
        // region 2 has base 302, so its position 1 is element 303 and elements 301 and 302 are the
        // spare ones.
        store.STARTOFDATA[i] = i == 1 ? 0 : store.STARTOFDATA[i - 1] + store.ENDOFDATA[i - 1] + 2;
        store.ENDOFDATA[i] = layout.e;
        store.FILEPTRS[i] = layout.s;
        // The pattern repeats every 251 positions, which does not divide 65536, so bytes shifted
        // by a whole block would differ. Seed 1, point 1, position 1 gives 131 + 31 + 7 = 169;
        // seed 2 gives 300 % 251 = 49.
        for (int32_t p = 1; p <= layout.e; ++p)
            store.FILEBUFFERS[store.STARTOFDATA[i] + p] =
                static_cast<uint8_t>((seed * 131 + i * 31 + p * 7) % 251);
        // Horizontal transmitter, vertical first receiver, as a block that
        // was read leaves them.
        store.point_polarization[i][1][1] = 1.0f;
        store.point_aa_polarization[i][1][2] = 1.0f;
        store.point_ab_polarization[i][1][1] = 1.0f;
        store.point_wglitter[i] = 1.0f;
        store.VIEWING_POINT[i][1] = 100.0f + static_cast<float>(seed * 10 + i);
        store.RCSDATA[i][1][1] = 0.25f * static_cast<float>(seed + i);
    }
    store.NUMBEROFFILES = n;
}

std::vector<uint8_t> file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_file(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Overwrites four bytes in place, least significant first, and does not grow the vector: OFFSET +
// 3 must lie inside it. 997 becomes E5 03 00 00.
void put_int(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (std::size_t k = 0; k < 4; ++k)
        bytes[offset + k] = static_cast<uint8_t>(u >> (8 * k));
}

int32_t get_int(const std::vector<uint8_t>& bytes, std::size_t offset) {
    uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k)
        u |= static_cast<uint32_t>(bytes[offset + k]) << (8 * k);
    return static_cast<int32_t>(u);
}

// Why the last load_packed stopped; nothing when it read every point.
LoadStatus refused;

// The two ways a packed file is read: through the codec's buffer, and from
// its bytes laid into the file store by threads.
enum class Reading { Buffered, InStore };
Reading reading = Reading::Buffered;

// Gives the offset for the file loaded next: four positions past the end of the last region, or
// OFFSET itself when the store holds no points. A last region with base 302 and length 70 gives
// 376.
int32_t next_offset(int32_t offset) {
    const int32_t n = store.NUMBEROFFILES;
    return n > 0 ? store.STARTOFDATA[n] + store.ENDOFDATA[n] + 4 : offset;
}

int32_t load_buffered(const fs::path& path, int32_t offset) {
    PackedFile pmi;
    A_RESET(pmi.file, path.string());
    int32_t pos = 0;
    grc_first_block(pmi, store.GRC_OUT_BUF, pos);
    int32_t m = 0;
    GRCININT(pmi, m, store.GRC_OUT_BUF, pos);
    // The points loaded earlier keep their numbers: the new ones follow them, and the total is
    // raised before ADD_PMI_DATA runs.
    const int32_t before = store.NUMBEROFFILES;
    store.NUMBEROFFILES = before + m;
    int32_t err = 0;
    refused = ADD_PMI_DATA(pmi, before, m, store.GRC_OUT_BUF, store.FILEBUFFERS, pos, err, offset);
    return next_offset(offset);
}

// In slices of two points, so that every slice goes on where the one before
// stopped, with three threads reading chunks ahead.
int32_t load_in_store(const fs::path& path, int32_t offset) {
    PackedFile pmi;
    A_RESET(pmi.file, path.string());
    // The descriptor belongs to pmi.file, which is declared before the threaded reader and so is
    // destroyed only after it.
    const int fd = ::fileno(pmi.file.handle());
    const auto size = static_cast<int64_t>(fs::file_size(path));
    // When fits() says no, the file is read through the buffer, so a test run as InStore can take
    // the buffered path too.
    if (!PackedFileInStore::fits(size, offset))
        return load_buffered(path, offset);
    const PackedHead head = read_packed_head(fd);
    const int32_t before = store.NUMBEROFFILES;
    store.NUMBEROFFILES = before + head.count;
    PackedFileInStore in(fd, size, offset, 3);
    // Five points are taken as 2, 2 and 1; a refusal ends the loop, and the slices behind it are
    // not asked for.
    for (int32_t done = 0; done < head.count && !refused; done += 2)
        refused = in.add_points(before + done, std::min(2, head.count - done));
    in.finish();
    return next_offset(offset);
}

// Loads one packed file as the loading sequence does and returns the
// file-store offset for the next one.
int32_t load_packed(const fs::path& path, int32_t offset) {
    // Cleared here because an in-store load assigns it only per slice: with no points to add, the
    // refusal of an earlier load would remain.
    refused.reset();
    return reading == Reading::InStore ? load_in_store(path, offset) : load_buffered(path, offset);
}

// Where the markers of point i stand in a file loaded alone at offset 0:
// the region base is the file offset just behind the 997 marker.
struct Markers {
    std::size_t at997, at998, at999;
};

// Works backwards from the end of a point, as the length of its setup block is not known here. The
// 16 bytes before region I + 1 are point I's 999 marker and the next point's start, length and 997
// marker; the last point's 999 is the file's last four bytes. Region 1 has base 16 (count, start,
// length, 997), which puts its 997 at byte 12.
Markers markers_of(int32_t i, std::size_t file_size) {
    const int32_t s = store.FILEPTRS[i];
    const int32_t e = store.ENDOFDATA[i];
    const std::size_t image = s <= e ? static_cast<std::size_t>(e - s + 1) : 0;
    const std::size_t at999 = i < store.NUMBEROFFILES
                                  ? static_cast<std::size_t>(store.STARTOFDATA[i + 1]) - 16
                                  : file_size - 4;
    return {static_cast<std::size_t>(store.STARTOFDATA[i]) - 4, at999 - image - 4, at999};
}

class PackedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        char pattern[] = "/tmp/vistel-packed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir);
        reset_store();
    }

    fs::path pack(const std::string& name) {
        const fs::path path = dir / name;
        const WriteResult result = SAVEMICRO(path.string());
        EXPECT_TRUE(result.ok) << result.message;
        return path;
    }

    // Runs a load that the reader must refuse with TEXT, showing nothing
    // itself.
    void expect_fatal(const std::function<void()>& load, const std::string& text) {
        seam.messages.clear();
        refused.reset();
        load();
        ASSERT_TRUE(refused) << "the load was not refused";
        EXPECT_EQ(refused->message, text);
        EXPECT_TRUE(seam.messages.empty());
    }

    // The directory order is unspecified, so the callers compare the result only with an empty
    // list or a single name.
    std::vector<std::string> names_in(const fs::path& where) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    fs::path dir;
};

std::string reading_name(const ::testing::TestParamInfo<Reading>& info) {
    return info.param == Reading::InStore ? "InStore" : "Buffered";
}

// The tests that read files, run for both ways of reading.
class PackedReadingTest : public PackedFileTest, public ::testing::WithParamInterface<Reading> {
protected:
    void SetUp() override {
        PackedFileTest::SetUp();
        reading = GetParam();
    }
    void TearDown() override {
        reading = Reading::Buffered;
        PackedFileTest::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(BothReadings, PackedReadingTest,
                         ::testing::Values(Reading::Buffered, Reading::InStore), reading_name);

// One point spans more than a 65536-byte block; one has no image bytes
// (its setup block filled the micro file); one is a point without data.
const std::vector<PointLayout> kMixedSet = {{40, 200}, {30, 65536}, {25, 24}, {0, 0}, {33, 5000}};

// Images that start far behind their setup block in the micro file stand
// in front of their place in the packed stream; short starts stand behind.
const std::vector<PointLayout> kFarStarts = {{1, 10},      {5, 9},       {2000, 65536},
                                             {2500, 2600}, {3000, 3100}, {4000, 4000}};

TEST_P(PackedReadingTest, PackedSetLoadsBackAsItWasAndPacksToTheSameBytes) {
    for (const auto& set : {kMixedSet, kFarStarts}) {
        reset_store();
        lay_out_points(set, 1);
        const auto n = static_cast<int32_t>(set.size());
        const auto before = copy_points(1, n);
        const fs::path first = pack("first.pmi");

        reset_store();
        load_packed(first, 0);
        ASSERT_FALSE(refused) << refused->message;
        ASSERT_EQ(store.NUMBEROFFILES, n);
        EXPECT_EQ(copy_points(1, n), before);
        // A load spaces the regions differently from lay_out_points, so only the order is checked:
        // an image starts behind the end of the region before it.
        for (int32_t i = 2; i <= n; ++i)
            EXPECT_GT(store.STARTOFDATA[i] + store.FILEPTRS[i],
                      store.STARTOFDATA[i - 1] + store.ENDOFDATA[i - 1]);

        // Packing what was loaded has to give the same bytes, which also covers the setup values
        // that PointCopy leaves out.
        const fs::path second = pack("second.pmi");
        EXPECT_EQ(file_bytes(second), file_bytes(first));
    }
}

TEST_P(PackedReadingTest, TwoPackedFilesAreNumberedInTurnAndPackIntoOne) {
    lay_out_points({{12, 300}, {20, 70}}, 1);
    const auto set_a = copy_points(1, 2);
    const fs::path a = pack("a.pmi");
    reset_store();
    lay_out_points({{9, 40}, {0, 0}, {15, 65066}}, 2);
    const auto set_b = copy_points(1, 3);
    const fs::path b = pack("b.pmi");

    reset_store();
    // The inner call runs first; the offset it returns places b.pmi behind a.pmi, whose points
    // keep numbers 1 and 2 while those of b.pmi become 3 to 5.
    load_packed(b, load_packed(a, 0));
    ASSERT_EQ(store.NUMBEROFFILES, 5);
    EXPECT_EQ(copy_points(1, 2), set_a);
    EXPECT_EQ(copy_points(3, 5), set_b);

    const fs::path merged = pack("merged.pmi");
    EXPECT_EQ(get_int(file_bytes(merged), 0), 5);
    reset_store();
    load_packed(merged, 0);
    ASSERT_EQ(store.NUMBEROFFILES, 5);
    auto both = set_a;
    both.insert(both.end(), set_b.begin(), set_b.end());
    EXPECT_EQ(copy_points(1, 5), both);
}

TEST_P(PackedReadingTest, EmptySetHoldsOnlyItsCount) {
    const fs::path path = pack("empty.pmi");
    EXPECT_EQ(file_bytes(path), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(load_packed(path, 0), 0);
    EXPECT_EQ(store.NUMBEROFFILES, 0);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_P(PackedReadingTest, PointWithoutDataIsWrittenAsOneZeroByte) {
    // Point 1's region starts at store element 0, so its position 0 lies
    // before the store.
    lay_out_points({{0, 0}, {5, 60}}, 3);
    const fs::path path = pack("nodata.pmi");
    const auto bytes = file_bytes(path);
    EXPECT_EQ(get_int(bytes, 4), 0);
    EXPECT_EQ(get_int(bytes, 8), 0);
    EXPECT_EQ(get_int(bytes, 12), 997);

    reset_store();
    load_packed(path, 0);
    EXPECT_EQ(store.ENDOFDATA[1], 0);
    EXPECT_EQ(store.FILEPTRS[1], 0);
    const Markers m = markers_of(1, bytes.size());
    EXPECT_EQ(get_int(bytes, m.at998), 998);
    EXPECT_EQ(bytes[m.at998 + 4], 0);
    EXPECT_EQ(get_int(bytes, m.at999), 999);
    EXPECT_EQ(region_byte(1, 0), 0);
    EXPECT_EQ(store.ENDOFDATA[2], 60);
}

// Packs one good file per test and loads it once to find the markers, since markers_of reads the
// regions that a load leaves. The store is reset after that, and each damaged copy is made from
// the untouched good bytes.
class DamagedPackedFileTest : public PackedReadingTest {
protected:
    void SetUp() override {
        PackedReadingTest::SetUp();
        lay_out_points({{20, 500}, {18, 65536}, {11, 90}}, 4);
        good = file_bytes(pack("good.pmi"));
        reset_store();
        load_packed(dir / "good.pmi", 0);
        for (int32_t i = 1; i <= 3; ++i)
            marks.push_back(markers_of(i, good.size()));
        reset_store();
    }

    void expect_load_fails(const std::vector<uint8_t>& bytes, const std::string& text) {
        put_file(dir / "bad.pmi", bytes);
        reset_store();
        expect_fatal([&] { load_packed(dir / "bad.pmi", 0); }, text);
    }

    std::vector<uint8_t> good;
    std::vector<Markers> marks;
};

INSTANTIATE_TEST_SUITE_P(BothReadings, DamagedPackedFileTest,
                         ::testing::Values(Reading::Buffered, Reading::InStore), reading_name);

TEST_P(DamagedPackedFileTest, EveryDamagedMarkerIsInvalidData) {
    for (const Markers& m : marks)
        for (const std::size_t at : {m.at997, m.at998, m.at999}) {
            SCOPED_TRACE(at);
            auto bytes = good;
            const int32_t marker = get_int(good, at);
            // Guards the test itself: if markers_of were off, a change to some other byte would be
            // tested instead.
            ASSERT_TRUE(marker == 997 || marker == 998 || marker == 999) << marker;
            // Adding 1 turns 997 into 998 and 998 into 999, both valid at other places, so the
            // reader has to expect a particular marker at each place and not just one of the
            // three.
            put_int(bytes, at, get_int(bytes, at) + 1);
            expect_load_fails(bytes, kInvalidData);
        }
}

TEST_P(DamagedPackedFileTest, FileCutShortIsInvalidData) {
    // The count still promises three points in every cut, so the reader has to notice the missing
    // bytes itself. The last cut leaves two of the four bytes of the final 999.
    const struct {
        std::size_t length;
        const char* where;
    } cuts[] = {
        {4, "right after the count"},
        {marks[0].at997 + 4 + 10, "in the first setup block"},
        {marks[1].at997 + 4 + 30, "in the second setup block"},
        {marks[1].at998 + 4 + 100, "in the image bytes"},
        {65536, "at a block end inside the image bytes"},
        {static_cast<std::size_t>(65536 + 7), "just behind a block end"},
        {marks[2].at999 + 2, "in the last marker"},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.where);
        ASSERT_LT(cut.length, good.size());
        expect_load_fails({good.begin(), good.begin() + static_cast<long>(cut.length)},
                          kInvalidData);
    }
}

TEST_P(DamagedPackedFileTest, ImpossibleImageStartOrLengthIsInvalidData) {
    // The true values are 11 and 90. {92, 90} would give an image of -1 bytes, where a start of 91
    // would mean an empty one. 65537 is one more than the longest micro file used here. {0, -1}
    // has the shape of an empty image, so the negative length has to be refused for itself.
    const struct {
        int32_t s;
        int32_t e;
        const char* what;
    } cases[] = {
        {-1, 90, "negative start"},
        {92, 90, "start two behind the end"},
        {1, 65537, "longer than a micro file"},
        {0, -1, "negative length"},
        {5, -5, "start behind a negative length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        put_int(bytes, marks[2].at997 - 8, c.s);
        put_int(bytes, marks[2].at997 - 4, c.e);
        expect_load_fails(bytes, kInvalidData);
    }
}

TEST_P(PackedReadingTest, ImageBytesThatWouldOverwriteTheLastPointAreInvalidData) {
    // Point 1's image starts far behind its rewritten setup block, so point
    // 2's bytes would reach back into point 1's region: the writer refuses
    // to make such a file, and the reader refuses one made otherwise.
    lay_out_points({{3000, 3100}, {1, 10}}, 5);
    const WriteResult unloadable = SAVEMICRO((dir / "refused.pmi").string());
    EXPECT_FALSE(unloadable.ok);
    EXPECT_NE(unloadable.message.find("point 2's image bytes would overlap those of point 1"),
              std::string::npos)
        << unloadable.message;
    EXPECT_TRUE(names_in(dir).empty());

    // With point 2 starting at 3000 too, its image clears the end of point 1 and the file can be
    // written; its start is then patched to 1.
    lay_out_points({{3000, 3100}, {3000, 3010}}, 5);
    const fs::path path = pack("overlap.pmi");
    reset_store();
    load_packed(path, 0);
    ASSERT_FALSE(refused);
    const auto point1 = copy_points(1, 1);
    // Point 2's image start, just in front of its length and 997 marker.
    auto bytes = file_bytes(path);
    put_int(bytes, static_cast<std::size_t>(store.STARTOFDATA[2]) - 12, 1);
    put_file(path, bytes);
    reset_store();
    expect_fatal([&] { load_packed(path, 0); }, kInvalidData);
    // The refusal has to come before any byte of point 1 is overwritten.
    EXPECT_EQ(copy_points(1, 1), point1);
}

TEST_P(PackedReadingTest, RegionBeyondTheFileStoreIsBuffersTooSmall) {
    lay_out_points({{10, 2000}}, 6);
    const fs::path path = pack("big.pmi");
    for (const int32_t offset : {TOTALNUMBEROFBYTES - 1000, TOTALNUMBEROFBYTES - 3}) {
        reset_store();
        expect_fatal([&] { load_packed(path, offset); }, kBuffersTooSmall);
    }
}

TEST_F(PackedFileTest, MorePointsThanTheStoreHoldsIsALimit) {
    store.loading_file = "many.pmi";
    PackedFile pmi;
    int32_t pos = 4;
    int32_t err = 0;
    // With one point fewer than the maximum in place, two more make 16257. PMI has no open file,
    // so the limit must be found from the counts, before anything is read.
    const LoadStatus limit =
        ADD_PMI_DATA(pmi, MAX_LINES - 1, 2, store.GRC_OUT_BUF, store.FILEBUFFERS, pos, err, 0);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->file, "many.pmi");
    EXPECT_EQ(limit->limit, "number of points 16257, at most 16256");
    EXPECT_NE(limit->message.find("many.pmi"), std::string::npos);
}

TEST(PackedFileName, ExtensionIsReplacedByPmi) {
    // A dot counts only behind the last separator, slash or backslash: dir.old/x has no extension
    // and gets one added, while in /data/run.v2/set.mic only .mic is replaced.
    const struct {
        const char* chosen;
        const char* target;
    } cases[] = {
        {"x.dat", "x.pmi"},
        {"x", "x.pmi"},
        {"x.pmi", "x.pmi"},
        {"dir.old/x", "dir.old/x.pmi"},
        {"dir.old\\x", "dir.old\\x.pmi"},
        {"/data/run.v2/set.mic", "/data/run.v2/set.pmi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(packed_file_name(c.chosen), c.target) << c.chosen;
}

TEST_P(PackedReadingTest, TargetInAMissingDirectoryIsWrittenToTheCurrentDirectory) {
    fs::create_directory(dir / "here");
    const test::CurrentDirectory cwd(dir / "here");
    const std::string here = fs::current_path().string();
    lay_out_points({{7, 120}}, 7);
    store.WORKING_DIR = "/calc/run";

    const WriteResult result = SAVEMICRO((dir / "missing" / "x.pmi").string());
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.written_to, here + "/x.pmi");
    EXPECT_NE(result.message.find(result.written_to), std::string::npos);
    EXPECT_EQ(store.WORKING_DIR, here);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(names_in(dir / "here"), std::vector<std::string>{"x.pmi"});

    // The setup block written carries the new working directory.
    reset_store();
    load_packed(dir / "here" / "x.pmi", 0);
    EXPECT_EQ(store.WORKING_DIR, here);
    EXPECT_EQ(store.ENDOFDATA[1], 120);
}

TEST_F(PackedFileTest, TargetThatIsADirectoryFailsAndLeavesNothing) {
    fs::create_directory(dir / "t.pmi");
    lay_out_points({{7, 120}}, 8);
    const WriteResult result = SAVEMICRO((dir / "t.pmi").string());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(result.written_to.empty());
    EXPECT_TRUE(fs::is_directory(dir / "t.pmi"));
    EXPECT_TRUE(fs::is_empty(dir / "t.pmi"));
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"t.pmi"});
}

// Lets writes of the process fail beyond LIMIT bytes, as on a full disk.
class FileSizeLimit {
public:
    // Only the soft limit is lowered, as an unprivileged process could not raise the hard one
    // again. SIGXFSZ would end the process by default; ignored, it lets the write return an error
    // that the writer can report.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_old_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_old_handler)(int) = nullptr;
};

TEST_F(PackedFileTest, FailedWriteKeepsTheExistingFileAndLeavesNoTemporary) {
    const fs::path target = dir / "x.pmi";
    const std::vector<uint8_t> old_contents = {'o', 'l', 'd'};
    put_file(target, old_contents);
    lay_out_points({{9, 65536}, {9, 65536}}, 9);
    store.WORKING_DIR = "/calc/run";
    // The first limit is reached early in point 1, the second after more than 65536 bytes have
    // gone out.
    for (const rlim_t limit : {rlim_t{1000}, rlim_t{65536 + 100}}) {
        SCOPED_TRACE(limit);
        WriteResult result;
        {
            // Lives only for the write, so the checks and the test report are not under the limit.
            const FileSizeLimit full(limit);
            result = SAVEMICRO(target.string());
        }
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("x.pmi"), std::string::npos);
        EXPECT_EQ(file_bytes(target), old_contents);
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"x.pmi"});
        EXPECT_EQ(store.WORKING_DIR, "/calc/run");
    }

    // With room again the file is replaced whole.
    EXPECT_TRUE(SAVEMICRO(target.string()).ok);
    // The two images take 65528 bytes each, 131056 together; the count and the five integers
    // around each point add 44, which already exceeds 131072.
    EXPECT_GT(file_bytes(target).size(), 2u * 65536);
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"x.pmi"});
}

TEST_F(PackedFileTest, TheSizeWorkedOutBeforehandIsTheSizeWritten) {
    const std::vector<std::vector<PointLayout>> sets = {
        kMixedSet, {}, {{0, 0}}, {{12, 300}, {20, 70}}, {{9, 65536}, {9, 65536}, {9, 65536}}};
    for (std::size_t k = 0; k < sets.size(); ++k) {
        SCOPED_TRACE(k);
        reset_store();
        lay_out_points(sets[k], static_cast<int>(k));
        // The run number is also the number of materials, whose descriptions get 100, 200
        // characters and so on: run 4 has four, the longest of 400, so the setup data differs
        // between runs.
        store.NUMBEROFDIFFERENTMATNUMBERS = static_cast<int32_t>(k);
        for (int32_t m = 1; m <= store.NUMBEROFDIFFERENTMATNUMBERS; ++m)
            store.DESCRIPTIONS[m] = std::string(static_cast<std::size_t>(m * 100), 'd');
        const PackedLayout layout = measure_packed_output();
        EXPECT_TRUE(layout.refusal.empty()) << layout.refusal;
        const fs::path path = pack("sized.pmi");
        const std::vector<uint8_t> written = file_bytes(path);
        EXPECT_EQ(layout.bytes, static_cast<int64_t>(written.size()));
        std::vector<uint8_t> in_memory;
        ASSERT_TRUE(pack_into_memory(in_memory).ok);
        EXPECT_EQ(in_memory, written);
    }
}

// The one setup copy is written for every point: 10000 materials of 512
// characters make each block 5.4 MB, and some hundred points then outgrow
// the file store that the file would have to be loaded back into.
TEST_F(PackedFileTest, AFileThatCouldNotBeLoadedBackIsNotWritten) {
    const fs::path target = dir / "x.pmi";
    put_file(target, {'o', 'l', 'd'});
    // The texts alone take 10000 * 512 = 5,120,000 bytes per point, so 120 points need
    // 614,400,000, more than the 532,545,536 the file store holds.
    std::vector<PointLayout> points(120, PointLayout{9, 400});
    lay_out_points(points, 11);
    store.NUMBEROFDIFFERENTMATNUMBERS = 10000;
    for (int32_t m = 1; m <= 10000; ++m)
        store.DESCRIPTIONS[m] = std::string(512, 'm');
    const bool first_set = store.FIRSTSET;
    // Turned away from the value that a reset leaves, so a measuring run that set the flag to that
    // value would be noticed.
    store.FIRSTSET = !first_set;
    // The target exists in both runs, yet Refuse has to give the size message too, not one about
    // the existing file.
    for (const Existing existing : {Existing::Replace, Existing::Refuse}) {
        PackOptions options;
        options.existing = existing;
        const WriteResult result = SAVEMICRO(target.string(), options);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("could not be loaded back"), std::string::npos)
            << result.message;
        EXPECT_NE(result.message.find("file store, which holds 532545536 bytes"), std::string::npos)
            << result.message;
        EXPECT_EQ(file_bytes(target), (std::vector<uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"x.pmi"});
    }
    EXPECT_EQ(store.FIRSTSET, !first_set) << "measuring changes nothing";
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(pack_into_memory(bytes).ok);
    EXPECT_TRUE(bytes.empty());

    // A text no reader takes back.
    reset_store();
    lay_out_points({{9, 400}}, 12);
    store.WORKING_DIR = std::string(600, 'w');
    const WriteResult long_text = SAVEMICRO(target.string());
    EXPECT_FALSE(long_text.ok);
    EXPECT_NE(long_text.message.find("a text of 600 characters"), std::string::npos)
        << long_text.message;
    EXPECT_EQ(file_bytes(target), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// A stream of bytes that fails with EIO after its first LENGTH bytes.
struct FailingStream {
    std::vector<uint8_t> bytes;
    // Must not exceed bytes.size(), since read_failing copies up to it without looking at the
    // vector's size.
    std::size_t length = 0;
    std::size_t at = 0;
};

// A read function for fopencookie: it returns the number of bytes copied, or -1 with errno set.
// Returning 0 would mean end of file, and the reader would see a short file instead of an error.
ssize_t read_failing(void* cookie, char* buffer, std::size_t size) {
    auto* stream = static_cast<FailingStream*>(cookie);
    if (stream->at >= stream->length) {
        errno = EIO;
        return -1;
    }
    const std::size_t n = std::min(size, stream->length - stream->at);
    std::memcpy(buffer, stream->bytes.data() + stream->at, n);
    stream->at += n;
    return static_cast<ssize_t>(n);
}

TEST_F(PackedFileTest, AReadThatFailsHalfWayIsSaidWithItsReason) {
    lay_out_points(kMixedSet, 1);
    const fs::path path = pack("failing.pmi");
    FailingStream stream{file_bytes(path), static_cast<std::size_t>(MAXGRCBUF)};
    ASSERT_GT(stream.bytes.size(), stream.length);
    reset_store();
    store.loading_file = "failing.pmi";
    PackedFile pmi;
    // The stream is declared before pmi, so it is still there when the file is closed. No close
    // function is given, as there is nothing to free.
    pmi.file.adopt(::fopencookie(&stream, "rb", {read_failing, nullptr, nullptr, nullptr}));
    int32_t pos = 0;
    grc_first_block(pmi, store.GRC_OUT_BUF, pos);
    int32_t m = 0;
    GRCININT(pmi, m, store.GRC_OUT_BUF, pos);
    store.NUMBEROFFILES = m;
    int32_t err = 0;
    const LoadStatus failed =
        ADD_PMI_DATA(pmi, 0, m, store.GRC_OUT_BUF, store.FILEBUFFERS, pos, err, 0);
    ASSERT_TRUE(failed);
    // An I/O error is told with the system's text for EIO and not as invalid data, which is what a
    // file cut short gives.
    EXPECT_EQ(failed->message, "Exiting the Vistel application, the file failing.pmi could not "
                               "be read: Input/output error.");
}

} // namespace
} // namespace vistel
