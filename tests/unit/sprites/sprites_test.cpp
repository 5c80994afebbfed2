// The shipped sprites: the manifest, the names the game draws by, the frame counts its rules
// read, and every frame file rasterised through the offscreen canvas.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/video/colour.h"
#include "platform/video/offscreen_renderer.h"
#include "platform/video/sprite_manifest.h"

namespace lf::test {

namespace {

const std::string kSpritesDir = std::string(LANEFALL_SOURCE_DATA_DIR) + "/sprites";

// Every sprite the game's rules name; the game finds them by these names.
const std::vector<std::string> kNamedSprites = {
    "Screen_Flash_spr",
    "spr_animacion",
    "spr_area_touch",
    "spr_avatar_generico_chico",
    "spr_avatar_generico_grande",
    "spr_avatar_ranking_tops_sin_foto",
    "spr_avatar_recuadro",
    "spr_barra_tiempo_vacia",
    "spr_barra_vidas",
    "spr_borde_agregar_amigo",
    "spr_borde_multiplicador",
    "spr_borde_nuevo_duelo",
    "spr_borde_ultimos_conectados",
    "spr_boton",
    "spr_boton1",
    "spr_boton_on_off",
    "spr_circulo",
    "spr_circulo_nota",
    "spr_cuadro_diam_estadist",
    "spr_cuadro_estrellas_estadist",
    "spr_dedo_mantiene",
    "spr_dura_largo",
    "spr_dura_punta2",
    "spr_encuesta_background",
    "spr_estado_palabra",
    "spr_estado_usuario",
    "spr_estado_usuario_grande",
    "spr_fx_barra",
    "spr_gameover",
    "spr_gui_barra",
    "spr_gui_menu",
    "spr_icon_edit",
    "spr_icon_message",
    "spr_icon_new_duel",
    "spr_icon_recompensa_pendiente",
    "spr_icono_ganador",
    "spr_icono_perdedor",
    "spr_icono_torneo_comenzo",
    "spr_icono_torneo_termino",
    "spr_linea_sincronizacion",
    "spr_musica_fondo",
    "spr_nota",
    "spr_notificacion",
    "spr_notificacion_animacion",
    "spr_nube2",
    "spr_nube3",
    "spr_ranking_popup",
    "spr_slider",
    "spr_titulo_agregar_amigo",
    "spr_titulo_jugadores",
    "spr_titulo_nuevo_duelo",
    "spr_titulo_ultimos_conectados",
    // used by the runtime itself: the stretched one-pixel sprite and the glint
    "spr_pixel",
    "spr_destello",
};

// Frame counts that the game's rules read or whose frames carry a meaning.
struct FrameCount {
    const char* sprite;
    int frames;
};
const FrameCount kFrameCounts[] = {
    {"spr_barra_vidas", 60},                  // 60 / 30 lives: a penalised miss drains 2 frames
    {"spr_boton_on_off", 2},                  // 0 off, 1 on
    {"spr_logo", 7},                          // the title shows frame 6
    {"spr_nota", 6},                          // green, red, blue, yellow, no-miss, bonus
    {"spr_dura_largo", 6},                    // the same frames as the note
    {"spr_dura_punta2", 6},                   //
    {"spr_multiplicador", 6},                 // x1 x2 x3 x4 x6 x8
    {"spr_notificacion_animacion", 3},        // banner kinds 0, 1 and 2 (error)
    {"spr_avatar_ranking_tops_sin_foto", 3},  // podium places
    {"spr_estado_usuario", 2},                // 0 offline, 1 online
    {"spr_estado_usuario_grande", 2},         //
    {"spr_estado_palabra", 2},                //
    {"spr_vistaprevia", 3},                   // idle, playing, downloading
    {"spr_boton1", 5},                        // cards cycle 0-2; 3 on the online screen
    {"spr_tilde", 8},                         // the eight progress-tick cases
    {"spr_diamantesgrises", 4},               // 0 to 3 diamonds counted
    {"spr_editando", 3},                      //
    {"spr_borrar", 2},                        // 1 pressed
    {"spr_sonido", 2},                        // 0 on, 1 off
    {"spr_titulo_agregar_amigo", 2},          // 0 Spanish, 1 other languages
    {"spr_titulo_nuevo_duelo", 2},
    {"spr_titulo_ultimos_conectados", 2},
    {"spr_titulo_jugadores", 2},
    {"spr_borde_agregar_amigo", 2},
    {"spr_borde_nuevo_duelo", 2},
    {"spr_borde_ultimos_conectados", 2},
};

// Sprites whose frames differ only by language and may look the same.
const std::set<std::string> kSameLookFrames = {
    "spr_titulo_agregar_amigo",     "spr_titulo_nuevo_duelo",  "spr_titulo_ultimos_conectados",
    "spr_titulo_jugadores",         "spr_borde_agregar_amigo", "spr_borde_nuevo_duelo",
    "spr_borde_ultimos_conectados", "spr_boton_reload",
};

constexpr int kGround = 0x808080;
using Canvas = std::vector<Rgba>;

int differing(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = std::max(
            {std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        if (d > 24) ++n;
    }
    return n;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SpritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ManifestResult loaded = load_sprite_manifest(kSpritesDir + "/manifest.json", catalog_);
        ASSERT_EQ(loaded.error, "");
        ASSERT_GT(loaded.loaded, 0);
        VideoSetup setup{kSpritesDir, 32, [this](const std::string& m) { errors_.push_back(m); }};
        video_ = std::make_unique<OffscreenRenderer>(catalog_, setup);
        ASSERT_TRUE(video_->ok());
        video_->begin_frame(kGround);
        blank_ = video_->read_canvas();
    }

    const SpriteInfo& info(const std::string& name) {
        auto index = catalog_.find(name);
        EXPECT_TRUE(index) << name;
        static const SpriteInfo none;
        return index ? *catalog_.get(*index) : none;
    }

    // One frame drawn with its box at the canvas's top left, shrunk to fit when larger.
    Canvas render(int sprite, int frame, double x = -1, double y = -1) {
        const SpriteInfo* s = catalog_.get(sprite);
        double scale =
            std::min({1.0, double(kCanvasWidth) / s->width, double(kCanvasHeight) / s->height});
        video_->begin_frame(kGround);
        SpriteDraw d;
        d.sprite = sprite;
        d.frame = frame;
        d.x = x >= 0 ? x : s->xorigin * scale;
        d.y = y >= 0 ? y : s->yorigin * scale;
        d.xscale = d.yscale = scale;
        video_->draw_sprite_ext(d);
        video_->end_frame();
        return video_->read_canvas();
    }

    SpriteCatalog catalog_;
    std::vector<std::string> errors_;
    std::unique_ptr<OffscreenRenderer> video_;
    Canvas blank_;
};

TEST_F(SpritesTest, EveryNamedSpriteIsInTheManifestWithItsFrameCount) {
    for (const std::string& name : kNamedSprites)
        EXPECT_TRUE(catalog_.find(name)) << name << " is missing from the manifest";
    for (const FrameCount& c : kFrameCounts)
        EXPECT_EQ(info(c.sprite).frames, c.frames) << c.sprite;
}

TEST_F(SpritesTest, FrameFilesAreTheFolderAndKeepToTheRasteriserSubset) {
    std::set<std::string> named;
    for (int i = 0; i < catalog_.size(); ++i) {
        const SpriteInfo* s = catalog_.get(i);
        for (const std::string& file : s->frame_files) {
            named.insert(file);
            std::string text = read_text(kSpritesDir + "/" + file);
            ASSERT_FALSE(text.empty()) << s->name << ": " << file << " is missing or empty";
            // Drawn at the manifest's size: the file's own size must agree, or the art stretches.
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m,
                                          std::regex(R"re(<svg[^>]*\bwidth="(\d+)"[^>]*)re"
                                                     R"re(\bheight="(\d+)")re")))
                << file;
            EXPECT_EQ(std::stoi(m[1]), s->width) << file;
            EXPECT_EQ(std::stoi(m[2]), s->height) << file;
            for (const char* banned :
                 {"<text", "<filter", "filter=", "href", "<style", "<image", "<use", "class="})
                EXPECT_EQ(text.find(banned), std::string::npos) << file << " uses " << banned;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(kSpritesDir)) {
        std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".svg") {
            EXPECT_TRUE(named.count(file)) << file << " is in no sprite of the manifest";
        }
    }
}

