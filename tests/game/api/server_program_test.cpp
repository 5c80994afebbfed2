// The fake server as a program: started on a free port, it answers the game's pack index and
// account creation, and ends on SIGTERM.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/czoapi.h"
#include "core/request.h"
#include "online_game.h"
#include "social/czoapi_user.h"

extern char** environ;

namespace lf::test {
namespace {

// A loopback port that was free a moment ago.
int free_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    ::close(fd);
    return bound ? ntohs(addr.sin_port) : -1;
}

// The program, killed by its id when the test ends.
class ServerProcess {
  public:
    explicit ServerProcess(int port) {
        const std::string p = std::to_string(port);
        const char* argv[] = {FAKE_SERVER_PROGRAM, "--port",  p.c_str(),
                              "--api-password",    kPassword, nullptr};
        if (posix_spawn(&pid_, FAKE_SERVER_PROGRAM, nullptr, nullptr,
                        const_cast<char* const*>(argv), environ) != 0)
            pid_ = -1;
    }
    ~ServerProcess() { stop(); }
    int stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        // Fifteen seconds at most, then it is killed: a worker may wait out the game's
        // keep-alive connection (five seconds) before the server can stop.
        for (int i = 0; i < 150; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return pid_ = -1, status;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    bool running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
};

TEST(ServerProgram, AnswersThePackIndexAndAccountCreation) {
    const int port = free_port();
    ASSERT_GT(port, 0);
    ServerProcess process(port);
    ASSERT_TRUE(process.running());
    OnlineGame g("http://127.0.0.1:" + std::to_string(port));
    auto caller = g.caller();

    // The program needs a moment to listen: ask for the index until it answers.
    std::optional<Value> index;
    for (int attempt = 0; attempt < 50 && !index; ++attempt) {
        bool answered = false;
        core::request_send(
            *caller, "GET", g.base() + "/dlc/cdz2/dlc.json", Value::array(),
            [&](Instance&, const Value& r) { index = r, answered = true; },
            [&](Instance&, int, const std::string&, const std::string&) { answered = true; });
        ASSERT_TRUE(g.step_until([&] { return answered; }));
        if (!index) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(index);
    EXPECT_EQ((*index)["version"], 1);
    EXPECT_TRUE((*index)["dlc"].is_object());

    std::optional<Value> account;
    std::optional<int> failed;
    social::czoapi_user_create(
        *caller, "ByProgram", "en", [&](Instance&, const Value& r) { account = r; },
        [&](Instance&, int code, const std::string&, const std::string&) { failed = code; });
    ASSERT_TRUE(g.step_until([&] { return account || failed; }));
    ASSERT_TRUE(account) << failed.value_or(0);
    EXPECT_EQ((*account)["username"], "ByProgram");
    EXPECT_TRUE((*account)["api_token"].is_string());

    const int status = process.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace lf::test
