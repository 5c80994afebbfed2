#pragma once
// One request or download on its libcurl easy handle. It collects the reply body (or writes
// the download to a temporary file beside the target) and turns the outcome into the reply
// event data: id, status (0 done, 1 progress, below 0 failure), http_status, result, url, and
// for downloads contentLength and sizeDownloaded.
#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_options.h"
#include "platform/value.h"

namespace lf {

using HttpHeaders = std::map<std::string, std::string>;

class HttpTransfer {
  public:
    // Set up but not started; `error` says why when nothing is returned.
    static std::unique_ptr<HttpTransfer> request(int64_t id, std::string_view method,
                                                 std::string_view url, const HttpHeaders& headers,
                                                 std::string_view body, const HttpOptions& options,
                                                 std::string& error);
    static std::unique_ptr<HttpTransfer> download(int64_t id, std::string_view url,
                                                  const std::filesystem::path& file,
                                                  const HttpOptions& options, std::string& error);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return easy_; }
    int64_t id() const { return id_; }
    bool loopback() const { return loopback_; }
    bool is_download() const { return is_download_; }

    // A progress report when bytes arrived since the last one (downloads only).
    std::optional<Value> progress_event();
    // The last events: a finished download is moved onto its target first, and always reports
    // its final progress before it completes (the game waits for one progress report).
    std::vector<Value> finish(CURLcode outcome);

    // A failure event for a request that never started.
    static Value failure_event(int64_t id, std::string_view url, std::string_view why);

  private:
    HttpTransfer(int64_t id, std::string_view url);
    bool prepare(const HttpOptions& options, std::string& error);
    bool set_method(std::string_view method, std::string_view body, std::string& error);
    void set_headers(const HttpHeaders& headers);
    bool open_download(const std::filesystem::path& file, std::string& error);
    bool close_download(bool keep, std::string& error);
    int64_t content_length() const;
    long http_status() const;
    Value event(int status) const;
    static size_t on_data(char* data, size_t size, size_t count, void* self);

    int64_t id_;
    std::string url_;
    bool loopback_;
    CURL* easy_ = nullptr;
    curl_slist* header_list_ = nullptr;
    std::string request_body_;
    std::string reply_body_;
    int64_t max_bytes_ = 0;  // of the body; more ends the transfer
    bool too_large_ = false;
    char error_text_[CURL_ERROR_SIZE] = {};
    // Downloads only.
    bool is_download_ = false;
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    int64_t received_ = 0;
    int64_t reported_ = 0;
    bool progress_sent_ = false;
};

}  // namespace lf
