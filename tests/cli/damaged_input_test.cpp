// Damaged result files, made from synthetic sets by byte surgery: each ends
// `vistel-cli info` with the viewer's message and exit code 1.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using testing_cli::get_int32;
using testing_cli::put_int32;
using testing_cli::read_bytes;
using testing_cli::run_cli;
using testing_cli::ScratchDir;
using testing_cli::write_bytes;
using Bytes = std::vector<uint8_t>;

// The run of spaces before the number belongs to the text, as the tests search for it literally.
const char* const kWrongData = "Exiting the Vistel application, wrong data in file      1";
const char* const kInvalid = "Exiting the Vistel application, invalid data in file.";

// A set of two micro files and its packed file; a case damages one of them.
class DamagedInput : public ::testing::Test {
protected:
    // Writes two small points and packs them while they are still whole, so damage to a micro file
    // does not reach the packed one and the other way round.
    void SetUp() override {
        synth::SynthOptions o;
        o.points = 2;
        o.cols = 40;
        o.rows = 30;
        m_set = synth::write_synth_set(m_dir / "set", o);
        ASSERT_TRUE(m_set.ok) << m_set.message;
        m_packed = m_dir / "set.pmi";
        const auto run = run_cli({"pack", "-o", m_packed, m_set.files[0], m_set.files[1]});
        ASSERT_EQ(run.exit_code, 0) << run.err;
    }

    // The offsets of the first file's fields. They hold for the bytes as written, so a case must
    // start from the original.
    const synth::MicroFileLayout& layout() const { return m_set.layouts[0]; }

    // Changes the first micro file and runs info on the set.
    testing_cli::CliRun info_of_changed_micro(const std::function<void(Bytes&)>& change) {
        // Reads the file as it now stands and writes the result back over it, so damage from
        // several calls adds up unless the caller restores the file in between.
        Bytes bytes = read_bytes(m_set.files[0]);
        change(bytes);
        write_bytes(m_set.files[0], bytes);
        // The undamaged second file is given too, so it must not hide the failure of the first.
        return run_cli({"info", m_set.files[0], m_set.files[1]});
    }

    // The same for the packed file, which is given alone because it holds the whole set.
    testing_cli::CliRun info_of_changed_packed(const std::function<void(Bytes&)>& change) {
        Bytes bytes = read_bytes(m_packed);
        change(bytes);
        write_bytes(m_packed, bytes);
        return run_cli({"info", m_packed});
    }

    ScratchDir m_dir;
    synth::SynthSetResult m_set;
    std::string m_packed;
};

// Meant for shortening: a size above the present one would add zero bytes instead.
void cut_at(Bytes& b, int64_t size) {
    b.resize(static_cast<std::size_t>(size));
}

// The change gets the layout as an argument, since the offsets are known only once the set is
// written. The message need only be a part of the error text.
struct MicroCase {
    const char* name;
    std::function<void(Bytes&, const synth::MicroFileLayout&)> change;
    const char* message;
};

