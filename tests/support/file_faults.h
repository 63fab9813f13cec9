#pragma once
// Files that no reader may choke on, and a file layer that fails for a while: the names
// of bad files made in a test's directory, a guard that frees a read blocked on a FIFO,
// a limit on the size of the files the process writes (as a full disk does), and flushes
// to the device that fail (as a failing device does at write-back).

#include <sys/resource.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_directory.h"

namespace test_support {

// One name that a reader must refuse at once.
struct BadFile {
    std::string label;
    std::string path;
};

// Made in `directory`: a FIFO ("fifo"), a directory ("folder.dat"), a sparse file of
// 2 GB ("sparse.dat") and a file of 200 MB beginning with lines of digits
// ("digits.dat": 2 MiB of digits, the rest a hole, so that the test writes little);
// and /dev/zero. The label names the kind of file.
std::vector<BadFile> make_bad_files(const TemporaryDirectory& directory);

// While it lives, a read that blocks in opening `fifo` is freed after a few seconds by
// opening the FIFO's other end; fired() tells whether that was needed.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string fifo);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    bool fired() const { return fired_; }

private:
    std::string fifo_;
    std::atomic<bool> done_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

// While it lives, no file of the process may grow beyond `bytes` (writes beyond fail with
// EFBIG after writing what fits, as on a full disk, and SIGXFSZ is ignored); set() moves
// the limit. The limit and the signal's handling before it are put back at its end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void set(rlim_t bytes);

private:
    rlimit saved_{};
    void (*saved_handler_)(int) = nullptr;
};

// While it lives, every flush of a written file to its device fails with `error`;
// flushes() counts those tried meanwhile. One at a time.
class FailingFlush {
public:
    explicit FailingFlush(int error);
    ~FailingFlush();
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;
    int flushes() const;
};

}  // namespace test_support
