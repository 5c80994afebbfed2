/*
 * Splits a URL with libcurl's parser and judges it by scheme and host alone, so port, path and
 * query play no part. Both public functions start from parse() and share one loopback test, so a
 * host that counts as loopback in one is also exempt from the TLS rule in the other.
 */
#include "platform/http/url_check.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace lf {

namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
    bool valid = false;
};

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return {};
    std::string value = text;
    // libcurl allocated the text, so it goes back through curl_free once copied.
    curl_free(text);
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

UrlParts parse(std::string_view text) {
    std::unique_ptr<CURLU, UrlFree> url(curl_url());
    // libcurl wants a terminated string, which a string_view does not promise.
    const std::string copy(text);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK) return {};
    return {part(url.get(), CURLUPART_SCHEME), part(url.get(), CURLUPART_HOST), true};
}

bool loopback_host(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool is_loopback_url(std::string_view url) {
    UrlParts parts = parse(url);
    return parts.valid && loopback_host(parts.host);
}

std::string url_refusal(std::string_view url, bool secure) {
    UrlParts parts = parse(url);
    if (!parts.valid || parts.host.empty()) return "not a valid URL";
    if (parts.scheme != "http" && parts.scheme != "https") return "only http and https are used";
    if (secure && parts.scheme != "https" && !loopback_host(parts.host)) {
        return "plain http to a remote host is refused";
    }
    return {};
}

}  // namespace lf
