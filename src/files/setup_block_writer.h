#pragma once
// The writing policy of the setup block walk, over a sink that encodes
// items (the packed writer's buffered file, or a byte vector).

#include <cstdint>
#include <string>

#include "files/codec_bytes.h"
#include "files/setup_block_builder.h"
#include "files/setup_block_rules.h"
#include "files/setup_block_walk.h"
#include "store/store.h"

namespace vistel::setup_block {

// A sink has integer(int32_t), real(double) and text(const std::string&).
template <class Sink> class Writer {
public:
    static constexpr bool kReading = false;

    Writer(Sink& sink, const SetupBlockOptions& options) : m_sink(sink), m_options(options) {}

    bool type2() const { return m_options.block_type >= 2; }
    void block_type() { m_sink.integer(m_options.block_type); }
    void cad_file(int32_t) { m_sink.text(store.POLYGONFILE); }

    void integer(const int32_t& value) { m_sink.integer(value); }
    // The store's 32-bit reals are widened, so they read back exactly.
    void real(const float& value) { m_sink.real(static_cast<double>(value)); }
    void text(const std::string& value) { m_sink.text(value); }
    void flag(const bool& value) { m_sink.text(value ? "Yes" : "No"); }
    void count(const int32_t& value, int32_t, int32_t, const char*) { m_sink.integer(value); }

    void show_data_marker() { m_sink.real(m_options.show_data_marker); }
    // Judged as a reader will judge it, after narrowing.
    bool has_receiver_selector() const {
        return !marks_old_show_data(codec_bytes::narrow_real(m_options.show_data_marker));
    }
    void receiver_selectors(int32_t I) {
        const float selector = store.point_wglitter[I];
        m_sink.real(static_cast<double>(selector));
        store.FIRSTSET = selects_first_receiver(selector);
        if (type2())
            m_sink.real(m_options.second_selector.value_or(static_cast<double>(selector)));
    }

private:
    Sink& m_sink;
    const SetupBlockOptions& m_options;
};

} // namespace vistel::setup_block
