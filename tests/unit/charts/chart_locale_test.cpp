// Chart numbers are read and written with a point whatever locale the process runs in.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "platform/files/ini_file.h"
#include "songs/chart_loader.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf::songs {
namespace {

// A decimal comma for C++ streams.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Switches the C locale to one with a decimal comma (building it when the system has none
// installed) and the C++ global locale to a comma too; both are put back at the end.
class CommaLocale {
  public:
    CommaLocale() : cpp_(std::locale()) {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        c_ = previous ? previous : "C";
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") || build_and_set();
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, c_.c_str());
        std::locale::global(cpp_);
    }
    bool active() const { return active_; }

  private:
    bool build_and_set() {
        const std::filesystem::path& dir = locales_.path();
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return false;
        ::setenv("LOCPATH", dir.c_str(), 1);
        return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }

    test::TempDir locales_{"locale"};  // a built locale's files, gone after the locale is put back
    std::locale cpp_;
    std::string c_;
    bool active_ = false;
};

TEST(ChartLocale, CommaLocaleReadsAndWritesPoints) {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');

    IniFile file = IniFile::parse(
        "[cant]\nnotas=1\nnotasamarillas=1\n[posicionnotas]\n1=4\n"
        "[notasamarillas]\n0=31.5\n[notasamarillasduracion]\n1=12.4\n");
    const ChartParse p = parse_chart(file);
    ASSERT_TRUE(p.chart) << p.refusal;
    EXPECT_DOUBLE_EQ(p.chart->notas.amarillas.times[0], 31.5);
    EXPECT_DOUBLE_EQ(p.chart->notas.amarillas.durations[1], 12.4);

    ASSERT_TRUE(file.write_number("notasamarillas", "0", 2.75));
    EXPECT_NE(file.to_text().find("0=2.75\n"), std::string::npos) << file.to_text();
}

}  // namespace
}  // namespace lf::songs
