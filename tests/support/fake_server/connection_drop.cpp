#include "tests/support/fake_server/connection_drop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>

namespace lf {

namespace {

bool loopback_port(const sockaddr_in& address, int port) {
    return address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
           ntohl(address.sin_addr.s_addr) == INADDR_LOOPBACK;
}

// Files and pipes fail the address queries and are passed over. The order of the ports matters: a
// client in the same process has a socket with the two swapped.
bool is_connection(int fd, int local_port, int remote_port) {
    sockaddr_in local{}, peer{};
    socklen_t local_size = sizeof local, peer_size = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_size) != 0) return false;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0) return false;
    return loopback_port(local, local_port) && loopback_port(peer, remote_port);
}

}  // namespace

// Also false when the folder cannot be read or the shutdown fails. The descriptor stays open for
// its owner to close.
bool drop_connection(int local_port, int remote_port) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        int fd = std::stoi(name);
        if (!is_connection(fd, local_port, remote_port)) continue;
        // Both directions shut: the client reads the end of the stream and no reply.
        return shutdown(fd, SHUT_RDWR) == 0;
    }
    return false;
}

}  // namespace lf
