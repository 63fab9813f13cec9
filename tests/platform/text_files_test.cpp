#include "platform/text_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/temporary_directory.h"

namespace {

using platform::TextFileWriter;
using test_support::read_file_bytes;
using test_support::TemporaryDirectory;
using test_support::write_file_bytes;

namespace fs = std::filesystem;

int files_in(const fs::path& directory) {
    return int(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

TEST(TextFiles, ExistenceAndDeletionIgnoreTrailingBlanks) {
    TemporaryDirectory dir;
    const auto name = dir.file("run.txt");
    EXPECT_FALSE(platform::file_exists(name));
    write_file_bytes(name, "x");
    EXPECT_TRUE(platform::file_exists(name + "     "));
    EXPECT_TRUE(platform::delete_file(name + "  "));
    EXPECT_FALSE(platform::file_exists(name));
    EXPECT_FALSE(platform::delete_file(name));
    EXPECT_FALSE(platform::file_exists("    "));
}

TEST(TextFiles, CreateNewWritesRecordsWithCrLf) {
    TemporaryDirectory dir;
    const auto name = dir.file("results.txt");
    TextFileWriter writer;
    ASSERT_EQ(writer.create_new(name + "   "), 0);
    EXPECT_TRUE(writer.is_open());
    EXPECT_EQ(writer.write_text(" 2 Weekly "), 0);
    EXPECT_EQ(writer.write_record("label"), 0);
    EXPECT_EQ(writer.write_record(""), 0);
    EXPECT_EQ(writer.close(), 0);
    EXPECT_FALSE(writer.is_open());
    EXPECT_EQ(read_file_bytes(name), " 2 Weekly label\r\n\r\n");
}

TEST(TextFiles, CreateNewFailsWithTheErrorNumber) {
    TemporaryDirectory dir;
    const auto name = dir.file("exists.txt");
    write_file_bytes(name, "keep");
    TextFileWriter writer;
    EXPECT_EQ(writer.create_new(name), EEXIST);
    EXPECT_FALSE(writer.is_open());
    EXPECT_EQ(read_file_bytes(name), "keep");
    EXPECT_EQ(writer.create_new(dir.file("missing/dir/x.txt")), ENOENT);
    EXPECT_EQ(writer.write_record("nothing open"), EBADF);
}

TEST(TextFiles, ReplacementTakesThePlaceOfTheFileOnlyOnCommit) {
    TemporaryDirectory dir;
    const auto name = dir.file("setup.PAR");
    write_file_bytes(name, "old");
    ::chmod(name.c_str(), 0640);
    {
        TextFileWriter writer;
        ASSERT_EQ(writer.create_replacement(name), 0);
        writer.write_record("new");
        EXPECT_EQ(read_file_bytes(name), "old");  // untouched while written
        EXPECT_EQ(files_in(dir.path()), 2);
        EXPECT_EQ(writer.commit(), 0);
        EXPECT_FALSE(writer.is_open());
    }
    EXPECT_EQ(read_file_bytes(name), "new\r\n");
    EXPECT_EQ(files_in(dir.path()), 1);
    EXPECT_EQ(fs::status(name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TextFiles, AnUncommittedReplacementIsRemoved) {
    TemporaryDirectory dir;
    const auto name = dir.file("setup.PAR");
    {
        TextFileWriter writer;
        ASSERT_EQ(writer.create_replacement(name), 0);
        writer.write_record("half");
    }
    EXPECT_FALSE(platform::file_exists(name));
    EXPECT_EQ(files_in(dir.path()), 0);

    TextFileWriter writer;
    ASSERT_EQ(writer.create_replacement(name), 0);
    EXPECT_EQ(writer.close(), 0);
    EXPECT_EQ(files_in(dir.path()), 0);
    EXPECT_EQ(writer.commit(), EBADF);
}

TEST(TextFiles, ReplacementInAMissingDirectoryFails) {
    TemporaryDirectory dir;
    TextFileWriter writer;
    EXPECT_EQ(writer.create_replacement(dir.file("missing/x.PAR")), ENOENT);
    EXPECT_FALSE(writer.is_open());
}

TEST(TextFiles, OpenForReadingGivesTheLinesToTheReader) {
    TemporaryDirectory dir;
    const auto name = dir.file("wt52.dat");
    write_file_bytes(name, "header\r\n 1  4.5\r\n 2  5.5");
    platform::FreeFormatReader reader;
    ASSERT_EQ(platform::open_for_reading(name + " ", reader), 0);
    EXPECT_EQ(reader.read({}), platform::ReadStatus::OK);
    int index = 0;
    double value = 0;
    EXPECT_EQ(reader.read({&index, &value}), platform::ReadStatus::OK);
    EXPECT_EQ(value, 4.5);
    EXPECT_EQ(reader.read({&index, &value}), platform::ReadStatus::OK);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(reader.at_end());

    EXPECT_EQ(platform::open_for_reading(dir.file("none.dat"), reader), ENOENT);
    EXPECT_EQ(platform::open_for_reading(dir.path().string(), reader), EISDIR);
}

TEST(TextFiles, CurrentDirectoryCanBeChangedAndRestored) {
    TemporaryDirectory dir;
    test_support::CurrentDirectoryGuard guard;
    const auto before = platform::current_directory();
    EXPECT_FALSE(before.empty());
    ASSERT_TRUE(platform::change_directory(dir.path().string() + "   "));
    EXPECT_EQ(fs::path(platform::current_directory()), fs::canonical(dir.path()));
    EXPECT_FALSE(platform::change_directory(dir.file("missing")));
    EXPECT_TRUE(platform::change_directory(before));
    EXPECT_EQ(platform::current_directory(), before);
}

}  // namespace
