#pragma once
// The range profile picture: the raster with its colour scale bar and
// labels, the profile lines of all viewing points painted into it, the blue
// tint of the current point, and the values the window's fields show. All of
// it is display-free; the window (profile_window.h) implements ProfileFace
// and forwards its events to the handlers here.

#include <cstdint>
#include <memory>
#include <string>

#include "raster/bitmap.h"
#include "raster/colour_table.h"
#include "store/store_types.h"
#include "views/profile/convert_table.h"
#include "views/profile/digit_glyphs.h"
#include "views/profile/picture_mirror.h"

namespace vistel {

// The fields of the range profile window that the drawing writes to or that
// have change handlers.
enum class ProfileField {
    Edit1,  // total RCS of the current point
    Edit2,  // distance field: the three range labels
    Edit3,  // frequency
    Edit4,  // polarization
    Edit5,  // range gate size (read-only, read back by its handler)
    Edit6,  // raster rows per profile line (hidden)
    Edit7,  // number of the current point
    Edit8,  // elevation
    Edit9,  // offset of the range window
    Edit10, // start of the colour scale
    Edit11, // end of the colour scale
    Edit12, // pixels per point
    Edit13, // azimuth
};

// What the drawing needs of the window.
class ProfileFace {
public:
    virtual ~ProfileFace() = default;

    // The picture control. Its size follows its bitmap when a raster is
    // shown; its height is also set directly when the raster grows.
    virtual int picture_width() const = 0;
    virtual int picture_height() const = 0;
    virtual void set_picture_height(int height) = 0;
    // The bitmap on screen: drawing on it shows at once (the blue tint).
    // Only the drawing here draws on it.
    virtual ui::Bitmap& picture_bitmap() = 0;
    // The picture's bitmap has just been made a copy of the raster, which
    // marked it changed: the picture takes the raster's size, and repaints
    // when the toolkit next handles events. A redraw shows the picture
    // more than once (the scale rows, then the bands), and only the last
    // needs painting.
    virtual void raster_shown(int width, int height) = 0;
    // The picture updates and repaints itself.
    virtual void repaint_picture() = 0;
    // Only `area` of the picture changed: it repaints that part now.
    virtual void repaint_picture(const ui::Area& area) {
        (void)area;
        repaint_picture();
    }

    // Sets a field's text. For a field with a change handler the handler
    // runs before this returns, whether or not the text changed: the value
    // in force is then the value shown.
    virtual void set_text(ProfileField field, const std::string& text) = 0;
    virtual void set_field_color(ProfileField field, ui::Color color) = 0;
    virtual void set_status_text(const std::string& text) = 0;
    virtual void set_caption(const std::string& text) = 0;
    // The window's and the status bar's background.
    virtual void set_background(ui::Color color) = 0;
};

// Raster layout.
inline constexpr int32_t TOP_LINE = 40;
inline constexpr int32_t MARK1 = 77;
inline constexpr int32_t MARK2 = 256;
inline constexpr int32_t MARK3 = 418;
inline constexpr int32_t VMARK1 = 1;
inline constexpr int32_t VMARK2 = 100;
inline constexpr int32_t VMARK3 = 220;
inline constexpr int32_t VMAXMARK = 220;
// Colour index of text and mark lines (near-white).
inline constexpr uint8_t kMarkIndex = 98;

// The work buffer: 8 rows of 1024 columns, word r * 1024 + c + 1.
inline constexpr int32_t kWorkColumns = 1024;
inline constexpr int32_t kWorkRows = 8;

// Half the red and green of a colour, and full blue: the tint of the
// current point's band.
uint32_t ADD_BLUE(uint32_t colour);

// Rows 0..16256 of IMAGE, respectively OPDATA, := 0.
void RESET_IM();
void RESET_IMS();
// HRRDATA, DISTA (-1), ANGLE, ELEVATION and TOTALRCS of every point cleared.
void RESET_DATA();

// The shift in profile columns of the range window: OFFSET / GATE to the
// nearest integer, held within the picture's reach; 0 without a gate.
int32_t column_shift(float offset, float gate);

// The distances the picture's range window spans, left and right edge.
struct RangeWindow {
    float lowest = 0.0f;
    float highest = 0.0f;
};

class ProfileDisplay {
public:
    explicit ProfileDisplay(ProfileFace& face);

    // Scale settings.
    float SCALE_FAKTOR = -10.0f;
    float SCALE_AREA = 40.0f;
    double LOWER_SCALE = 0.0;
    double UPPER_SCALE = 0.0;
    int32_t DPIXEL_FAKTOR = 1;
    int32_t DNUMBER_OF_LINES = 1;
    float OFFSETESIZE = 0.0f;

