/*
 * Builds the faults that the file tests provoke: bad files in a test directory, a thread that
 * unblocks an open of a FIFO, a lowered RLIMIT_FSIZE, and a flush routine that always fails. The
 * FIFO watchdog polls every 10 ms for up to 10 seconds. It opens the write end only if its owner
 * has not finished by then. FailingFlush keeps its error and count in file-scope atomics, because
 * the installed routine is a plain function pointer with no state of its own.
 */
#include "tests/support/file_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/text_files.h"

namespace test_support {

namespace {

constexpr std::uintmax_t MEGABYTE = 1024 * 1024;

// A file of `size` bytes whose first `dense` bytes are `text` repeated; the rest is a hole.
void make_sparse_file(const std::string& path, const std::string& text, std::uintmax_t dense,
                      std::uintmax_t size) {
    {
        std::ofstream out(path, std::ios::binary);
        // Whole copies of text are written until at least dense bytes are out, so the dense part
        // can end a little past dense. For example, 22-byte lines over 2 MiB take 95326 copies,
        // which is 2097172 bytes. With dense 0 the loop never runs.
        for (std::uintmax_t written = 0; written < dense; written += text.size()) out << text;
    }
    // Growing the file with resize_file leaves the rest unwritten, so on file systems with holes
    // the large files cost few disk blocks.
    std::filesystem::resize_file(path, size);
}

std::atomic<int> flush_error{0};
std::atomic<int> flushes_tried{0};

int failing_flush(int) {
    ++flushes_tried;
    // Sets errno as a failing system call would, then reports -1.
    errno = flush_error.load();
    return -1;
}

}  // namespace

std::vector<BadFile> make_bad_files(const TemporaryDirectory& directory) {
    const std::string fifo = directory.file("fifo");
    ::mkfifo(fifo.c_str(), 0600);
    const std::string folder = directory.file("folder.dat");
    std::filesystem::create_directory(folder);
    const std::string sparse = directory.file("sparse.dat");
    make_sparse_file(sparse, "", 0, 2048 * MEGABYTE);
    const std::string digits = directory.file("digits.dat");
    make_sparse_file(digits, "12345678901234567890\r\n", 2 * MEGABYTE, 200 * MEGABYTE);
    return {{"character device", "/dev/zero"},
            {"FIFO", fifo},
            {"directory", folder},
            {"2 GB sparse file", sparse},
            {"200 MB of digits", digits}};
}

FifoWatchdog::FifoWatchdog(std::string fifo) : fifo_(std::move(fifo)) {
    thread_ = std::thread([this] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done_ && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (done_) return;
        fired_ = true;
        // Only a reader blocked in opening the FIFO lets this open succeed.
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
}

FifoWatchdog::~FifoWatchdog() {
    done_ = true;
    thread_.join();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // SIGXFSZ is ignored first, so a write beyond the limit fails with EFBIG instead of ending the
    // process.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    set(bytes);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, saved_handler_);
}

void FileSizeLimit::set(rlim_t bytes) {
    // Only the soft limit moves; the hard limit stays as it was saved, so the destructor can raise
    // the soft limit back.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FailingFlush::FailingFlush(int error) {
    flush_error = error;
    flushes_tried = 0;
    platform::install_flush_routine(failing_flush);
}

FailingFlush::~FailingFlush() { platform::install_flush_routine(nullptr); }

int FailingFlush::flushes() const { return flushes_tried.load(); }

}  // namespace test_support
