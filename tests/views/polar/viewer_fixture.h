#pragma once
// The viewer started on a synthetic set, on Qt's offscreen platform, with
// its dialogs answered by a script.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/synth/synth_set.h"
#include "shell/store.h"
#include "toolkit/application.h"
#include "toolkit/ui_seam.h"
#include "views/full/full_unit.h"
#include "views/polar/polar_plot.h"
#include "views/polar/polar_window.h"

namespace vistel::polar_test {

// A script that can also act while a handler lets the toolkit run, as a
// user's click arrives then.
class ActingSeam : public ui::ScriptedSeam {
public:
    std::function<void(int)> on_events;
    void process_events() override {
        ScriptedSeam::process_events();
        if (on_events)
            on_events(events_processed);
    }
};

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::ensure_qt_application();
        reset_store();
        reset_polar_unit();
        fulla::reset_unit();
        m_dir = std::filesystem::temp_directory_path() /
                ("vistel-polar-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        m_form.reset();
        std::filesystem::remove_all(m_dir);
    }

    std::vector<std::string> synth(synth::SynthKind kind, int32_t points, int32_t wavelengths) {
        synth::SynthOptions options;
        options.kind = kind;
        options.points = points;
        options.wavelengths = wavelengths;
        const std::string dir = (m_dir / "set").string();
        const synth::SynthSetResult r = synth::write_synth_set(dir, options);
        EXPECT_TRUE(r.ok) << r.message;
        return r.files;
    }

    // Creates and shows the main window on FILES: the whole start-up.
    TForm1& start(const std::vector<std::string>& files) {
        m_seam.answer_open(files);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        return *m_form;
    }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    ActingSeam m_seam;
    ui::SeamGuard m_guard{m_seam};
    std::filesystem::path m_dir;
    std::unique_ptr<TForm1> m_form;
};

inline int count_colour(const ui::Bitmap& b, ui::Color c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += b.pixel(x, y) == c ? 1 : 0;
    return n;
}

} // namespace vistel::polar_test