    // The point whose band is tinted, and the colour indices under the tint.
    int32_t DISPLAY_NUMBER = 1;
    ONE_PIX_LINE OLD_LINE{};

    DATA_BUFFER_TYPE WRK_BUF{};
    // The raster. Drawn on only by the routines here, which tell the picture
    // mirror every row they change.
    ui::Bitmap BITMAP;
    T_CHR_SET CIMA{};
    DEVICE_BUFFER_TYPE DEV_BUF{};
    std::string BTEKST;

    // --- Preparation ---
    // The defaults of the window's creation (fonts are the window's).
    void form_create();
    // Raster, colour table, glyph set and field texts (not the toolkit's show).
    void SHOW();

    // --- Raster primitives ---
    void INITIALIZE(int32_t& ERROR);
    void INIT_DISPLAY(int32_t& ERROR);
    void CLEAR_DEVICE(int32_t& ERROR);
    void CLEAR_WRK_BUF();
    void DISPLAY_RECTANGLE(int32_t STARTX, int32_t STARTY, int32_t WIDTH, int32_t HEIGHT,
                           int32_t& ERROR);
    void COLOR_SCALE(int32_t& ERROR);
    void WRITE_LOG_SCALE(float MIN_VALUE, float MAX_VALUE, int32_t& ERROR);
    void PUT_LILLE_TAL();
    void SETDISTANCE();
    // The range window SETDISTANCE labels, centred on point POINT's
    // distance (on the offset alone for height profiles).
    RangeWindow range_window(int32_t point) const;
    void WRITE_DISTA(float MIN_VALUE, float MAX_VALUE, int32_t& ERROR);
    void SETUP_DISTANCE(float DIST1, float DIST2, float DIST3, int32_t& ERROR);
    void SETIMAGE(int32_t NLIN);
    void UPDATE_SCREEN();
    // LOWER_SCALE and UPPER_SCALE from SCALE_FAKTOR and SCALE_AREA.
    void set_scale_limits();

    // --- Profile lines ---
    void PROCMICFILES();
    void FIND_DISPLAY_DATA();
    uint8_t CONVERT(float RCS) const;
    void FIND_IMAGE();
    void DISPLAY_IMAGE(int32_t NLINES);
    void NYLINIE();
    void STARTOVER();

    // First and last point shown, as FIND_DISPLAY_DATA found them; no point
    // is shown when first > last.
    int32_t first_line() const { return m_first_line; }
    int32_t last_line() const { return m_last_line; }
    int32_t lines_shown() const { return m_last_line - m_first_line + 1; }
    // The first raster row of point i's band.
    int32_t band_top(int32_t point) const;

    // --- Handlers ---
    void Edit10Change(const std::string& text);
    void Edit11Change(const std::string& text);
    void Edit12Change(const std::string& text);
    void Edit9Change(const std::string& text);
    void Edit6Change(const std::string& text);
    void Edit5Change(const std::string& text);
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();

    // Makes the raster as large as the picture, as saving does.
    void fit_raster_to_picture();

    // How many parts the passes over all points and all rows are cut into,
    // run at the same time; 0 (the default) chooses by the amount of work.
    // The result is the same for every count.
    void set_split_parts(int parts) { m_split_parts = parts; }

private:
    // COLOR_SCALE and WRITE_LOG_SCALE without showing the raster.
    void draw_color_scale(int32_t& ERROR);
    void draw_log_scale(float MIN_VALUE, float MAX_VALUE, int32_t& ERROR);
    // CONVERT as a lookup table, made again only when the scale changes.
    const ConvertTable& convert_table();
    void show_point_fields(int32_t point);
    ui::Rect restore_band();
    ui::Rect tint_band();
    // Rows top..top + DNUMBER_OF_LINES - 1 of the picture := COLOURS; the
    // part of the picture it wrote.
    ui::Rect paint_band(int32_t top, const ui::Color* colours);
    void set_accepted(ProfileField field, bool accepted);
    // The parts a pass over COUNT points or rows is cut into.
    int profile_parts(int32_t count) const;

    ProfileFace& m_face;
    int32_t m_first_line = 1;
    int32_t m_last_line = 0;
    PictureMirror m_mirror;
    std::unique_ptr<ConvertTable> m_convert;
    // The bit patterns of SCALE_FAKTOR and SCALE_AREA that m_convert is for.
    uint32_t m_convert_scale[2] = {};
    int m_split_parts = 0;
};

} // namespace vistel
