#pragma once
// A fresh directory for a test's files, removed with everything in it afterwards, and a
// guard that puts the current directory back.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class TemporaryDirectory {
public:
    TemporaryDirectory();   // a new directory below the system's temporary directory
    ~TemporaryDirectory();  // removes it and its contents
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file in the directory.
    std::string file(std::string_view name) const;

private:
    std::filesystem::path path_;
};

class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard();   // remembers the current directory
    ~CurrentDirectoryGuard();  // and changes back to it
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    std::filesystem::path saved_;
};

// Makes `home` the settings home of the rest of this process (XDG_CONFIG_HOME), before
// the application starts: what Qt's file dialogs save there (the folder last visited, its
// history, the view mode) and restore when the next one opens is then this program's own,
// never written by a test program running beside it nor by the user's own programs.
void use_own_settings_home(const TemporaryDirectory& home);

// The whole content of a file as bytes; empty when it cannot be read.
std::string read_file_bytes(const std::filesystem::path& path);
// Writes `bytes` to a file, replacing it.
void write_file_bytes(const std::filesystem::path& path, std::string_view bytes);

// The lines of a text at CR LF, each without it (a last line without one included), and
// lines joined again, each ended by CR LF.
std::vector<std::string> split_lines(const std::string& text);
std::string join_lines(const std::vector<std::string>& lines);

}  // namespace test_support
