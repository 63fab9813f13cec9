#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "platform/field_format.h"

namespace platform {

namespace {

// The name without its trailing blanks, as a C string.
std::string file_name(std::string_view name) { return std::string(trim_trailing_blanks(name)); }

// The error number of the failure that just happened, never 0.
int last_error() { return errno != 0 ? errno : EIO; }

std::string directory_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// `path` from the root: a relative name is taken in the current directory, so that the
// name still leads to the same place after the current directory changes (it stays
// relative when the current directory cannot be told).
std::string from_root(const std::string& path) {
    if (path.front() == '/') return path;
    const std::string directory = current_directory();
    return directory.empty() ? path : directory + "/" + path;
}

std::atomic<FlushRoutine> flush_routine{nullptr};

// Flushes the file at `fd` to its device: 0 or the error number.
int flush_descriptor(int fd) {
    const FlushRoutine routine = flush_routine.load();
    errno = 0;
    const int result = routine != nullptr ? routine(fd) : ::fsync(fd);
    return result == 0 ? 0 : last_error();
}

constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the process's file-creation mask

// Creates a file of a name no file has yet: `prefix` and six letters or digits, with
// NEW_FILE_MODE. The descriptor, or -1 with errno set; `path` gets the name.
int create_unused_name(const std::string& prefix, std::string& path) {
    static constexpr std::string_view LETTERS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int ATTEMPTS = 100;
    constexpr int SUFFIX_LENGTH = 6;
    thread_local std::minstd_rand choose(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS.size() - 1);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        path = prefix;
        for (int i = 0; i < SUFFIX_LENGTH; ++i) path += LETTERS[letter(choose)];
        errno = 0;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is EEXIST
}

// Gives the new file at `fd` the permissions of the file it replaces, when there is one;
// otherwise it keeps those it was created with. 0 or the error number.
int take_permissions_of(const std::string& target, int fd) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) return 0;
    errno = 0;
    return ::fchmod(fd, existing.st_mode & 07777) == 0 ? 0 : last_error();
}

// The file that `path` leads to through any symbolic links (also when the last link
// leads nowhere yet); `path` itself when it is no link. Gives up after as many links as
// the system follows itself.
std::string link_target(std::string path) {
    constexpr int MAX_LINKS = 40;
    for (int links = 0; links < MAX_LINKS; ++links) {
        std::error_code no_link;
        const std::string next = std::filesystem::read_symlink(path, no_link).string();
        if (no_link || next.empty()) return path;
        path = next.front() == '/' ? next : directory_of(path) + "/" + next;
    }
    return path;
}

// Why the file cannot be read as a text: 0 when it is a regular file of at most
// `byte_limit` bytes.
int unreadable_as_text(const struct stat& info, std::size_t byte_limit) {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    if (static_cast<std::uintmax_t>(info.st_size) > byte_limit) return EFBIG;
    return 0;
}

// The bytes of an open file, at most `byte_limit` of them; closes the file at the end.
class FileBytes : public ByteStreamLines {
public:
    FileBytes(int fd, std::size_t byte_limit) : fd_(fd), byte_limit_(byte_limit) {}
    ~FileBytes() override { ::close(fd_); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    int error() const override { return error_; }

protected:
    std::size_t read_bytes(char* buffer, std::size_t size) override {
        if (error_ != 0) return 0;
        // One byte beyond the limit is asked for, to see whether the file goes on.
        const std::size_t wanted = std::min(size, byte_limit_ - taken_ + 1);
        ssize_t count = 0;
        do {
            count = ::read(fd_, buffer, wanted);
        } while (count < 0 && errno == EINTR);
        if (count < 0) {
            error_ = last_error();
            return 0;
        }
        taken_ += static_cast<std::size_t>(count);
        if (taken_ > byte_limit_) {
            error_ = EFBIG;
            return 0;
        }
        return static_cast<std::size_t>(count);
    }

private:
    int fd_;
    std::size_t byte_limit_;
    std::size_t taken_ = 0;
    int error_ = 0;
};

}  // namespace

