#pragma once
// The play rooms: room_cancion for one player, room_dosjugadores for two on one phone.
namespace lf {
class Game;
}

namespace lf::songs {

// Where notes meet the hit line, and where they come from: a lead of 1.6 s at 60 frames a
// second covers 768 px, 8 px a frame, so the tail sprite (80 px) is ten frames of fall.
inline constexpr double kHitLineY = 700;
inline constexpr double kSpawnY = kHitLineY - 768;
inline constexpr double kHitLineP2Y = 140;
inline constexpr double kDuoSpawnY = 420;

// The lane's x: four lanes of 90 px across the 360 px screen.
double lane_x(int lane);

void register_play_rooms(Game& game);

}  // namespace lf::songs
