// Batches of whole files read through the ring and the plain way: the same
// texts, the same files refused, the same stats, whichever way is taken.
#include "platform/file_batch.h"

#include "support/files.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::TempFolder;

// The plain way forced for as long as it lives, or the way this machine allows.
class ReadingWay {
public:
    explicit ReadingWay(bool plain) {
        if (plain) setenv(PlainFileReadsVariable, "1", 1);
    }
    ~ReadingWay() { unsetenv(PlainFileReadsVariable); }
};

TEST(FileBatchReader, TheVariableForcesThePlainWay) {
    const ReadingWay plain(true);
    EXPECT_FALSE(FileBatchReader().usesRing());
    EXPECT_FALSE(fileBatchesUseRing());
}

// A kernel that refuses a ring (here: no descriptor left for it) leaves the
// plain way, and the descriptors the process holds, as they were.
TEST(FileBatchReader, ARefusedRingLeavesThePlainWay) {
    // The lowest descriptor not in use becomes the limit: no new one can be had.
    std::vector<int> held;
    int free = 0;
    for (; fcntl(free, F_GETFD) != -1; ++free)
        held.push_back(free);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit none{static_cast<rlim_t>(free), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    std::optional<FileBatchReader> reader;
    reader.emplace();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_FALSE(reader->usesRing());
    for (int fd : held)
        EXPECT_NE(fcntl(fd, F_GETFD), -1) << fd;

    TempFolder folder;
    testing::writeFile(folder / "one.dat", "*A\r\n");
    const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const BatchFile files[] = {{"one.dat", true}};
    reader->read(dir, files, false);
    EXPECT_EQ(reader->text(0), std::optional<std::string_view>("*A\r\n"));
    ::close(dir);
}

TEST(FileBatchReader, ReadsEachFileWholeOrRefusesItAsOneOpenAndReadWould) {
    TempFolder folder;
    const std::string big(200 * 1024, 'b');
    struct Case {
        const char* name;
        bool listedRegular;
        std::optional<std::string> text;
    };
    // Sizes around the ring's 64 KB a file, which it leaves to the plain way.
    const std::vector<Case> cases{
        {"small.dat", true, std::string("*A  title\r\nline\r\n")},
        {"empty.dat", true, std::string()},
        {"under.dat", true, std::string(64 * 1024 - 1, 'u')},
        {"exact.dat", true, std::string(64 * 1024, 'x')},
        {"over.dat", true, std::string(64 * 1024 + 1, 'y')},
        {"big.dat", true, big},
        {"missing.dat", true, std::nullopt},
        {"folder.dat", false, std::nullopt},
        {"pipe.dat", false, std::nullopt},
        // A link is followed when listed as one; a link that took the place of a
        // file listed as regular is not.
        {"link.dat", false, std::string("*A  title\r\nline\r\n")},
        {"swapped.dat", true, std::nullopt},
        {"dangling.dat", false, std::nullopt},
    };
    for (const Case& c : cases)
        if (c.text && c.listedRegular) testing::writeFile(folder / c.name, *c.text);
    std::filesystem::create_directory(folder / "folder.dat");
    ASSERT_EQ(mkfifo((folder / "pipe.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("small.dat", folder / "link.dat");
    std::filesystem::create_symlink("small.dat", folder / "swapped.dat");
    std::filesystem::create_symlink("gone.dat", folder / "dangling.dat");

    const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    std::vector<BatchFile> files;
    for (const Case& c : cases)
        files.push_back({c.name, c.listedRegular});
    for (bool plain : {false, true}) {
        const ReadingWay way(plain);
        FileBatchReader reader;
        EXPECT_TRUE(!plain || !reader.usesRing());
        for (bool stats : {false, true}) {
            // Twice, so that the slots of one batch are reused by the next.
            for (int batch = 0; batch < 2; ++batch) {
                reader.read(dir, files, stats);
                for (size_t k = 0; k < cases.size(); ++k) {
                    const std::optional<std::string_view> text = reader.text(k);
                    const std::string label = std::string(cases[k].name) + (plain ? " plain" : " ring");
                    ASSERT_EQ(text.has_value(), cases[k].text.has_value()) << label;
                    if (!text) continue;
                    EXPECT_EQ(*text, *cases[k].text) << label;
                    if (!stats) continue;
                    struct stat st {};
                    ASSERT_EQ(::stat((folder / cases[k].name).c_str(), &st), 0) << label;
                    EXPECT_EQ(reader.stat(k).st_ino, st.st_ino) << label;
                    EXPECT_EQ(reader.stat(k).st_dev, st.st_dev) << label;
                    EXPECT_EQ(reader.stat(k).st_size, st.st_size) << label;
                    EXPECT_EQ(reader.stat(k).st_mtim.tv_nsec, st.st_mtim.tv_nsec) << label;
                    EXPECT_EQ(reader.stat(k).st_ctim.tv_sec, st.st_ctim.tv_sec) << label;
                }
            }
        }
    }
    ::close(dir);
}

// A read that does not wait may stop where the page cache stops holding the
// file: a file of which one page alone, or none, is in memory is still read whole.
TEST(FileBatchReader, AFileOnlyPartlyInMemoryIsReadWhole) {
    TempFolder folder;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    std::string text;
    for (size_t i = 0; text.size() < 3 * page + 100; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    testing::writeFile(folder / "paged.dat", text);
    const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    const BatchFile files[] = {{"paged.dat", true}};
    FileBatchReader reader;
    for (const std::optional<size_t> kept : {std::optional<size_t>(), std::optional<size_t>(0),
                                             std::optional<size_t>(1), std::optional<size_t>(3)}) {
        // Written back, so that its pages can be let go of; then the kept page
        // read again alone, without the pages after it.
        const int fd = ::open((folder / "paged.dat").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(fdatasync(fd), 0);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
        char byte;
        if (kept) ASSERT_EQ(pread(fd, &byte, 1, static_cast<off_t>(*kept * page)), 1);
        ::close(fd);
        reader.read(dir, files, false);
        EXPECT_EQ(reader.text(0), std::optional<std::string_view>(text))
            << "page kept: " << (kept ? std::to_string(*kept) : "none");
    }
    ::close(dir);
}

} // namespace
} // namespace velmora
