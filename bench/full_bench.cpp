// Building the full analysis picture of a set of 8000 points at a
// resolution of 1 degree: the user waits for it behind " - Please wait - ".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "views/full/full_picture.h"
#include "views/full/full_scale.h"
#include "views/full/full_unit.h"
#include "views/full/full_view.h"

namespace {

using namespace vistel;

constexpr int32_t kPoints = 8000;
constexpr int32_t kRing = 360;

class BenchView : public fulla::FullView {
public:
    void set_lower_text(const std::string& text) override { fulla::EDIT1CHANGE(text); }
    void set_upper_text(const std::string& text) override { fulla::EDIT2CHANGE(text); }
    void set_frequency_text(const std::string&) override {}
    fulla::DataType data_type() const override { return fulla::DataType::SumOfRangegates; }
    ui::Canvas& picture_canvas() override { return m_picture.canvas(); }
    void refresh_picture() override {}
    void move_marker(int, int) override {}

private:
    ui::Bitmap m_picture{fulla::kPictureSize, fulla::kPictureSize};
};

// Rings of 360 azimuths, one degree apart, from the horizon upwards, each
// ring its own elevation group, as a full analysis at 1 degree lays them out.
void load_full_set() {
    reset_store();
    fulla::reset_unit();
    store.FILES_READ = true;
    store.RUNEVALUATION = 3;
    store.FULL_RESOLUTION = 1.0f;
    store.FREQNR = 1;
    store.WAVE_LNGT[1] = 0.03f;
    store.NUMBEROFFILES = kPoints;
    for (int32_t i = 1; i <= kPoints; ++i) {
        const int32_t ring = (i - 1) / kRing;
        const int32_t group = ring + 1;
        store.ELEVATION[i] = static_cast<float>(ring);
        store.ANGLE[i] = static_cast<float>((i - 1) % kRing);
        store.SUMOFRGDATA[i][1] = 0.01f * static_cast<float>(1 + (i * 37) % 1000);
        store.ELEVATIONGROUPNUMBERS[i] = group;
        if (store.MIN_ELEVATION[group] == 0)
            store.MIN_ELEVATION[group] = i;
        store.MAX_ELEVATION[group] = i;
    }
    store.MIN_VAL[1] = 0.01f;
    store.MAX_VAL[1] = 10.0f;
    fulla::unit.USEDEFAULTLIMITS = true;
    fulla::TRF();
}

void BM_FullPicture8000Points(benchmark::State& state) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    load_full_set();
    BenchView view;
    for (auto _ : state) {
        fulla::SETFULLPICTURE(view);
        benchmark::DoNotOptimize(store.FULLIMAGE);
    }
    reset_store();
}
BENCHMARK(BM_FullPicture8000Points)->Unit(benchmark::kMillisecond);

} // namespace
