#pragma once
// The steps of the user/private sync that rebuild the social tables from the reply. Each
// takes what it needs from the reply, member by member; a missing array leaves its table as
// the previous sync left it and is logged.
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::social {

// The four stored tournament counts of the player, from the player map's `tournaments`.
void updateUserTournamentValues(Game& game, const Value& user);
// Friends, then the open friend requests (each new request raises the badge count once).
void processFriends(Game& game, const Value& user);
// The challenge records; the last one with a confrontation becomes the current challenge.
void processChallenges(Game& game, const Value& user);
void processConnectedUsers(Game& game, const Value& connected);

}  // namespace lf::social