TEST_F(DamagedInput, MicroFiles) {
    // A string is a four-byte length followed by its characters, so the first cut leaves the
    // length and three characters. Most counts go one past their limit, such as 513 for 512 or 5
    // for 4, or below zero; these are refused by their value, with the file's size unchanged. A
    // height count below zero is reported in the words of the range profile.
    const MicroCase cases[] = {
        {"cut inside a string", [](Bytes& b, const auto& l) { cut_at(b, l.cad_file + 4 + 3); },
         kWrongData},
        {"cut inside the point summary", [](Bytes& b, const auto& l) { cut_at(b, l.summary + 12); },
         kWrongData},
        {"string length 513", [](Bytes& b, const auto& l) { put_int32(b, l.cad_file, 513); },
         "Exiting the Vistel application, "},
        {"string length -1", [](Bytes& b, const auto& l) { put_int32(b, l.cad_file, -1); },
         "Exiting the Vistel application, "},
        {"10001 materials", [](Bytes& b, const auto& l) { put_int32(b, l.material_count, 10001); },
         "Exiting the Vistel application, can not handle so many different materialnumbers."},
        {"5 wavelengths", [](Bytes& b, const auto& l) { put_int32(b, l.wavelength_count, 5); },
         "number of wavelengths 5, at most 4"},
        {"range profile of 513 entries",
         [](Bytes& b, const auto& l) { put_int32(b, l.range_count, 513); },
         "number of range profile entries 513, at most 512"},
        {"height profile of -5 entries",
         [](Bytes& b, const auto& l) { put_int32(b, l.height_count, -5); },
         "number of range profile entries -5, at least 0"},
        {"image of 5000 columns", [](Bytes& b, const auto& l) { put_int32(b, l.cols, 5000); },
         "number of image columns 5000, at most 1024"},
        {"image of -1 rows", [](Bytes& b, const auto& l) { put_int32(b, l.rows, -1); },
         "number of image rows -1, at least 0"},
    };
    const Bytes original = read_bytes(m_set.files[0]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the whole file before each case, so the cases do not build on each other and
        // the layout's offsets are right again.
        write_bytes(m_set.files[0], original);
        const auto run = info_of_changed_micro([&](Bytes& b) { c.change(b, layout()); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // No part of a summary may be printed before the damage is found.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// Both files are good by themselves; only their block types differ. The second set has its own
// directory so that it cannot overwrite the files of the first.
TEST_F(DamagedInput, MixedBlockTypes) {
    synth::SynthOptions o;
    o.points = 1;
    o.block_type = 1;
    const auto old = synth::write_synth_set(m_dir / "old", o);
    ASSERT_TRUE(old.ok) << old.message;
    const auto run = run_cli({"info", m_set.files[0], old.files[0]});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("Exiting the Vistel application, can not mix different types of "
                           "micro files."),
              std::string::npos)
        << run.err;
}

// Needs no layout, unlike MicroCase: the changes use fixed places at the start of the file or
// count back from its end.
struct PackedCase {
    const char* name;
    std::function<void(Bytes&)> change;
    const char* message;
};

TEST_F(DamagedInput, PackedFiles) {
    const PackedCase cases[] = {
        // The count, the image start and the length come before the first marker.
        {"wrong marker",
         [](Bytes& b) {
             // Three four-byte numbers precede the marker, so it begins at byte 12. Checking the
             // value first shows that the case damages the marker and not some other field, should
             // the format change.
             ASSERT_EQ(get_int32(b, 12), 997);
             put_int32(b, 12, 996);
         },
         kInvalid},
        {"cut short", [](Bytes& b) { cut_at(b, static_cast<int64_t>(b.size()) - 10); }, kInvalid},
        {"cut inside the first block", [](Bytes& b) { cut_at(b, 40); }, kInvalid},
        {"20000 points", [](Bytes& b) { put_int32(b, 0, 20000); },
         "number of points 20000, at most 16256"},
    };
    const Bytes original = read_bytes(m_packed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the undamaged bytes, as the change before it was written to the
        // same file.
        write_bytes(m_packed, original);
        const auto run = info_of_changed_packed(c.change);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// A file of no bytes is not damage, unlike one that is cut: it counts as a point without data, and
// the exit code stays 0.
TEST_F(DamagedInput, EmptyFilesLoadWithoutData) {
    write_bytes(m_set.files[0], {});
    auto run = run_cli({"info", m_set.files[0], m_set.files[1]});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("Points: 2 (1 without data)"), std::string::npos) << run.out;

    // The first file is still empty from above, so now both points lack data.
    write_bytes(m_set.files[1], {});
    run = run_cli({"info", m_set.files[0], m_set.files[1]});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("Points: 2 (2 without data)"), std::string::npos) << run.out;

    // A packed file carries its own count of points, so an empty one gives 0 points and not one
    // without data.
    write_bytes(m_packed, {});
    run = run_cli({"info", m_packed});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("Points: 0"), std::string::npos) << run.out;
}

} // namespace
} // namespace vistel