void install_flush_routine(FlushRoutine routine) { flush_routine.store(routine); }

bool file_exists(std::string_view name) {
    const std::string path = file_name(name);
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

int remove_file(std::string_view name) {
    const std::string path = file_name(name);
    if (path.empty()) return ENOENT;
    errno = 0;
    return ::unlink(path.c_str()) == 0 ? 0 : last_error();
}

std::string current_directory() {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool change_directory(std::string_view path) {
    const std::string directory = file_name(path);
    return !directory.empty() && ::chdir(directory.c_str()) == 0;
}

TextFileWriter::~TextFileWriter() { close(); }

int TextFileWriter::create_new(std::string_view name) {
    close();
    const std::string path = file_name(name);
    if (path.empty()) return ENOENT;
    errno = 0;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd_ < 0) return last_error();
    path_ = from_root(path);
    return 0;
}

int TextFileWriter::create_replacement(std::string_view name) {
    close();
    const std::string path = file_name(name);
    if (path.empty()) return ENOENT;
    const std::string target = link_target(path);
    const auto slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary;
    fd_ = create_unused_name(directory_of(target) + "/." + base + ".", temporary);
    if (fd_ < 0) return last_error();
    if (const int error = take_permissions_of(target, fd_); error != 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary.c_str());
        return error;
    }
    path_ = temporary;
    final_path_ = target;
    return 0;
}

int TextFileWriter::commit() {
    if (fd_ < 0 || final_path_.empty()) return EBADF;
    int error = flush_descriptor(fd_);
    errno = 0;
    if (::close(fd_) != 0 && error == 0) error = last_error();
    fd_ = -1;
    if (error == 0 && std::rename(path_.c_str(), final_path_.c_str()) != 0) error = last_error();
    if (error != 0) {
        ::unlink(path_.c_str());
    } else {
        path_ = final_path_;
    }
    final_path_.clear();
    return error;
}

bool TextFileWriter::is_open() const { return fd_ >= 0; }

bool TextFileWriter::still_named() const {
    if (fd_ < 0) return false;
    struct stat written {};
    struct stat named {};
    return ::fstat(fd_, &written) == 0 && ::stat(path_.c_str(), &named) == 0 &&
           written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

int TextFileWriter::flush() { return fd_ < 0 ? EBADF : flush_descriptor(fd_); }

int TextFileWriter::write_all(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return last_error();
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

int TextFileWriter::write_record(std::string_view text) {
    if (fd_ < 0) return EBADF;
    const off_t line_start = ::lseek(fd_, 0, SEEK_CUR);
    std::string line(text);
    line.append("\r\n");
    const int error = write_all(line);
    if (error != 0 && line_start >= 0 && ::ftruncate(fd_, line_start) == 0) {
        ::lseek(fd_, line_start, SEEK_SET);
    }
    return error;
}

int TextFileWriter::write_text(std::string_view text) { return write_all(text); }

int TextFileWriter::close() {
    if (fd_ < 0) return 0;
    errno = 0;
    const int error = ::close(fd_) == 0 ? 0 : last_error();
    fd_ = -1;
    if (!final_path_.empty()) {  // a replacement that was never committed
        ::unlink(path_.c_str());
        final_path_.clear();
    }
    return error;
}

int open_for_reading(std::string_view name, FreeFormatReader& reader, std::size_t byte_limit) {
    const std::string path = file_name(name);
    if (path.empty()) return ENOENT;
    struct stat info {};
    errno = 0;
    if (::stat(path.c_str(), &info) != 0) return last_error();
    if (const int refusal = unreadable_as_text(info, byte_limit); refusal != 0) return refusal;
    // Not blocking, in case the name has become a FIFO since it was tested.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return last_error();
    int refusal = ::fstat(fd, &info) == 0 ? unreadable_as_text(info, byte_limit) : last_error();
    if (refusal != 0) {
        ::close(fd);
        return refusal;
    }
    reader = FreeFormatReader(std::make_unique<FileBytes>(fd, byte_limit));
    return 0;
}

}  // namespace platform
