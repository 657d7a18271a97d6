#pragma once
// The viewer started on a synthetic set, on Qt's offscreen platform, with
// its dialogs answered by a script.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "raster/bitmap.h"
#include "testing/viewer_set_test.h"
#include "windows/polar_window.h"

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

class ViewerTest : public test::ViewerSetTest<ActingSeam> {
protected:
    void TearDown() override {
        m_form.reset();
        ViewerSetTest::TearDown();
    }

    std::vector<std::string> synth(synth::SynthKind kind, int32_t points, int32_t wavelengths) {
        synth::SynthOptions options;
        options.kind = kind;
        options.points = points;
        options.wavelengths = wavelengths;
        write_set(options);
        return m_files;
    }

    // Creates and shows the main window on FILES: the whole start-up.
    TForm1& start(const std::vector<std::string>& files) {
        m_seam.answer_open(files);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        return *m_form;
    }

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
