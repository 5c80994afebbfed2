#pragma once
// Closes one accepted connection of this process without a reply, found by its two ports:
// the server's local port and the client's port on 127.0.0.1.
namespace lf {

bool drop_connection(int local_port, int remote_port);

}  // namespace lf
