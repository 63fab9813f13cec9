#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The permissions a newly created file gets: those of the file it replaces, or the
// usual ones under the process's file-creation mask.
mode_t replacement_mode(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool file_exists(std::string_view name) {
    const std::string path = file_name(name);
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool delete_file(std::string_view name) {
    const std::string path = file_name(name);
    return !path.empty() && ::unlink(path.c_str()) == 0;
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
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return last_error();
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int error = last_error();
        ::close(fd);
        ::unlink(path.c_str());
        return error;
    }
    path_ = path;
    return 0;
}

int TextFileWriter::create_replacement(std::string_view name) {
    close();
    const std::string target = file_name(name);
    if (target.empty()) return ENOENT;
    const auto slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = directory_of(target) + "/." + base + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return last_error();
    ::fchmod(fd, replacement_mode(target));
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int error = last_error();
        ::close(fd);
        ::unlink(temporary.c_str());
        return error;
    }
    path_ = temporary;
    final_path_ = target;
    return 0;
}

int TextFileWriter::commit() {
    if (file_ == nullptr || final_path_.empty()) return EBADF;
    const bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    int error = flushed ? 0 : last_error();
    if (std::fclose(file_) != 0 && error == 0) error = last_error();
    file_ = nullptr;
    if (error == 0 && std::rename(path_.c_str(), final_path_.c_str()) != 0) error = last_error();
    if (error != 0) {
        ::unlink(path_.c_str());
    } else {
        path_ = final_path_;
    }
    final_path_.clear();
    return error;
}

bool TextFileWriter::is_open() const { return file_ != nullptr; }

int TextFileWriter::write_record(std::string_view text) {
    const int error = write_text(text);
    return error != 0 ? error : write_text("\r\n");
}

int TextFileWriter::write_text(std::string_view text) {
    if (file_ == nullptr) return EBADF;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) return last_error();
    return 0;
}

int TextFileWriter::close() {
    if (file_ == nullptr) return 0;
    errno = 0;
    const int error = std::fclose(file_) == 0 ? 0 : last_error();
    file_ = nullptr;
    if (!final_path_.empty()) {  // a replacement that was never committed
        ::unlink(path_.c_str());
        final_path_.clear();
    }
    return error;
}

int open_for_reading(std::string_view name, FreeFormatReader& reader) {
    const std::string path = file_name(name);
    if (path.empty()) return ENOENT;
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return last_error();
    std::string text;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
    const int error = std::ferror(file) ? last_error() : 0;
    std::fclose(file);
    if (error != 0) return error;
    reader = FreeFormatReader::from_text(text);
    return 0;
}

}  // namespace platform
