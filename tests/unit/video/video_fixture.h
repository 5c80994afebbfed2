/*
 * Gives each test a fresh offscreen renderer fed by sprites that it writes to disk first. SetUp
 * goes from files to catalog to renderer, and each stage needs the one before; TearDown undoes it
 * in reverse. Tests then draw through video_ and judge the result by reading pixels back.
 */
#pragma once
// An offscreen canvas with a few hand-made sprites written to a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/video/offscreen_renderer.h"
#include "platform/video/sprite_manifest.h"

namespace lf::test {

// 20 x 20: left half red, right half blue.
inline const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
    R"(<rect x="0" y="0" width="10" height="20" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="20" fill="#0000ff"/></svg>)";
// 20 x 20 white square.
inline const char* kWhiteSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                               R"(<rect width="20" height="20" fill="#ffffff"/></svg>)";
// 20 x 20 white disc of radius 10: opaque in the middle, clear in the corners.
inline const char* kDiscSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                              R"(<circle cx="10" cy="10" r="10" fill="#ffffff"/></svg>)";

class VideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("lf_video_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        write("halves.svg", kHalvesSvg);
        write("white.svg", kWhiteSvg);
        write("disc.svg", kDiscSvg);
        // spr_halves has its origin at its centre, so drawn at (10, 10) it covers 0 to 20, red up
        // to x = 10. No gone.svg is written, yet the load below must still report no error.
        write("manifest.json", R"({
          "spr_halves": {"frames": ["halves.svg"], "width": 20, "height": 20,
                         "xorigin": 10, "yorigin": 10},
          "spr_white": {"frames": ["white.svg", "halves.svg"], "width": 20, "height": 20},
          "spr_disc": {"frames": ["disc.svg"], "width": 20, "height": 20},
          "spr_gone": {"frames": ["gone.svg"], "width": 8, "height": 8}
        })");
        ManifestResult loaded = load_sprite_manifest(path("manifest.json"), catalog_);
        ASSERT_EQ(loaded.error, "");
        // The renderer's messages land in errors_ through the captured this, so the fixture must
        // outlive the renderer.
        VideoSetup setup{dir_.string(), 32, [this](const std::string& m) { errors_.push_back(m); }};
        video_ = std::make_unique<OffscreenRenderer>(catalog_, setup);
        ASSERT_TRUE(video_->ok());
        video_->begin_frame(0x000000);
    }
    void TearDown() override {
        // Drops the renderer before its sprite folder. gtest calls TearDown even when an ASSERT in
        // SetUp failed, and resetting an empty pointer is harmless.
        video_.reset();
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is flushed before
        // anything loads the file.
        std::ofstream(dir_ / name) << text;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The name must be in the manifest, as the lookup result is dereferenced directly.
    int sprite(const std::string& name) const { return *catalog_.find(name); }
    Rgba at(int x, int y) { return video_->read_pixel(x, y); }

    // Whether any pixel in the column range of row band [y0, y1) is lit.
    bool ink(int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgba p = at(x, y);
                // The sum runs from 0 to 765; a faint (20, 20, 20) makes 60 and still counts as
                // dark.
                if (p.r + p.g + p.b > 60) return true;
            }
        return false;
    }

    std::filesystem::path dir_;
    SpriteCatalog catalog_;
    std::vector<std::string> errors_;
    std::unique_ptr<OffscreenRenderer> video_;
};

// Compares red, green and blue only; the alpha in want is not checked.
inline void expect_near(Rgba got, Rgba want, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

}  // namespace lf::test
