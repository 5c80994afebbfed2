/*
 * Registers script commands that drive the game's input as a player would. They share one pattern:
 * press, run frames so the game can react, release, then run one more frame. A command returns
 * nullopt on success or a message on failure, and arguments are checked before any input is sent.
 * The registered functions hold references to the runner and the host, so both must outlive their
 * use.
 */
#include "engine/scenario/input_commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/game.h"

namespace lf {

namespace {

constexpr int kSwipeRestFrames = 3;

// The whole string must be a number: "12" parses, while "12px" and an empty string give nullopt.
std::optional<double> number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The screen point of "X Y", or of the centre of an object's first instance.
std::optional<std::pair<double, double>> target_point(Game& game, const std::vector<std::string>& a,
                                                      std::string& error) {
    if (a.size() >= 2) {
        // If either word is no number, control falls through and the first is tried as an object
        // name.
        auto x = number(a[0]), y = number(a[1]);
        if (x && y) return std::pair{*x, *y};
    }
    if (a.empty()) {
        error = "where?";
        return std::nullopt;
    }
    Instance* inst = game.world().first_named(a[0]).get();
    if (!inst) {
        error = "no instance of " + a[0];
        return std::nullopt;
    }
    BoundingBox b = inst->bbox();
    std::pair<double, double> centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    // An instance on a screen layer is already in screen coordinates; others are converted from
    // room coordinates. A box from (10, 40) to (30, 80) has its centre at (20, 60) before that.
    return inst->on_screen_layer() ? centre
                                   : game.world().room_to_screen(centre.first, centre.second);
}

}  // namespace

std::optional<int> key_from_name(const std::string& raw) {
    std::string name = raw;
    // Lower-casing makes "Enter" and "ENTER" match alike. The unsigned char parameter matters
    // because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (name.size() == 1) return key::of_char(name[0]);
    struct Named {
        const char* name;
        int code;
    };
    for (Named n :
         {Named{"backspace", key::Backspace}, Named{"back", key::Backspace},
          Named{"enter", key::Enter}, Named{"return", key::Enter}, Named{"space", key::Space},
          Named{"escape", key::Escape}, Named{"tab", key::Tab}, Named{"up", key::Up},
          Named{"down", key::Down}, Named{"left", key::Left}, Named{"right", key::Right},
          Named{"shift", key::Shift}})
        if (name == n.name) return n.code;
    return std::nullopt;
}

void add_input_commands(ScriptRunner& runner, ScriptHost& host) {
    runner.add_command("tap", [&](const std::vector<std::string>& a) -> std::optional<std::string> {
        std::string error;
        // Found once, so the release lands where the press did even if the instance moves in
        // between.
        auto p = target_point(host.game(), a, error);
        if (!p) return error;
        host.game().input().pointer_down(0, p->first, p->second);
        runner.frames(1);
        host.game().input().pointer_up(0, p->first, p->second);
        runner.frames(1);
        return std::nullopt;
    });
    runner.add_command("hold",
                       [&](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 3) return "hold needs X Y FRAMES";
                           // Unreadable numbers become values that the range check below rejects,
                           // so they share its message.
                           const double x = number(a[0]).value_or(-1);
                           const double y = number(a[1]).value_or(-1);
                           const double n = number(a[2]).value_or(0);
                           if (x < 0 || y < 0 || n < 1) return "hold needs X Y FRAMES";
                           host.game().input().pointer_down(0, x, y);
                           // The count is truncated, so 2.9 holds for 2 frames.
                           runner.frames(static_cast<int64_t>(n));
                           host.game().input().pointer_up(0, x, y);
                           runner.frames(1);
                           return std::nullopt;
                       });
    // A finger drawn from one point to another over FRAMES, held still a moment before it
    // lifts so that a scrolled list stops where it was left.
    runner.add_command(
        "swipe", [&](const std::vector<std::string>& a) -> std::optional<std::string> {
            constexpr const char* kUsage = "swipe needs X1 Y1 X2 Y2 FRAMES";
            if (a.size() != 5) return kUsage;
            double v[5];
            for (int i = 0; i < 5; ++i) {
                auto n = number(a[i]);
                if (!n || *n < 0) return kUsage;
                v[i] = *n;
            }
            const int frames = static_cast<int>(v[4]);
            // Tested after truncation: 0.5 becomes 0 and is refused, which also keeps the division
            // below from dividing by zero.
            if (frames < 1) return kUsage;
            Game& g = host.game();
            g.input().pointer_down(0, v[0], v[1]);
            runner.frames(1);
            // Starts at 1 because the press already covers the first point. From X 100 to 300 over
            // 4 frames the finger visits 150, 200, 250 and 300; with the press, rest and release
            // frames the swipe takes 9 frames.
            for (int f = 1; f <= frames; ++f) {
                const double t = static_cast<double>(f) / frames;
                g.input().pointer_move(0, v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
                runner.frames(1);
            }
            runner.frames(kSwipeRestFrames);
            g.input().pointer_up(0, v[2], v[3]);
            runner.frames(1);
            return std::nullopt;
        });
    runner.add_command("key", [&](const std::vector<std::string>& a) -> std::optional<std::string> {
        // A wrong argument count and an unknown name both end up as nullopt and give the same
        // message.
        auto code = a.size() == 1 ? key_from_name(a[0]) : std::nullopt;
        if (!code) return "key needs one key name";
        host.game().input().key_down(*code);
        runner.frames(1);
        host.game().input().key_up(*code);
        runner.frames(1);
        return std::nullopt;
    });
}

}  // namespace lf
