/*
 * Encodes bitmaps as H.264 and muxes them into an MP4 file. Opening sets up muxer, encoder, output
 * file and colour converter in that order, because each FFmpeg step relies on settings made before
 * it. A frame is copied into an RGB buffer of even size, converted to YUV 4:2:0 and sent to the
 * encoder, whose packets go to the muxer as they come out. finish drains the encoder before it
 * writes the trailer, and the destructor frees whatever was created, even after a failed open.
 */
#include "video/mp4_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <vector>

namespace vistel::video {

namespace {

std::string av_message(const char* what, int code) {
    // Zeroed so that the text is a valid string whatever av_strerror writes.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

class Mp4Encoder : public VideoEncoder {
public:
    ~Mp4Encoder() override { release(); }

    VideoStatus open(const std::string& path, int width, int height, int fps) {
        // The libraries report every encoder's settings and statistics on
        // standard error; a video written is no news.
        av_log_set_level(AV_LOG_ERROR);
        m_width = width;
        m_height = height;
        const int w = even_size(width);
        const int h = even_size(height);
        int rc = avformat_alloc_output_context2(&m_format, nullptr, "mp4", path.c_str());
        if (rc < 0 || m_format == nullptr)
            return {false, av_message("cannot make an MP4 file", rc)};
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
        if (codec == nullptr)
            return {false, "this FFmpeg has no H.264 encoder"};
        m_stream = avformat_new_stream(m_format, nullptr);
        m_codec = avcodec_alloc_context3(codec);
        if (m_stream == nullptr || m_codec == nullptr)
            return {false, "out of memory"};
        m_codec->width = w;
        m_codec->height = h;
        // One tick is one frame, so timestamps are plain frame numbers: at 25 fps, frame 50 is
        // shown at 2 seconds.
        m_codec->time_base = AVRational{1, fps};
        m_codec->framerate = AVRational{fps, 1};
        m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // At most two seconds between key frames, 20 frames at 10 fps, which bounds how far a
        // player must decode after a seek.
        m_codec->gop_size = 2 * fps;
        // MP4 keeps the codec's headers once for the stream instead of in the packets. The flag
        // must be set before avcodec_open2, which then produces them as extradata.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Pictures of flat colours and thin lines: a low constant rate factor
        // keeps the lines and the text.
        av_opt_set(m_codec->priv_data, "preset", "veryfast", 0);
        av_opt_set(m_codec->priv_data, "crf", "18", 0);
        if ((rc = avcodec_open2(m_codec, codec, nullptr)) < 0)
            return {false, av_message("cannot start the H.264 encoder", rc)};
        // Has to follow avcodec_open2, or the stream would lack the extradata that the file header
        // needs.
        if ((rc = avcodec_parameters_from_context(m_stream->codecpar, m_codec)) < 0)
            return {false, av_message("cannot set up the video stream", rc)};
        // Only a hint: avformat_write_header may choose another time base, so send rescales
        // timestamps instead of assuming this one.
        m_stream->time_base = m_codec->time_base;
        if ((rc = avio_open(&m_format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
            return {false, av_message(("cannot write " + path).c_str(), rc)};
        if ((rc = avformat_write_header(m_format, nullptr)) < 0)
            return {false, av_message(("cannot write " + path).c_str(), rc)};
        m_header_written = true;
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        if (m_frame == nullptr || m_packet == nullptr)
            return {false, "out of memory"};
        m_frame->format = m_codec->pix_fmt;
        m_frame->width = w;
        m_frame->height = h;
        if ((rc = av_frame_get_buffer(m_frame, 0)) < 0)
            return {false, av_message("out of memory", rc)};
        // The bitmap's pixels 00BBGGRR lie in memory as R, G, B and a spare
        // byte: FFmpeg's RGB0.
        m_scale = sws_getContext(w, h, AV_PIX_FMT_RGB0, w, h, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr);
        if (m_scale == nullptr)
            return {false, "cannot convert the pictures for H.264"};
        // Zero is black, and add_frame never writes the extra column or row. A 5 x 3 picture gets
        // a 6 x 4 buffer whose sixth column and fourth row stay black.
        m_rgb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
        return {};
    }

    VideoStatus add_frame(const ui::Bitmap& frame) override {
        const int w = even_size(m_width);
        // Rows lie w pixels apart in the buffer, but no more than the picture's own width is
        // copied, which leaves the padding alone.
        for (int y = 0; y < m_height && y < frame.height(); ++y)
            std::memcpy(m_rgb.data() + static_cast<std::size_t>(y) * w, frame.row(y),
                        sizeof(ui::Color) *
                            static_cast<std::size_t>(std::min(m_width, frame.width())));
        // The encoder may still hold a reference to the previous picture; this gives the frame its
        // own buffers then, so converting into it can't alter a picture waiting to be encoded.
        int rc = av_frame_make_writable(m_frame);
        if (rc < 0)
            return {false, av_message("out of memory", rc)};
        const auto* from = reinterpret_cast<const uint8_t*>(m_rgb.data());
        const uint8_t* planes[1] = {from};
        const int strides[1] = {4 * w};
        sws_scale(m_scale, planes, strides, 0, even_size(m_height), m_frame->data,
                  m_frame->linesize);
        m_frame->pts = m_next_pts++;
        return send(m_frame);
    }

    VideoStatus finish() override {
        // A null frame starts draining: pictures the encoder has held back come out as packets,
        // which must be in the file before the trailer indexes them.
        VideoStatus s = send(nullptr);
        if (!s.ok)
            return s;
        const int rc = av_write_trailer(m_format);
        m_header_written = false;
        if (rc < 0)
            return {false, av_message("cannot finish the MP4 file", rc)};
        // Closing flushes buffered output, so a write error may first show here. It also nulls pb,
        // which keeps release from closing it again.
        if (avio_closep(&m_format->pb) < 0)
            return {false, "cannot finish the MP4 file"};
        return {};
    }

private:
    // Sends a frame (none: the end) and writes every packet it gives.
    VideoStatus send(const AVFrame* frame) {
        int rc = avcodec_send_frame(m_codec, frame);
        if (rc < 0)
            return {false, av_message("the H.264 encoder refused a frame", rc)};
        // One frame may give no packet or several. EAGAIN means the encoder wants another frame
        // and EOF that it is drained; both end the loop normally.
        while ((rc = avcodec_receive_packet(m_codec, m_packet)) >= 0) {
            // From frame numbers to the muxer's ticks: at 10 fps with a stream time base of
            // 1/10240, timestamp 3 becomes 3072.
            av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            // Takes over the packet's data and leaves m_packet blank, ready for the next receive.
            rc = av_interleaved_write_frame(m_format, m_packet);
            if (rc < 0)
                return {false, av_message("cannot write the MP4 file", rc)};
        }
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF)
            return {false, av_message("the H.264 encoder failed", rc)};
        return {};
    }

    // Works after an open that stopped anywhere, as the FFmpeg free functions accept null. The
    // output is closed first because freeing the format context doesn't do it; m_stream belongs to
    // that context and goes with it.
    void release() {
        sws_freeContext(m_scale);
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_codec);
        if (m_format != nullptr) {
            if (m_format->pb != nullptr)
                avio_closep(&m_format->pb);
            avformat_free_context(m_format);
            m_format = nullptr;
        }
    }

    int m_width = 0;
    int m_height = 0;
    AVFormatContext* m_format = nullptr;
    AVStream* m_stream = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scale = nullptr;
    std::vector<ui::Color> m_rgb;
    int64_t m_next_pts = 0;
    bool m_header_written = false;
};

} // namespace

std::unique_ptr<VideoEncoder> open_mp4(const std::string& path, int width, int height, int fps,
                                       VideoStatus& status) {
    auto encoder = std::make_unique<Mp4Encoder>();
    status = encoder->open(path, width, height, fps);
    if (!status.ok)
        return nullptr;
    return encoder;
}

} // namespace vistel::video
