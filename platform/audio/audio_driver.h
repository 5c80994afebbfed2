#pragma once
// What drives the mixer: a sound device pulling blocks on its own thread, or the game's clock.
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
};

}  // namespace lf
