/*
 * Wraps one libcurl easy handle for a single request or download, from set-up to its closing
 * events. request() and download() return a configured transfer, or null with an error text. While
 * curl runs, on_data() gathers the body in memory or in a temporary file, and finish() then turns
 * the outcome into events. A download reaches its target name only in finish(), after a complete
 * 2xx reply. Curl holds raw pointers to the object and its buffers, so it must stay at one address
 * while the handle is in use.
 */
#include "platform/http/http_transfer.h"

#include <algorithm>
#include <cctype>

#include "platform/http/url_check.h"

namespace lf {

namespace fs = std::filesystem;

HttpTransfer::HttpTransfer(int64_t id, std::string_view url)
    : id_(id), url_(url), loopback_(is_loopback_url(url)) {}

HttpTransfer::~HttpTransfer() {
    std::string ignored;
    // The file is still open here only when finish() did not run, as on shutdown or a failed
    // start; passing false removes the temporary file.
    if (file_) close_download(false, ignored);
    if (easy_) curl_easy_cleanup(easy_);
    // Freed after the easy handle, which refers to this list without copying it.
    curl_slist_free_all(header_list_);
}

bool HttpTransfer::prepare(const HttpOptions& options, std::string& error) {
    easy_ = curl_easy_init();
    if (!easy_) {
        error = "cannot start a transfer";
        return false;
    }
    // The time-out and the size cap both depend on is_download_, so it has to be set before this
    // method is called.
    const auto total = is_download_ ? options.download_timeout : options.request_timeout;
    max_bytes_ = is_download_ ? options.max_download_bytes : options.max_reply_bytes;
    // A declared length over the cap ends the transfer before the body; the count below
    // catches replies that declare none.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(max_bytes_));
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // Curl writes its detailed message into this member, and finish() prefers it to the general
    // text for the code.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_text_);
    // Keeps curl from using signals, which act on the whole process, for its time-outs.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.ca_file.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, options.ca_file.c_str());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, long(options.connect_timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, long(total.count()));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::on_data);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    return true;
}

std::unique_ptr<HttpTransfer> HttpTransfer::request(
    int64_t id, std::string_view method, std::string_view url, const HttpHeaders& headers,
    std::string_view body, const HttpOptions& options, std::string& error) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(id, url));
    // prepare() goes first because it creates the handle the later steps configure. On failure the
    // half-built transfer is destroyed on return.
    if (!transfer->prepare(options, error) || !transfer->set_method(method, body, error)) {
        return nullptr;
    }
    transfer->set_headers(headers);
    return transfer;
}

std::unique_ptr<HttpTransfer> HttpTransfer::download(int64_t id, std::string_view url,
                                                     const fs::path& file,
                                                     const HttpOptions& options,
                                                     std::string& error) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(id, url));
    transfer->is_download_ = true;
    if (!transfer->prepare(options, error) || !transfer->open_download(file, error)) {
        return nullptr;
    }
    curl_easy_setopt(transfer->easy_, CURLOPT_HTTPGET, 1L);
    return transfer;
}

bool HttpTransfer::set_method(std::string_view method, std::string_view body, std::string& error) {
    std::string name(method);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (name == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        return true;
    }
    if (name != "POST" && name != "PUT" && name != "DELETE") {
        error = "unsupported method " + name;
        return false;
    }
    // Curl does not copy POSTFIELDS, so the body is kept in a member that lives as long as the
    // transfer.
    request_body_ = body;
    // POST and PUT set a body even when it is empty, so curl sends a length of 0. A DELETE without
    // a body sets none.
    if (name != "DELETE" || !request_body_.empty()) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_body_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_body_.size()));
    }
    // Setting POSTFIELDS makes curl send a POST; this changes only the method word, so PUT and
    // DELETE bodies travel the same way.
    if (name != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, name.c_str());
    return true;
}

void HttpTransfer::set_headers(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        // Curl takes "Name:" with nothing after it as an order to drop that header. The form
        // "Name;" sends it with an empty value instead.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        header_list_ = curl_slist_append(header_list_, line.c_str());
    }
    // No "100-continue" round trip before larger bodies.
    header_list_ = curl_slist_append(header_list_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, header_list_);
}

