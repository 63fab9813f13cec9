/*
 * Covers the platform file helpers: existence checks and removal, and TextFileWriter for new files
 * and for replacements that take the old file's place only on commit. It also covers
 * open_for_reading, which loads a file into a FreeFormatReader under a byte limit, and changing
 * the current directory. Trailing blanks in names are ignored, and failures come back as errno
 * values such as EEXIST, ENOENT, EBADF or EFBIG. Helpers from test_support provide temporary
 * directories, unusual files, a file size limit and a failing flush so the error paths can be
 * reached. Each test checks both the return codes and the bytes left on disk.
 */
#include "platform/text_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_faults.h"
#include "tests/support/temporary_directory.h"

namespace {

using platform::TextFileWriter;
using test_support::read_file_bytes;
using test_support::TemporaryDirectory;
using test_support::write_file_bytes;

namespace fs = std::filesystem;

// Counts the entries directly inside the directory, a subdirectory as one entry, so tests can see
// whether a temporary file was left behind.
int files_in(const fs::path& directory) {
    return int(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

TEST(TextFiles, ExistenceAndDeletionIgnoreTrailingBlanks) {
    TemporaryDirectory dir;
    const auto name = dir.file("run.txt");
    EXPECT_FALSE(platform::file_exists(name));
    write_file_bytes(name, "x");
    // The blanks after the name are ignored, so this and the removal below act on the file just
    // written.
    EXPECT_TRUE(platform::file_exists(name + "     "));
    EXPECT_EQ(platform::remove_file(name + "  "), 0);
    EXPECT_FALSE(platform::file_exists(name));
    // A missing file gives the errno value instead of 0.
    EXPECT_EQ(platform::remove_file(name), ENOENT);
    EXPECT_FALSE(platform::file_exists("    "));
}

TEST(TextFiles, CreateNewWritesRecordsWithCrLf) {
    TemporaryDirectory dir;
    const auto name = dir.file("results.txt");
    TextFileWriter writer;
    ASSERT_EQ(writer.create_new(name + "   "), 0);
    EXPECT_TRUE(writer.is_open());
    // write_text adds no line end, so the next record continues the same line; write_record ends
    // every record with CR LF, an empty one too.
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
    // An existing file makes create_new fail with EEXIST and leaves its contents alone.
    EXPECT_EQ(writer.create_new(name), EEXIST);
    EXPECT_FALSE(writer.is_open());
    EXPECT_EQ(read_file_bytes(name), "keep");
    EXPECT_EQ(writer.create_new(dir.file("missing/dir/x.txt")), ENOENT);
    // With nothing open, writing returns EBADF.
    EXPECT_EQ(writer.write_record("nothing open"), EBADF);
}

TEST(TextFiles, ReplacementTakesThePlaceOfTheFileOnlyOnCommit) {
    TemporaryDirectory dir;
    const auto name = dir.file("setup.PAR");
    write_file_bytes(name, "old");
    ::chmod(name.c_str(), 0640);
    {
        TextFileWriter writer;
        // The new content goes to a second file in the same directory, which is why two entries
        // are counted while writing.
        ASSERT_EQ(writer.create_replacement(name), 0);
        writer.write_record("new");
        EXPECT_EQ(read_file_bytes(name), "old");  // untouched while written
        EXPECT_EQ(files_in(dir.path()), 2);
        // commit puts the new file under the old name, leaving one entry, and the old mode 0640
        // carries over as owner read and write plus group read.
        EXPECT_EQ(writer.commit(), 0);
        EXPECT_FALSE(writer.is_open());
    }
    EXPECT_EQ(read_file_bytes(name), "new\r\n");
    EXPECT_EQ(files_in(dir.path()), 1);
    EXPECT_EQ(fs::status(name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TextFiles, ANewReplacementTakesTheFileCreationMask) {
    TemporaryDirectory dir;
    const auto name = dir.file("new.PAR");
    // A mask of 027 removes group write and every bit for others, so the committed file is
    // expected as owner read and write plus group read.
    const mode_t mask_before = ::umask(027);
    TextFileWriter writer;
    const int created = writer.create_replacement(name);
    // Setting the old mask back returns the one in force during create_replacement, so 027 here
    // shows the writer did not leave a different mask.
    const mode_t mask_during = ::umask(mask_before);
    EXPECT_EQ(mask_during, 027) << "the writer leaves the mask as it was";
    ASSERT_EQ(created, 0);
    EXPECT_EQ(writer.commit(), 0);
    EXPECT_EQ(fs::status(name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TextFiles, AnUncommittedReplacementIsRemoved) {
    TemporaryDirectory dir;
    const auto name = dir.file("setup.PAR");
    {
        // The writer is destroyed without commit, so its new file must vanish and no setup.PAR may
        // appear.
        TextFileWriter writer;
        ASSERT_EQ(writer.create_replacement(name), 0);
        writer.write_record("half");
    }
    EXPECT_FALSE(platform::file_exists(name));
    EXPECT_EQ(files_in(dir.path()), 0);

    TextFileWriter writer;
    ASSERT_EQ(writer.create_replacement(name), 0);
    // Closing without commit also discards the new file, and a commit afterwards has nothing open
    // and returns EBADF.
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
    // The last line has no line end and is still read as a line.
    write_file_bytes(name, "header\r\n 1  4.5\r\n 2  5.5");
    platform::FreeFormatReader reader;
    ASSERT_EQ(platform::open_for_reading(name + " ", reader, 1000), 0);
    // A read with no targets consumes the header line.
    EXPECT_EQ(reader.read({}), platform::ReadStatus::OK);
    int index = 0;
    double value = 0;
    EXPECT_EQ(reader.read({&index, &value}), platform::ReadStatus::OK);
    EXPECT_EQ(value, 4.5);
    EXPECT_EQ(reader.read({&index, &value}), platform::ReadStatus::OK);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(reader.at_end());

    EXPECT_EQ(platform::open_for_reading(dir.file("none.dat"), reader, 1000), ENOENT);
    // A directory is refused with EISDIR instead of being read.
    EXPECT_EQ(platform::open_for_reading(dir.path().string(), reader, 1000), EISDIR);
}

TEST(TextFiles, ReadingRefusesAtOnceWhatIsNoRegularFileOrTooLarge) {
    TemporaryDirectory dir;
    const std::vector<test_support::BadFile> bad = test_support::make_bad_files(dir);
    // The codes are in the order make_bad_files returns its files.
    const std::vector<int> codes{EINVAL, EINVAL, EISDIR, EFBIG, EFBIG};
    ASSERT_EQ(bad.size(), codes.size());
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // The watchdog fires if an open blocks waiting for a writer on the fifo, so fired() stays
        // false only when open_for_reading returned without that wait.
        test_support::FifoWatchdog watchdog(dir.file("fifo"));
        // The reader starts with the line kept, which must still be readable after each refused
        // open.
        platform::FreeFormatReader reader({"kept"});
        EXPECT_EQ(platform::open_for_reading(bad[i].path, reader, 1024 * 1024), codes[i])
            << bad[i].label;
        EXPECT_FALSE(watchdog.fired()) << bad[i].label << ": the open waited for a writer";
        std::string line;
        EXPECT_EQ(reader.read_line(line), platform::ReadStatus::OK) << bad[i].label;
        EXPECT_EQ(line, "kept") << bad[i].label;  // the reader is left as it was
    }
}

// A file of exactly the limit is read; one byte more is refused before reading, and a
// file that grows beyond the limit while it is open ends its lines with an error.
TEST(TextFiles, NoMoreThanTheByteLimitIsRead) {
    TemporaryDirectory dir;
    const auto name = dir.file("limit.dat");
    write_file_bytes(name, "12345\r\n");
    platform::FreeFormatReader reader;
    // 12345 plus CR LF is 7 bytes, exactly the limit, so it is read; a limit of 6 refuses it
    // before reading.
    EXPECT_EQ(platform::open_for_reading(name, reader, 7), 0);
    int value = 0;
    EXPECT_EQ(reader.read({&value}), platform::ReadStatus::OK);
    EXPECT_EQ(value, 12345);
    EXPECT_EQ(reader.error(), 0);
    EXPECT_EQ(platform::open_for_reading(name, reader, 6), EFBIG);

    ASSERT_EQ(platform::open_for_reading(name, reader, 7), 0);
    // Rewriting the open file makes it 8 bytes, one over the limit of 7, and the first read_line
    // ends at once with EFBIG instead of returning a line.
    write_file_bytes(name, "1\n2\n3\n4\n");
    std::string line;
    EXPECT_EQ(reader.read_line(line), platform::ReadStatus::END_OF_FILE);
    EXPECT_EQ(reader.error(), EFBIG);
}

TEST(TextFiles, LinesAreWholeAcrossTheChunksTheFileIsReadIn) {
    TemporaryDirectory dir;
    const auto name = dir.file("long.dat");
    // The CR of the first line is the last byte of the first 64 KiB, its LF the next.
    const std::string first(65535, 'a');
    const std::string second(200000, 'b');
    // 65535 + 2 + 200000 + 2 + 2 + 4 = 265545 bytes, under the limit of 1000000, and the second
    // line spans several 64 KiB chunks.
    write_file_bytes(name, first + "\r\n" + second + "\r\n\r\nlast");
    platform::FreeFormatReader reader;
    ASSERT_EQ(platform::open_for_reading(name, reader, 1000000), 0);
    std::vector<std::string> lines;
    std::string line;
    while (reader.read_line(line) == platform::ReadStatus::OK) lines.push_back(line);
    // The empty line before the last is kept, and the last needs no line end.
    EXPECT_EQ(lines, (std::vector<std::string>{first, second, "", "last"}));
    EXPECT_EQ(reader.error(), 0);
}

TEST(TextFiles, ARecordThatCannotBeWrittenLeavesNoPartOfItInTheFile) {
    TemporaryDirectory dir;
    const auto name = dir.file("results.txt");
    TextFileWriter writer;
    ASSERT_EQ(writer.create_new(name), 0);
    ASSERT_EQ(writer.write_record("first"), 0);
    {
        test_support::FileSizeLimit full(10);  // bytes: "second" and CR LF only partly fit
        // first plus CR LF is 7 bytes, so second plus CR LF would need 15 and is refused whole; 2
        // plus CR LF makes exactly 10, and x then would need 13.
        EXPECT_EQ(writer.write_record("second"), EFBIG);
        EXPECT_EQ(read_file_bytes(name), "first\r\n");
        EXPECT_EQ(writer.write_record("2"), 0);  // what fits is written
        EXPECT_EQ(writer.write_record("x"), EFBIG);
    }
    // Once the limit is lifted, writing continues after the last complete record.
    EXPECT_EQ(writer.write_record("third"), 0);
    EXPECT_EQ(writer.close(), 0);
    EXPECT_EQ(read_file_bytes(name), "first\r\n2\r\nthird\r\n");
}

TEST(TextFiles, AReplacementIsWrittenThroughSymbolicLinks) {
    TemporaryDirectory dir;
    fs::create_directory(dir.file("real"));
    const auto target = dir.file("real/setup.PAR");
    write_file_bytes(target, "old");
    // Three kinds of link follow: relative to its own directory, a link to a link, and one to a
    // file that does not exist yet.
    fs::create_symlink("real/setup.PAR", dir.file("relative.PAR"));
    fs::create_symlink(dir.file("relative.PAR"), dir.file("chain.PAR"));
    fs::create_symlink(dir.file("real/new.PAR"), dir.file("dangling.PAR"));
    struct Case {
        const char* link;
        std::string target;
    };
    for (const Case& c : {Case{"relative.PAR", target}, Case{"chain.PAR", target},
                          Case{"dangling.PAR", dir.file("real/new.PAR")}}) {
        TextFileWriter writer;
        ASSERT_EQ(writer.create_replacement(dir.file(c.link)), 0) << c.link;
        writer.write_record(c.link);
        ASSERT_EQ(writer.commit(), 0) << c.link;
        // The link stays a link while the content reaches the file at the end of its chain, which
        // for the dangling link is created by the commit.
        EXPECT_TRUE(fs::is_symlink(dir.file(c.link))) << c.link;
        EXPECT_EQ(read_file_bytes(c.target), std::string(c.link) + "\r\n") << c.link;
    }
    EXPECT_EQ(files_in(dir.file("real")), 2);  // no temporary file left beside the targets
    // The temporary directory holds real plus the three links.
    EXPECT_EQ(files_in(dir.path()), 4);
}

// The name a new file was created under leads to it until the file, or a folder on its
// way, is removed or renamed, or another file takes the name; a relative name stays
// that of the folder it was created in.
TEST(TextFiles, AWrittenFileKnowsWhetherItsNameStillLeadsToIt) {
    struct Case {
        const char* label;
        std::function<void(const TemporaryDirectory&)> change;
        bool still_named;
    };
    const std::vector<Case> cases{
        {"left alone", [](const TemporaryDirectory&) {}, true},
        {"file removed", [](const TemporaryDirectory& d) { fs::remove(d.file("out/run.dat")); },
         false},
        {"folder removed", [](const TemporaryDirectory& d) { fs::remove_all(d.file("out")); },
         false},
        {"folder renamed",
         [](const TemporaryDirectory& d) { fs::rename(d.file("out"), d.file("moved")); }, false},
        {"another file in its place",
         [](const TemporaryDirectory& d) {
             write_file_bytes(d.file("other.dat"), "other");
             // The rename puts a different file under the same name, so the name no longer leads
             // to the open file.
             fs::rename(d.file("other.dat"), d.file("out/run.dat"));
         },
         false},
        {"current directory changed",
         [](const TemporaryDirectory& d) { ASSERT_TRUE(platform::change_directory(d.file("elsewhere"))); },
         true},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        // The guard restores the current directory after each case, since the cases change it.
        test_support::CurrentDirectoryGuard guard;
        fs::create_directory(dir.file("out"));
        fs::create_directory(dir.file("elsewhere"));
        // a relative name: the file run.dat in out/ below the current directory
        ASSERT_TRUE(platform::change_directory(dir.path().string()));
        TextFileWriter writer;
        ASSERT_EQ(writer.create_new("out/run.dat"), 0) << c.label;
        EXPECT_TRUE(writer.still_named()) << c.label;
        ASSERT_EQ(writer.write_record(c.label), 0) << c.label;
        c.change(dir);
        // Only the last case keeps its name valid after a change: the relative name still means
        // out/run.dat in the folder where it was created.
        EXPECT_EQ(writer.still_named(), c.still_named) << c.label;
        EXPECT_EQ(writer.close(), 0) << c.label;
        EXPECT_FALSE(writer.still_named()) << c.label << ": no file is open";
    }
}

// A device that fails at write-back, injected through the flush routine: the flush of a
// new file and the commit of a replacement report it, and the old file stays.
TEST(TextFiles, AFailedFlushIsReportedAndKeepsTheReplacedFile) {
    TemporaryDirectory dir;
    TextFileWriter writer;
    ASSERT_EQ(writer.create_new(dir.file("results.txt")), 0);
    ASSERT_EQ(writer.write_record("line"), 0);
    EXPECT_EQ(writer.flush(), 0);
    const auto setup = dir.file("setup.PAR");
    write_file_bytes(setup, "old");
    {
        // While failing is in scope every flush returns EIO; the two counted are the writer's
        // flush and the one made by commit.
        test_support::FailingFlush failing(EIO);
        EXPECT_EQ(writer.flush(), EIO);
        // A failed flush leaves the file open, so writing can go on.
        EXPECT_TRUE(writer.is_open());
        TextFileWriter replacement;
        ASSERT_EQ(replacement.create_replacement(setup), 0);
        ASSERT_EQ(replacement.write_record("new"), 0);
        EXPECT_EQ(replacement.commit(), EIO);
        EXPECT_EQ(failing.flushes(), 2);
    }
    // The failed commit leaves the old content under the name.
    EXPECT_EQ(read_file_bytes(setup), "old");
    EXPECT_EQ(files_in(dir.path()), 2);  // the replacement's new file is gone
    EXPECT_EQ(writer.flush(), 0);         // the system's flush is back
    EXPECT_EQ(writer.close(), 0);
    // After close there is nothing to flush, so this gives EBADF.
    EXPECT_EQ(writer.flush(), EBADF);
    EXPECT_EQ(read_file_bytes(dir.file("results.txt")), "line\r\n");
}

TEST(TextFiles, CurrentDirectoryCanBeChangedAndRestored) {
    TemporaryDirectory dir;
    test_support::CurrentDirectoryGuard guard;
    const auto before = platform::current_directory();
    EXPECT_FALSE(before.empty());
    ASSERT_TRUE(platform::change_directory(dir.path().string() + "   "));
    // The result is expected to equal the canonical path, with any links on the way to the
    // temporary directory resolved.
    EXPECT_EQ(fs::path(platform::current_directory()), fs::canonical(dir.path()));
    // A missing directory makes change_directory return false.
    EXPECT_FALSE(platform::change_directory(dir.file("missing")));
    EXPECT_TRUE(platform::change_directory(before));
    EXPECT_EQ(platform::current_directory(), before);
}

}  // namespace
