/*
 * Turns bitmaps into a repeating GIF in which a frame carries its own palette. Opening writes the
 * screen header and the repeat extension; add_frame then maps pixels to palette indices, exactly
 * when the colours are few enough and through giflib's quantizer otherwise, and writes the rows.
 * finish ends the stream and closes the file. One giflib handle carries the state between these
 * calls, so they must come in that order, and the destructor closes a handle that finish has not.
 */
#include "video/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace vistel::video {

namespace {

std::string gif_message(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string(what) + (text ? std::string(": ") + text : std::string());
}

// The smallest power of two of at least COUNT colours, 2..256, as a GIF
// colour table must be.
int table_size(int count) {
    // Doubling from 2 gives 8 for 5 colours and 128 for 100; one colour still gets a table of 2.
    int size = 2;
    while (size < count)
        size *= 2;
    return size;
}

class GifEncoder : public VideoEncoder {
public:
    ~GifEncoder() override {
        if (m_gif != nullptr) {
            int error = 0;
            EGifCloseFile(m_gif, &error);
        }
    }

    // FPS must be positive, as it is a divisor. Adding half of it rounds to the nearest hundredth:
    // 30 fps gives 115 / 30 = 3, while 250 fps gives 225 / 250 = 0, which is raised to 1.
    VideoStatus open(const std::string& path, int width, int height, int fps) {
        m_width = width;
        m_height = height;
        // Hundredths of a second per frame, at least one.
        m_delay = std::max(1, (100 + fps / 2) / fps);
        int error = 0;
        m_gif = EGifOpenFileName(path.c_str(), false, &error);
        if (m_gif == nullptr)
            return {false, gif_message(("cannot write " + path).c_str(), error)};
        // Extensions belong to GIF89a, and the version has to be set before the screen descriptor,
        // which writes the file's header.
        EGifSetGifVersion(m_gif, true);
        // No global colour table: every frame brings its own.
        if (EGifPutScreenDesc(m_gif, width, height, 8, 0, nullptr) == GIF_ERROR)
            return {false, gif_message("cannot write the GIF", m_gif->Error)};
        // The application extension that makes viewers repeat the frames.
        static const GifByteType kNetscape[] = "NETSCAPE2.0";
        static const GifByteType kLoop[] = {1, 0, 0};
        // The length 11 leaves out the terminating NUL of the name's array.
        if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, 11, kNetscape) == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, 3, kLoop) == GIF_ERROR ||
            EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
            return {false, gif_message("cannot write the GIF", m_gif->Error)};
        return {};
    }

    VideoStatus add_frame(const ui::Bitmap& frame) override {
        const auto n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
        std::vector<GifByteType> indices(n);
        std::vector<GifColorType> colours;
        if (!exact_colours(frame, indices, colours))
            quantized_colours(frame, indices, colours);
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.DelayTime = m_delay;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const std::size_t length = EGifGCBToExtension(&gcb, ext);
        const int size = table_size(static_cast<int>(colours.size()));
        // Pads the palette with black up to the table size, since giflib copies that many entries;
        // no pixel index refers to the padding.
        colours.resize(static_cast<std::size_t>(size));
        ColorMapObject* map = GifMakeMapObject(size, colours.data());
        if (map == nullptr)
            return {false, "out of memory"};
        // The graphics extension applies to the image that follows it, so it goes first. Once a
        // step fails the rest are skipped, which leaves that step's code in m_gif->Error.
        bool ok = EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), ext) !=
                      GIF_ERROR &&
                  EGifPutImageDesc(m_gif, 0, 0, m_width, m_height, false, map) != GIF_ERROR;
        for (int y = 0; ok && y < m_height; ++y)
            ok = EGifPutLine(m_gif, indices.data() + static_cast<std::size_t>(y) * m_width,
                             m_width) != GIF_ERROR;
        GifFreeMapObject(map);
        if (!ok)
            return {false, gif_message("cannot write the GIF", m_gif->Error)};
        return {};
    }

    VideoStatus finish() override {
        int error = 0;
        const int rc = EGifCloseFile(m_gif, &error);
        // Cleared before the result is looked at, so the destructor doesn't close the handle again
        // after a failure.
        m_gif = nullptr;
        if (rc == GIF_ERROR)
            return {false, gif_message("cannot finish the GIF", error)};
        return {};
    }

private:
    // A frame smaller than the video reads as black beyond its edges; a larger one is cropped,
    // because callers stop at the video's size.
    ui::Color pixel(const ui::Bitmap& frame, int x, int y) const {
        return x < frame.width() && y < frame.height() ? frame.row(y)[x] : ui::kBlack;
    }

    // Each colour of the frame its own entry, when there are 256 or fewer.
    bool exact_colours(const ui::Bitmap& frame, std::vector<GifByteType>& indices,
                       std::vector<GifColorType>& colours) const {
        std::unordered_map<ui::Color, GifByteType> index;
        std::size_t k = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x, ++k) {
                const ui::Color c = pixel(frame, x, y);
                auto it = index.find(c);
                if (it == index.end()) {
                    // Tested before adding, so the 257th distinct colour gives up while indices
                    // still fit in a byte. The outputs are then half filled, and quantized_colours
                    // starts the palette over.
                    if (colours.size() == 256)
                        return false;
                    it = index.emplace(c, static_cast<GifByteType>(colours.size())).first;
                    colours.push_back({static_cast<GifByteType>(ui::red_of(c)),
                                       static_cast<GifByteType>(ui::green_of(c)),
                                       static_cast<GifByteType>(ui::blue_of(c))});
                }
                indices[k] = it->second;
            }
        return true;
    }

    void quantized_colours(const ui::Bitmap& frame, std::vector<GifByteType>& indices,
                           std::vector<GifColorType>& colours) const {
        const auto n = indices.size();
        // The quantizer takes red, green and blue as separate planes, in the same row order as the
        // indices it returns.
        std::vector<GifByteType> r(n), g(n), b(n);
        std::size_t k = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x, ++k) {
                const ui::Color c = pixel(frame, x, y);
                r[k] = static_cast<GifByteType>(ui::red_of(c));
                g[k] = static_cast<GifByteType>(ui::green_of(c));
                b[k] = static_cast<GifByteType>(ui::blue_of(c));
            }
        // Goes in as the largest palette wanted and comes back as the number of colours used, to
        // which the palette is then cut.
        int size = 256;
        colours.assign(256, GifColorType{0, 0, 0});
        GifQuantizeBuffer(static_cast<unsigned>(m_width), static_cast<unsigned>(m_height), &size,
                          r.data(), g.data(), b.data(), indices.data(), colours.data());
        colours.resize(static_cast<std::size_t>(std::clamp(size, 1, 256)));
    }

    GifFileType* m_gif = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_delay = 10;
};

} // namespace

std::unique_ptr<VideoEncoder> open_gif(const std::string& path, int width, int height, int fps,
                                       VideoStatus& status) {
    auto encoder = std::make_unique<GifEncoder>();
    status = encoder->open(path, width, height, fps);
    // Dropping the encoder here runs its destructor, which closes the file if it was opened.
    if (!status.ok)
        return nullptr;
    return encoder;
}

} // namespace vistel::video
