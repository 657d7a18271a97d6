#pragma once
// A loaded full-analysis set made directly in the store, and a stand-in for
// the full analysis window that needs no display.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raster/bitmap.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "views/full/full_scale.h"
#include "views/full/full_unit.h"
#include "views/full/full_view.h"

namespace vistel::test {

// Edits behave as the window's do: setting a text runs its handler.
class FakeFullView : public fulla::FullView {
public:
    std::string lower_text, upper_text, frequency_text;
    fulla::DataType type = fulla::DataType::SumOfRangegates;
    ui::Bitmap picture{fulla::kPictureSize, fulla::kPictureSize};
    int refreshes = 0;
    std::vector<std::pair<int, int>> marker_moves;

    void set_lower_text(const std::string& text) override {
        lower_text = text;
        fulla::EDIT1CHANGE(text);
    }
    void set_upper_text(const std::string& text) override {
        upper_text = text;
        fulla::EDIT2CHANGE(text);
    }
    void set_frequency_text(const std::string& text) override { frequency_text = text; }
    fulla::DataType data_type() const override { return type; }
    ui::Canvas& picture_canvas() override { return picture.canvas(); }
    void refresh_picture() override { ++refreshes; }
    void move_marker(int x, int y) override { marker_moves.emplace_back(x, y); }
};

struct SetPoint {
    float elevation;
    float azimuth; // degrees
    float rcs;     // m2, sum of range gates at wavelength 1
};

// A full analysis at FULL_RESOLUTION 1, loaded: every point its own
// elevation group of `group_size` points unless groups are set afterwards.
class FullSet : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        fulla::reset_unit();
        store.FILES_READ = true;
        store.RUNEVALUATION = 3;
        store.FULL_RESOLUTION = 1.0f;
        store.FREQNR = 1;
        store.NUMBER_OF_WAVE_LENGTHS = 1;
        store.WAVE_LNGT[1] = 0.03f;
        fulla::TRF();
    }
    void TearDown() override { reset_store(); }

    // Points 1..n in one elevation group each, of the size the group's
    // points would have at one ring of `group_size` azimuths.
    void load(const std::vector<SetPoint>& points, int32_t group_size = 360) {
        store.NUMBEROFFILES = static_cast<int32_t>(points.size());
        float low = 1e30f, high = 0.0f;
        for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i) {
            const SetPoint& p = points[static_cast<std::size_t>(i - 1)];
            store.ELEVATION[i] = p.elevation;
            store.ANGLE[i] = p.azimuth;
            store.SUMOFRGDATA[i][1] = p.rcs;
            store.TOTALRCS[i] = p.rcs;
            store.ENDOFDATA[i] = 100;
            store.ELEVATIONGROUPNUMBERS[i] = 1;
            low = p.rcs < low ? p.rcs : low;
            high = p.rcs > high ? p.rcs : high;
        }
        store.MIN_ELEVATION[1] = 1;
        store.MAX_ELEVATION[1] = group_size;
        store.MIN_VAL[1] = low;
        store.MAX_VAL[1] = high;
    }

    // The pixels of the pick map that point i owns.
    static std::vector<std::pair<int, int>> owned_by(int32_t i) {
        std::vector<std::pair<int, int>> pixels;
        for (int x = 0; x <= MAXFULLIMAGEPIX; ++x)
            for (int y = 0; y <= MAXFULLIMAGEPIX; ++y)
                if (store.FULLIMAGE[x][y] == i)
                    pixels.emplace_back(x, y);
        return pixels;
    }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    FakeFullView view;
};

} // namespace vistel::test
