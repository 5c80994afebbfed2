/*
 * Encodes interleaved float samples to an Ogg Vorbis file through a temporary file beside the
 * target, renamed over it once everything is written and closed. The encoder must be started
 * first, then write its headers, then be fed chunks and finally an empty chunk that ends the
 * stream. Samples pass from the analysis buffer through blocks and packets to pages, which go to
 * the file as they fill. Failures come back as text, and the temporary file is then removed.
 */
#include "platform/audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace lf {
namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

// The libvorbis encoder state, cleared in reverse order of creation.
class Encoder {
  public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // The stream, block and analysis state exist only after a successful start; the info and
        // comment are set up by the constructor and always need clearing.
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(const OggFormat& f) {
        if (vorbis_encode_init_vbr(&info_, f.channels, f.rate, f.quality) != 0) return false;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 1);
        started_ = true;
        return true;
    }

    bool write_headers(FILE* out) {
        ogg_packet id, comm, code;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comm, &code);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comm);
        ogg_stream_packetin(&stream_, &code);
        ogg_page page;
        // Flushing, unlike pageout, forces out part-filled pages, so the audio begins on a page of
        // its own as Vorbis requires.
        while (ogg_stream_flush(&stream_, &page) != 0)
            if (!write_page(out, page)) return false;
        return true;
    }

    // Feeds `frames` frames (0 marks the end) and writes every page that completes.
    bool feed(FILE* out, const float* interleaved, int frames, int channels) {
        if (frames > 0) {
            // The encoder wants one array per channel: with two channels, interleaved sample 5
            // goes to buf[1][2].
            float** buf = vorbis_analysis_buffer(&dsp_, frames);
            for (int i = 0; i < frames; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = interleaved[i * channels + c];
        }
        vorbis_analysis_wrote(&dsp_, frames);
        return drain(out);
    }

  private:
    static bool write_page(FILE* out, const ogg_page& page) {
        return std::fwrite(page.header, 1, page.header_len, out) ==
                   static_cast<size_t>(page.header_len) &&
               std::fwrite(page.body, 1, page.body_len, out) == static_cast<size_t>(page.body_len);
    }

    bool drain(FILE* out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // Gives only pages that are full, until the packet marked as the stream's last
                // forces out the rest.
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    if (!write_page(out, page)) return false;
            }
        }
        return true;
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool started_ = false;
};

std::string encode(FILE* out, std::span<const float> samples, const OggFormat& f) {
    Encoder enc;
    if (!enc.start(f)) return "the encoder refuses this channel count, rate or quality";
    if (!enc.write_headers(out)) return "write failed";
    constexpr int kChunk = 4096;
    const size_t total = samples.size() / f.channels;
    for (size_t done = 0; done < total;) {
        // 10000 frames go in as 4096, 4096 and 1808; no samples at all leaves just the headers and
        // the end mark.
        const int n = static_cast<int>(std::min<size_t>(kChunk, total - done));
        if (!enc.feed(out, samples.data() + done * f.channels, n, f.channels))
            return "write failed";
        done += n;
    }
    if (!enc.feed(out, nullptr, 0, f.channels)) return "write failed";
    return {};
}

}  // namespace

AudioStatus write_ogg(const std::filesystem::path& path, std::span<const float> interleaved,
                      const OggFormat& format) {
    const auto fail = [&](const std::string& why) {
        return AudioStatus{"sound file '" + path.string() + "': " + why};
    };
    // The channel test comes first because the remainder here and the division in encode need a
    // nonzero count. Seven samples in two channels are refused.
    if (format.channels <= 0 || interleaved.size() % format.channels != 0)
        return fail("sample count is not a whole number of frames");
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    FilePtr out(std::fopen(tmp.c_str(), "wb"), &std::fclose);
    if (!out) return fail("cannot be created");
    std::string err = encode(out.get(), interleaved, format);
    // Buffered data may only reach the disk on closing, so a failed close counts as a failed
    // write. Releasing the pointer first prevents a second close, and an earlier error is kept.
    if (std::fclose(out.release()) != 0 && err.empty()) err = "write failed";
    std::error_code ec;
    if (err.empty()) std::filesystem::rename(tmp, path, ec);
    if (err.empty() && ec) err = "cannot be renamed into place: " + ec.message();
    // Reusing ec is harmless here: the rename's message is already copied into err, and a failed
    // removal is ignored.
    if (!err.empty()) std::filesystem::remove(tmp, ec);
    return err.empty() ? AudioStatus{} : fail(err);
}

}  // namespace lf
