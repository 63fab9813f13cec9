/*
 * Implements the test directory and the current-directory guard, plus byte-level file helpers and
 * CR LF line splitting. The destructors take filesystem errors through an error_code instead of
 * throwing.
 */
#include "tests/support/temporary_directory.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace test_support {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "udoda-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place and creates a directory with a unique name, so the
    // string's buffer must be writable.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::file(std::string_view name) const { return (path_ / name).string(); }

CurrentDirectoryGuard::CurrentDirectoryGuard() : saved_(std::filesystem::current_path()) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard() {
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
}

void use_own_settings_home(const TemporaryDirectory& home) {
    // The third argument 1 replaces any value that is already set.
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
}

std::string read_file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Skips the two bytes of each CR LF, so a text that ends in CR LF yields no empty last
        // line. For example, "a\r\nb" gives "a" and "b", while "a\r\n" gives only "a"; a lone "\n"
        // stays inside its line.
        start = end + 2;
    }
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace test_support
