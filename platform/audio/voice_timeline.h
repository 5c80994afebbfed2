#pragma once
// Where a voice stands at each mixer frame still on its way to the listener. The mixer renders
// ahead of what is heard, so a start, pause, resume or move is heard some frames after it is
// made; reading the position at the heard frame gives the sample being heard.
#include <cstdint>
#include <vector>

namespace lf {

class VoiceTimeline {
  public:
    // From mixer frame `at` on, the voice plays on from track frame `frame` (or holds it).
    void mark(int64_t at, int64_t frame, bool moving);
    // The track frame at mixer frame `heard`, in a track of `length` frames. Before the first
    // mark, the voice stands at that mark's frame.
    int64_t frame_at(int64_t heard, int64_t length, bool loop) const;
    // Forgets marks that a later one, at or before `heard`, has replaced.
    void forget_before(int64_t heard);

  private:
    struct Mark {
        int64_t at, frame;
        bool moving;
    };
    std::vector<Mark> marks_;  // by `at`, rising
};

}  // namespace lf
