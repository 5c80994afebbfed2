#pragma once
// What drives the mixer: a sound device pulling blocks on its own thread, or the game's clock.
#include <cstdint>

namespace lf {

class AudioDriver {
  public:
    virtual ~AudioDriver() = default;
    // Holds off mixing while the game changes the mixer's state (BasicLockable).
    virtual void lock() = 0;
    virtual void unlock() = 0;
    // Called once a frame with the clock's delta; only the virtual driver mixes here.
    virtual void advance(double seconds) = 0;
    virtual bool is_virtual() const = 0;
    // The mixer frame being heard now: on a device, behind the rendered ones by what the device
    // still holds. Called with the lock held.
    virtual int64_t heard_frame() = 0;
};

}  // namespace lf