TEST_F(SpritesTest, EveryFrameRasterisesAndDrawsAndMeaningfulFramesDiffer) {
    for (int i = 0; i < catalog_.size(); ++i) {
        const SpriteInfo* s = catalog_.get(i);
        double scale =
            std::min({1.0, double(kCanvasWidth) / s->width, double(kCanvasHeight) / s->height});
        int area = std::max(1, int(s->width * scale) * int(s->height * scale));
        Canvas previous;
        for (int f = 0; f < s->frames; ++f) {
            Canvas c = render(i, f);
            int drawn = differing(c, blank_);
            EXPECT_GE(drawn, std::max(1, area / 50))
                << s->name << " frame " << f << " draws almost nothing (" << drawn << " pixels)";
            if (f > 0 && !kSameLookFrames.count(s->name)) {
                EXPECT_GT(differing(c, previous), 0)
                    << s->name << ": frames " << f - 1 << " and " << f << " look the same";
            }
            previous = std::move(c);
        }
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(SpritesTest, LivesBarFillsWithItsFrame) {
    int bar = *catalog_.find("spr_barra_vidas");
    Canvas empty = render(bar, 0);
    int last = 0;
    for (int f = 1; f < info("spr_barra_vidas").frames; ++f) {
        int fill = differing(render(bar, f), empty);
        EXPECT_GE(fill, last) << "frame " << f << " shows less than frame " << f - 1;
        last = fill;
    }
    EXPECT_GT(last, 0);
}

TEST_F(SpritesTest, LayoutTheRulesRelyOn) {
    // Four lane buttons across the screen; the detection flash is the button less 10 px.
    EXPECT_EQ(info("spr_boton").width * 4, kCanvasWidth);
    // The filled progress bar at its full scale 7.3 spans the empty bar's groove.
    const SpriteInfo& empty = info("spr_barra_tiempo_vacia");
    EXPECT_NEAR(info("spr_barra_tiempo").width * 7.3, empty.width - 2 * empty.xorigin, 0.5);
    // A tail stands on its note and reaches up the lane (player 2 flips it with a negative
    // scale): drawn at y 400 it is all above 400.
    int tail = *catalog_.find("spr_dura_largo");
    Canvas c = render(tail, 0, 100, 400);
    auto lit = [&](int y) { return c[y * kCanvasWidth + 100] != blank_[y * kCanvasWidth + 100]; };
    EXPECT_TRUE(lit(399));
    EXPECT_TRUE(lit(400 - info("spr_dura_largo").height + 1));
    EXPECT_FALSE(lit(401));
    // Full-screen pictures cover the canvas.
    for (const char* name : {"spr_animacion", "spr_encuesta_background"}) {
        EXPECT_EQ(info(name).width, kCanvasWidth) << name;
        EXPECT_EQ(info(name).height, kCanvasHeight) << name;
    }
}

// Not a check: with LANEFALL_SPRITE_SHEET=<file.png> it writes every sprite (up to eight frames
// each) on one sheet of canvas-sized pages, for a person to look at. LANEFALL_SPRITE_SHEET_ONLY
// keeps the sprites whose names contain it; LANEFALL_SPRITE_SHEET_CELL sets the cell size.
TEST_F(SpritesTest, ContactSheet) {
    const char* out = std::getenv("LANEFALL_SPRITE_SHEET");
    if (!out) GTEST_SKIP() << "set LANEFALL_SPRITE_SHEET to write the contact sheet";
    const char* only = std::getenv("LANEFALL_SPRITE_SHEET_ONLY");
    const char* cell_size = std::getenv("LANEFALL_SPRITE_SHEET_CELL");
    const int kCell = std::clamp(cell_size ? std::atoi(cell_size) : 72, 40, kCanvasWidth);
    const int kCols = kCanvasWidth / kCell, kRows = kCanvasHeight / kCell;
    std::vector<Canvas> pages;
    int cell = kCols * kRows;
    auto next_cell = [&] {
        if (cell == kCols * kRows) {
            if (!pages.empty()) pages.back() = video_->read_canvas();
            video_->begin_frame(0x4A3A3A);
            pages.emplace_back();
            cell = 0;
        }
        return cell++;
    };
    for (int i = 0; i < catalog_.size(); ++i) {
        const SpriteInfo* s = catalog_.get(i);
        if (only && s->name.find(only) == std::string::npos) continue;
        int shown = std::min(s->frames, 8);
        for (int k = 0; k < shown; ++k) {
            int f = shown == s->frames ? k : k * (s->frames - 1) / (shown - 1);
            int at = next_cell();
            double x0 = (at % kCols) * kCell, y0 = (at / kCols) * kCell;
            double scale = std::min({1.0, (kCell - 6.0) / s->width, (kCell - 16.0) / s->height});
            video_->state().colour = (k == 0) ? 0x705858 : 0x5A4848;
            video_->draw_rectangle(x0 + 1, y0 + 1, x0 + kCell - 2, y0 + kCell - 2, false);
            SpriteDraw d;
            d.sprite = i;
            d.frame = f;
            d.xscale = d.yscale = scale;
            d.x = x0 + (kCell - s->width * scale) / 2 + s->xorigin * scale;
            d.y = y0 + 2 + (kCell - 14 - s->height * scale) / 2 + s->yorigin * scale;
            video_->draw_sprite_ext(d);
            video_->state().colour = kWhite;
            std::string label =
                k == 0 ? s->name.substr(s->name.rfind("spr_") == 0 ? 4 : 0) : std::to_string(f);
            video_->draw_text_ext(label, x0 + 2, y0 + kCell - 13, {0.3, 0.3});
        }
    }
    ASSERT_FALSE(pages.empty()) << "no sprite name contains " << only;
    pages.back() = video_->read_canvas();
    int width = kCanvasWidth * int(pages.size());
    std::vector<Rgba> sheet(std::size_t(width) * kCanvasHeight);
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (int y = 0; y < kCanvasHeight; ++y)
            std::copy_n(&pages[p][std::size_t(y) * kCanvasWidth], kCanvasWidth,
                        &sheet[std::size_t(y) * width + p * kCanvasWidth]);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        sheet.data(), width, kCanvasHeight, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(IMG_SavePNG(surface, out), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

}  // namespace

}  // namespace lf::test
