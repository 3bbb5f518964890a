// Tells whether the code run while it watches opened a FIFO for reading. A reader that blocks
// in open() waiting for a writer is let through at once (the watch opens the writing end and
// closes it again, so the reader sees an empty stream): a fault then fails an expectation
// instead of hanging the test.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace test {

class FifoWatch {
public:
    // `path` must name a FIFO that stays under that name while watched.
    explicit FifoWatch(std::string path) : path_(std::move(path)), thread_([this] { Watch(); }) {}
    ~FifoWatch() { Stop(); }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Ends the watch; true when something opened the FIFO for reading while it ran.
    bool Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return opened_;
    }

private:
    void Watch() {
        while (!stop_) {
            // Without a reader this fails at once (ENXIO); with one it succeeds and frees it.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

}  // namespace test
