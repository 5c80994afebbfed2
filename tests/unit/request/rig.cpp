/*
 * Builds a headless game around a loopback fake server so that request tests can run the web-API
 * code end to end. The Rig constructor starts the server first, because its address goes into the
 * platform settings, then attaches the platform, registers the hooks and opens a room holding the
 * two controllers. After that a test advances frames with step_until and reads back what the
 * server logged.
 */
#include "rig.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "core/core_globals.h"
#include "core/game_controller.h"
#include "core/print.h"
#include "social/account.h"
#include "social/czoapi_hooks.h"
#include "songs/dlc.h"

namespace lf::test {

namespace {

FakeServerOptions server_options() {
    FakeServerOptions options;
    options.api_password = kPassword;
    return options;
}

std::filesystem::path fresh_save_dir() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and ends up as
    // the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "lf-request-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

}  // namespace

int closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port makes bind pick a free one, getsockname reads it back, and closing the
    // socket leaves it without a listener.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

Rig::Rig(std::vector<std::string> overrides, const Prepare& prepare) : server_(server_options()) {
    if (!server_.start(0)) throw std::runtime_error("the fake server did not start");
    save_dir_ = fresh_save_dir();
    PlatformSetup setup;
    setup.save_dir = save_dir_;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    setup.overrides = {"server_base=" + server_.base_url(),
                       std::string("api_password=") + kPassword};
    for (auto& o : overrides)
        setup.overrides.push_back(o);
    std::string error;
    auto p = Platform::open(game_.platform_host(), setup, error);
    if (!p) throw std::runtime_error(error);
    game_.attach_platform(std::move(p));
    // lines is declared before game_, so it is destroyed later and can still take what the game
    // logs while shutting down.
    core::set_debug_output(game_, [this](const std::string& l) { lines.push_back(l); });
    core::install_print(game_);
    core::register_czoapi_hooks(game_);
    social::register_startup_hooks(game_);
    social::register_czoapi_hooks(game_);
    songs::register_dlc_hooks(game_);
    RoomDef room;
    room.name = "room_intro";
    room.instances.push_back(place<core::obj_czoapi>(0, 0));
    room.instances.push_back(place<core::obj_gameController>(0, 0));
    game_.rooms().add(room);
    // The platform is attached and the hooks are registered by now, so prepare may read settings
    // such as the store key.
    if (prepare) prepare(game_, save_dir_);
    game_.start("room_intro");
}

// The game goes first (members in reverse order), closing its connections, so the server
// stops without waiting out their keep-alive.
Rig::~Rig() {
    std::error_code ec;
    // The error_code overload does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test program.
    std::filesystem::remove_all(save_dir_, ec);
}

core::obj_czoapi& Rig::controller() {
    return *game_.world().first<core::obj_czoapi>();
}

Ref<obj_caller> Rig::make_caller() {
    return game_.world().create<obj_caller>(0, 0);
}

bool Rig::step_until(const std::function<bool()>& done, int limit) {
    // done() is tested before each step, so a condition that already holds costs no frame; with
    // limit 120 there are up to 120 steps and 121 tests.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        game_.step();
    }
    return done();
}

std::vector<LoggedRequest> Rig::received(const std::string& endpoint) const {
    return server_.requests_to(FakeServer::api_path(endpoint));
}

void Rig::sign_in(const Value& token) {
    core::globals(game_).userData["api_token"] = token;
}

}  // namespace lf::test
