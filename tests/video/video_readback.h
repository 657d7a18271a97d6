/*
 * Opens a finished video file with a library and sums it up in a VideoShape, which the tests
 * compare field by field. When a file cannot be read, both readers return the default shape with
 * `opened` false, so check that before trusting the zeros. Neither keeps the file open after
 * returning.
 */
#pragma once
// Reading a written video back as a player would: the frame count and size
// of an MP4 through libavformat, and of a GIF through giflib.

extern "C" {
#include <libavformat/avformat.h>
}
#include <gif_lib.h>

#include <string>

namespace vistel::test {

struct VideoShape {
    bool opened = false;
    int frames = 0;
    int width = 0;
    int height = 0;
    std::string codec;
};

inline VideoShape read_mp4(const std::string& path) {
    VideoShape v;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return v;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream >= 0) {
            v.opened = true;
            const AVCodecParameters* p = format->streams[stream]->codecpar;
            v.width = p->width;
            v.height = p->height;
            v.codec = avcodec_get_name(p->codec_id);
            // Frames are counted without decoding: for video, av_read_frame hands out one frame
            // per packet. Packets of other streams are skipped, but each one must be unreferenced
            // before the next read or its buffer leaks.
            AVPacket* packet = av_packet_alloc();
            while (av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == stream)
                    ++v.frames;
                av_packet_unref(packet);
            }
            av_packet_free(&packet);
        }
    }
    avformat_close_input(&format);
    return v;
}

inline VideoShape read_gif(const std::string& path) {
    VideoShape v;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr)
        return v;
    // ImageCount is complete only after the whole file has been read. The size is that of the
    // GIF's screen, not of a single image.
    if (DGifSlurp(gif) == GIF_OK) {
        v.opened = true;
        v.frames = gif->ImageCount;
        v.width = gif->SWidth;
        v.height = gif->SHeight;
        v.codec = "gif";
    }
    DGifCloseFile(gif, &error);
    return v;
}

} // namespace vistel::test
