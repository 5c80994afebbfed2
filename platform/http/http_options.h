#pragma once
// How an HttpClient behaves; fixed at construction except where the client has a setter.
#include <chrono>
#include <cstdint>
#include <string>

namespace lf {

struct HttpOptions {
    // Refuse plain http to hosts other than loopback (https is verified in every mode).
    bool secure = true;
    // Virtual clock: poll() returns only once every loopback request has finished, so a reply
    // from a local server arrives at the start of the next frame, repeatably.
    bool wait_for_loopback = false;
    // Frames every reply is held back by, on top of the above (tests of slow servers).
    int latency_frames = 0;
    // Virtual clock: a finished loopback download's progress is handed out at most this many
    // bytes a frame before its end, as over a slow line, so a run shows a download under way
    // repeatably. 0: at once.
    std::int64_t download_bytes_per_frame = 0;
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds request_timeout{60'000};    // whole request, reply included
    std::chrono::milliseconds download_timeout{600'000};  // whole download
    // Larger replies fail like a lost connection (status -1, error "reply too large"): an API
    // reply is a few KB, and a pack never comes near what one pack may unpack to.
    std::int64_t max_reply_bytes = std::int64_t{4} << 20;
    std::int64_t max_download_bytes = std::int64_t{512} << 20;
    // Certificates to trust instead of the system's (a self-hosted server); empty: the system's.
    std::string ca_file{};
};

}  // namespace lf
