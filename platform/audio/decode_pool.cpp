/*
 * Runs decode jobs on worker threads that share one queue under mutex_. A job that reports more
 * work rejoins at the back, so jobs take turns; stopping_ drops what is queued but lets a step in
 * progress finish before the join.
 */
#include "platform/audio/decode_pool.h"

namespace lf {

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void DecodePool::start() {
    std::lock_guard lock(mutex_);
    if (threads_.empty())
        for (int i = 0; i < workers_; ++i)
            threads_.emplace_back([this] { run(); });
}

void DecodePool::submit(std::shared_ptr<DecodeJob> job) {
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) return;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DecodePool::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<DecodeJob> job = std::move(queue_.front());
        queue_.pop_front();
        // The step runs unlocked, so submit and the other workers do not wait for it.
        lock.unlock();
        const bool more = job->work();
        lock.lock();
        if (more && !stopping_) queue_.push_back(std::move(job));
    }
}

}  // namespace lf
