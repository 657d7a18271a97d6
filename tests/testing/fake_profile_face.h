#pragma once
// A display-free stand-in for the range profile window: it keeps the texts,
// colours and the picture, and runs the edits' change handlers when a text
// is set, as the window does.

#include <functional>
#include <map>
#include <string>

#include "views/profile/profile_display.h"

namespace vistel::testing {

class FakeProfileFace : public ProfileFace {
public:
    FakeProfileFace() : display(*this) {}

    ProfileDisplay display;
    int width = 512;
    int height = 602;
    ui::Bitmap picture;
    std::map<ProfileField, std::string> texts;
    std::map<ProfileField, ui::Color> colours;
    std::string status;
    std::string caption;
    ui::Color background = 0;
    int rasters_shown = 0;

    int picture_width() const override { return width; }
    int picture_height() const override { return height; }
    void set_picture_height(int h) override { height = h; }
    ui::Bitmap& picture_bitmap() override { return picture; }
    void raster_shown(int w, int h) override {
        width = w;
        height = h;
        ++rasters_shown;
        if (on_raster_shown)
            on_raster_shown();
    }
    // Runs whenever the picture has been brought up to the raster.
    std::function<void()> on_raster_shown;
    void repaint_picture() override {}
    void set_text(ProfileField field, const std::string& text) override {
        texts[field] = text;
        switch (field) {
        case ProfileField::Edit5:
            display.Edit5Change(text);
            break;
        case ProfileField::Edit6:
            display.Edit6Change(text);
            break;
        case ProfileField::Edit9:
            display.Edit9Change(text);
            break;
        case ProfileField::Edit10:
            display.Edit10Change(text);
            break;
        case ProfileField::Edit11:
            display.Edit11Change(text);
            break;
        case ProfileField::Edit12:
            display.Edit12Change(text);
            break;
        default:
            break;
        }
    }
    void set_field_color(ProfileField field, ui::Color c) override { colours[field] = c; }
    void set_status_text(const std::string& text) override { status = text; }
    void set_caption(const std::string& text) override { caption = text; }
    void set_background(ui::Color c) override { background = c; }

    // Creation and preparation, as the main window's creation does them.
    void prepare() {
        display.form_create();
        display.SHOW();
    }
};

} // namespace vistel::testing
