#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Worker threads that run the items of a batch side by side: the strong format's chunks are
// independent, so a large file is sealed and opened on several cores while the caller reads
// and writes. A batch is started, then waited for; the waiting caller works on it too.
class CChunkPool {
public:
    // One batch of count items; job(i) runs once for every i in [0, count).
    class CBatch {
    public:
        CBatch() = default;
        CBatch(const CBatch&) = delete;
        CBatch& operator=(const CBatch&) = delete;

    private:
        friend class CChunkPool;
        std::function<void(std::size_t)> m_job;
        std::size_t m_count = 0;
        std::atomic<std::size_t> m_next{0};
        std::atomic<std::size_t> m_done{0};
        std::size_t m_users = 0;  // workers that hold the batch (under the pool's mutex)
    };

    // Up to threads workers (0: none, the caller does all the work in Wait); fewer when the
    // system refuses to start more, none at worst.
    explicit CChunkPool(unsigned threads);
    ~CChunkPool();  // waits for the workers to end; no batch may be running
    CChunkPool(const CChunkPool&) = delete;
    CChunkPool& operator=(const CChunkPool&) = delete;

    // Starts batch (which must stay alive until Wait returns).
    void Start(CBatch& batch, std::size_t count, std::function<void(std::size_t)> job);
    // Returns when every item of batch has run.
    void Wait(CBatch& batch);

    // The workers a pool for this machine should have: its cores but one (for the reading
    // and writing), at most 4: more only wait for the one thread that reads and writes.
    static unsigned DefaultThreads();

private:
    // Runs items of batch until none is left to claim.
    void Work(CBatch& batch);
    void WorkerLoop();

    std::mutex m_mutex;
    std::condition_variable m_wake;  // workers: a batch was started, or the pool ends
    std::condition_variable m_done;  // Wait: an item ended
    std::deque<CBatch*> m_queue;     // started batches with items left to claim
    bool m_bStopping = false;
    std::vector<std::thread> m_threads;
};
