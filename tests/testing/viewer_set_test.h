#pragma once
// A fixture for tests of the viewer on a synthetic set: the state the
// viewer keeps between windows cleared, a temporary directory of the test
// process's own, the set written there and, for tests that want the
// pictures vistel-cli render makes, the viewer started headless on it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/viewer_session.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "synth/synth_set.h"
#include "toolkit/application.h"
#include "views/full/full_unit.h"
#include "views/polar/polar_plot.h"

namespace vistel::test {

// SeamType answers the dialogs of windows the test makes itself; a
// ViewerSession brings a seam of its own.
template <class SeamType = ui::ScriptedSeam> class ViewerSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensure_qt_application(); }

    void SetUp() override {
        reset_store();
        reset_polar_unit();
        fulla::reset_unit();
        // ctest runs each test in a process of its own, and the same
        // program may run at once from several build trees: the process id
        // keeps their directories apart.
        const std::string suite =
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        m_dir = std::filesystem::temp_directory_path() /
                ("vistel_" + suite + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        m_session.reset();
        std::filesystem::remove_all(m_dir);
        reset_store();
    }

    // Writes the set OPTIONS describe into the directory's "set"; its
    // files, in display order, are then in m_files.
    void write_set(const synth::SynthOptions& options) {
        const synth::SynthSetResult written =
            synth::write_synth_set((m_dir / "set").string(), options);
        ASSERT_TRUE(written.ok) << written.message;
        m_files = written.files;
    }

    // The viewer started on the set as vistel-cli render starts it.
    cli::ViewerSession& start_session() {
        m_session = std::make_unique<cli::ViewerSession>(m_files);
        return *m_session;
    }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    SeamType m_seam;
    ui::SeamGuard m_guard{m_seam};
    std::filesystem::path m_dir;
    std::vector<std::string> m_files;
    std::unique_ptr<cli::ViewerSession> m_session;
};

} // namespace vistel::test
