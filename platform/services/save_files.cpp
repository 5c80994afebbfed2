/*
 * Reads whole files, replaces them through a temporary neighbour, appends lines and checks file
 * names. File errors come back as nullopt or false.
 */
#include "platform/services/save_files.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace lf {

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool write_text_file(const std::filesystem::path& file, std::string_view text) {
    std::error_code ec;
    // The error is left unread here: if the folder is still missing, the open below fails and
    // returns false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) return false;
    }
    // The block above has closed the stream by now, so the whole text is in the temporary file
    // before it takes the target's name.
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

bool append_line(const std::filesystem::path& file, std::string_view line) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    return static_cast<bool>(out.flush());
}

bool is_safe_file_name(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    // Taken as unsigned char because std::isalnum is undefined for negative values other than EOF.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace lf
