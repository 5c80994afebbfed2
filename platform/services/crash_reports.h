#pragma once
// Crash-report stand-in: keys and a user id attached to every report, crashes recorded as
// files in the save area (crash_reports/pending/), a marker that tells the next run its
// predecessor crashed, and "send unsent reports" moving pending files to crash_reports/sent/.
#include <filesystem>
#include <map>
#include <string>

#include "platform/log.h"

namespace lf {

class CrashReports {
  public:
    // Reads (and clears) the marker left by a run that crashed.
    CrashReports(std::filesystem::path save_dir, LogHook log);

    void set_collection(bool on) { collection_ = on; }
    bool collection() const { return collection_; }
    void set_key(const std::string& key, const std::string& value) { keys_[key] = value; }
    void set_user_id(const std::string& id) { user_id_ = id; }
    bool did_previous_run_crash() const { return previous_run_crashed_; }
    // Returns how many reports were sent.
    int send_unsent_reports();
    // Writes the report (the error's JSON text with the keys and user id) and the marker.
    // Nothing is kept while collection is off. Returns the report file, or empty.
    std::filesystem::path record_crash(const std::string& error_json);
    int pending_count() const;

  private:
    std::filesystem::path dir(const char* name) const;

    std::filesystem::path save_dir_;
    LogHook log_;
    bool collection_ = true;
    bool previous_run_crashed_ = false;
    std::map<std::string, std::string> keys_;
    std::string user_id_;
};

}  // namespace lf
