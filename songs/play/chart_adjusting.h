#pragma once
// The chart editor's adjusting mode: with the song stopped by the key E, a note is dragged to a
// new time (a note moved up comes later) or its hold stretched with the wheel, and each change
// is written into the chart being played at once. A note dropped within 2 px of another takes
// that note's time.
namespace lf::songs {

class obj_creanotas;

inline constexpr double kDragReference = 9.56;  // px between a note's y and its drag height
inline constexpr double kWheelHoldStep = 0.4;
inline constexpr double kAlignWithin = 2, kLeaveAlignment = 3;

// One frame of dragging while the driver is adjusting and the song is stopped.
void adjust_notes(obj_creanotas& driver);

}  // namespace lf::songs
