#pragma once
// Which URLs the HTTP client may send to. Only http and https are spoken. A secure client also
// refuses plain http to any host that is not this machine: game servers elsewhere are reached
// over TLS only, while tests and the local server run on loopback.
#include <string>
#include <string_view>

namespace lf {

// True for a URL whose host is 127.x.x.x, [::1] or localhost.
bool is_loopback_url(std::string_view url);

// Why the URL may not be sent, or empty when it may.
std::string url_refusal(std::string_view url, bool secure);

}  // namespace lf