bool HttpTransfer::open_download(const fs::path& file, std::string& error) {
    target_ = file;
    temp_ = file;
    // The id keeps two downloads to the same target apart: pack.zip with id 7 is written as
    // pack.zip.part-7.
    temp_ += ".part-" + std::to_string(id_);
    file_ = std::fopen(temp_.c_str(), "wb");
    if (!file_) error = "cannot create " + temp_.string();
    return file_ != nullptr;
}

// Returns true only when the file has reached its target. Otherwise the temporary file is removed,
// and error is set only if the caller wanted to keep it.
bool HttpTransfer::close_download(bool keep, std::string& error) {
    // fclose flushes the last buffered bytes, so a full disk may show only here.
    bool written = std::fclose(file_) == 0;
    // Cleared so that the destructor does not close the file a second time.
    file_ = nullptr;
    std::error_code ec;
    if (keep && written) {
        fs::rename(temp_, target_, ec);
        if (!ec) return true;
        error = "cannot move the download to " + target_.string();
    } else if (keep) {
        error = "cannot write " + temp_.string();
    }
    fs::remove(temp_, ec);
    return false;
}

size_t HttpTransfer::on_data(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    const size_t held =
        transfer->is_download_ ? size_t(transfer->received_) : transfer->reply_body_.size();
    // Tested before the bytes are taken in. With a cap of 4194304, a body of exactly that size
    // passes and one more byte fails. The flag lets finish() tell this apart from a real write
    // error.
    if (held + bytes > size_t(transfer->max_bytes_)) {
        transfer->too_large_ = true;
        return 0;  // curl stops with a write error
    }
    if (transfer->is_download_) {
        // A short write makes curl stop with a write error.
        const size_t written = std::fwrite(data, 1, bytes, transfer->file_);
        transfer->received_ += static_cast<int64_t>(written);
        return written;
    }
    transfer->reply_body_.append(data, bytes);
    return bytes;
}

int64_t HttpTransfer::content_length() const {
    // Stays at -1 when the reply declares no length.
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

long HttpTransfer::http_status() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

Value HttpTransfer::event(int status) const {
    Value data = {{"id", id_},
                  {"status", status},
                  {"http_status", http_status()},
                  {"result", ""},
                  {"url", url_}};
    if (is_download_) {
        data["contentLength"] = content_length();
        data["sizeDownloaded"] = received_;
    }
    return data;
}

std::optional<Value> HttpTransfer::progress_event() {
    // Reports only when bytes have arrived since the last report, however often it is called.
    if (!is_download_ || received_ == reported_) return std::nullopt;
    reported_ = received_;
    progress_sent_ = true;
    return event(1);
}

std::vector<Value> HttpTransfer::finish(CURLcode outcome) {
    const bool complete = outcome == CURLE_OK;
    std::string error;
    if (!complete) error = error_text_[0] ? error_text_ : curl_easy_strerror(outcome);
    // Replaces curl's own text, which after a stop in on_data() would speak only of a failed
    // write.
    if (too_large_ || outcome == CURLE_FILESIZE_EXCEEDED)
        error = "reply too large (over " + std::to_string(max_bytes_) + " bytes)";
    std::vector<Value> events;
    // Status 0 means the exchange completed, whatever the server answered: a 404 gives status 0
    // with http_status 404.
    Value last = event(complete ? 0 : -1);
    if (!is_download_) {
        if (complete) last["result"] = reply_body_;
    } else if (file_) {
        // The body of a completed reply outside 2xx is not kept, so a download answered with 404
        // leaves no file and an empty result.
        const bool keep = complete && http_status() / 100 == 2;
        if (keep && !progress_sent_ && received_ == reported_) {
            progress_sent_ = true;
            events.push_back(event(1));  // an empty file still reports its progress once
        } else if (auto progress = keep ? progress_event() : std::nullopt) {
            events.push_back(std::move(*progress));
        }
        // Closing can still fail after a complete transfer; the event then turns into a failure,
        // and error already holds the reason.
        if (close_download(keep, error)) {
            last["result"] = target_.string();
        } else if (keep) {
            last["status"] = -1;
        }
    }
    if (!error.empty()) last["error"] = error;
    events.push_back(std::move(last));
    return events;
}

// Serves requests that have no running transfer to ask, so http_status is 0 and the download sizes
// are absent.
Value HttpTransfer::failure_event(int64_t id, std::string_view url, std::string_view why) {
    return {{"id", id},     {"status", -1}, {"http_status", 0},
            {"result", ""}, {"url", url},   {"error", why}};
}

}  // namespace lf
