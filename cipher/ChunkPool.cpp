#include "cipher/ChunkPool.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <system_error>
#include <utility>

CChunkPool::CChunkPool(unsigned threads) {
    // The workers take no signal, so that a stop signal reaches the thread that reads and
    // writes, in the very call it waits in. They inherit the mask in force at their start.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    const bool bMasked = ::pthread_sigmask(SIG_BLOCK, &all, &before) == 0;
    m_threads.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) {
        try {
            m_threads.emplace_back([this] { WorkerLoop(); });
        } catch (const std::system_error&) {
            break;  // the system gives no more threads: fewer work, down to the caller alone
        }
    }
    if (bMasked) {
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
}

CChunkPool::~CChunkPool() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

unsigned CChunkPool::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1U, 1U, 4U);
}

void CChunkPool::Start(CBatch& batch, std::size_t count, std::function<void(std::size_t)> job) {
    batch.m_job = std::move(job);
    batch.m_count = count;
    batch.m_next.store(0);
    batch.m_done.store(0);
    if (count == 0 || m_threads.empty()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(&batch);
    }
    m_wake.notify_all();
}

void CChunkPool::Work(CBatch& batch) {
    for (;;) {
        const std::size_t item = batch.m_next.fetch_add(1);
        if (item >= batch.m_count) {
            return;
        }
        batch.m_job(item);
        if (batch.m_done.fetch_add(1) + 1 == batch.m_count) {
            // Under the lock, so that the waiter cannot miss it between its check and its wait.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done.notify_all();
        }
    }
}

void CChunkPool::Wait(CBatch& batch) {
    Work(batch);
    std::unique_lock<std::mutex> lock(m_mutex);
    // No worker may still hold the batch once the caller reuses it.
    const auto queued = std::find(m_queue.begin(), m_queue.end(), &batch);
    if (queued != m_queue.end()) {
        m_queue.erase(queued);
    }
    m_done.wait(lock, [&] { return batch.m_done.load() == batch.m_count && batch.m_users == 0; });
}

void CChunkPool::WorkerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_bStopping || !m_queue.empty(); });
        if (m_bStopping) {
            return;
        }
        CBatch* batch = m_queue.front();
        if (batch->m_next.load() >= batch->m_count) {
            m_queue.pop_front();  // every item claimed: nothing for this worker here
            continue;
        }
        ++batch->m_users;
        lock.unlock();
        Work(*batch);
        lock.lock();
        if (--batch->m_users == 0) {
            m_done.notify_all();
        }
    }
}
