#pragma once
// A few worker threads that decode music ahead of the mixer. Work comes in jobs that each do a
// step at a time and ask to go round again, so that every playing copy gets its turn. The
// threads start when first needed and are joined when the pool goes.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lf {

class DecodeJob {
  public:
    virtual ~DecodeJob() = default;
    // Does one step of work on a worker thread; true when there is more to do.
    virtual bool work() = 0;
};

class DecodePool {
  public:
    explicit DecodePool(int workers) : workers_(workers) {}
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // Starts the workers, once; called on the game's side, so that a sound device's thread
    // never waits for a thread to be made.
    void start();
    // Queues the job; with no workers it is left to its owner, who does the work itself.
    void submit(std::shared_ptr<DecodeJob> job);

  private:
    void run();

    const int workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace lf
