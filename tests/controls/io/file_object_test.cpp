/*
 * Exercises FILEOBJECT against real files in the test home folder. It writes with and without CR
 * LF line ends, then reads back by line, by count and into a buffer while moving the file
 * position. It also counts lines and checks that failures show only through ERROR, ERRORCODE and
 * ERRSTRING, while the calls themselves return neutral values.
 */
#include "controls/io/file_object.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk {
namespace {

std::string path_of(const char* name) { return (test::home_dir() / name).string(); }

TEST(FileObject, WritesReadsAndPositions) {
  FILEOBJECT f(path_of("notes.txt"));
  EXPECT_FALSE(f.EXISTS());
  ASSERT_GE(f.CREATE(), 0);
  EXPECT_FALSE(f.ERROR());
  // Five letters plus CR LF give 7.
  EXPECT_EQ(f.PUTS("first"), 7);
  EXPECT_EQ(f.WRITELINE("second line", 6), 8);  // "second" and CR LF
  EXPECT_EQ(f.WRITE("tail"), 4);
  EXPECT_EQ(f.WRITE("xyz", 1), 1);
  EXPECT_EQ(f.CLOSE(), 0u);
  EXPECT_EQ(test::read_file(f.FULLPATH()), "first\r\nsecond\r\ntailx");

  ASSERT_GE(f.OPEN(FILEOBJECT::kReadWrite), 0);
  // The file holds 7 + 8 + 5 = 20 bytes, so the bottom lies at 20.
  EXPECT_EQ(f.GOBOTTOM(), 20);
  EXPECT_EQ(f.GOTOP(), 0);
  EXPECT_EQ(f.POSITION(), 0);
  EXPECT_EQ(f.GETS(), "first");
  // GETS steps past the CR LF, so the next read starts at "second".
  EXPECT_EQ(f.POSITION(), 7);
  std::string buffer(3, '.');
  EXPECT_EQ(f.READ(buffer), 3);
  EXPECT_EQ(buffer, "sec");
  std::string empty;
  EXPECT_EQ(f.READ(empty), 0);  // no count: the empty buffer's length
  EXPECT_EQ(f.READSTR(3), "ond");
  EXPECT_EQ(f.GETS(), "");      // the rest of the line: only its end
  EXPECT_EQ(f.GETS(2), "ta");   // the line cut at the given length
  // Mode 2 counts from the end: 20 - 1 = 19, the final "x".
  EXPECT_EQ(f.SEEK(-1, 2), 19);
  EXPECT_EQ(f.GETS(), "x");
  // The last line has no line end, so reading it reaches the end of the file.
  EXPECT_TRUE(f.EOF_());
  EXPECT_EQ(f.GETS(), "");
  EXPECT_EQ(f.ERRORCODE(), FILEOBJECT::kReadPastEnd);
  EXPECT_EQ(f.ERRSTRING(), "EOF was already reached when a read was tried");
  EXPECT_EQ(&f.FILESPEC(), &f);
}

TEST(FileObject, LineCountReadsToTheEnd) {
  FILEOBJECT never(path_of("never.txt"));
  EXPECT_EQ(never.LINECOUNT(), 0);

  FILEOBJECT f(path_of("lines.txt"));
  f.CREATE();
  // Six bytes: one CR LF, one lone LF and an unended last line, and each counts as a line.
  f.WRITE("a\r\nb\nc");
  EXPECT_EQ(f.LINECOUNT(), 3);
  EXPECT_TRUE(f.EOF_());
  // Counting leaves the position at the end of the 6 bytes.
  EXPECT_EQ(f.POSITION(), 6);
}

TEST(FileObject, FailuresShowOnlyInTheErrorState) {
  FILEOBJECT missing(path_of("missing.txt"));
  EXPECT_LT(missing.OPEN(), 0);
  EXPECT_TRUE(missing.ERROR());
  // A failed open keeps the system errno as the error code, with the standard text for it.
  EXPECT_EQ(missing.ERRORCODE(), static_cast<std::uint32_t>(ENOENT));
  EXPECT_EQ(missing.ERRSTRING(), std::strerror(ENOENT));

  FILEOBJECT f(path_of("closed.txt"));
  const int handle = f.CREATE();
  f.CLOSE();
  EXPECT_EQ(f.FILEHANDLE(), handle);  // the closed handle's number stays
  EXPECT_EQ(f.WRITE("late"), 0);      // a closed file refuses work
  EXPECT_EQ(f.ERRORCODE(), static_cast<std::uint32_t>(EBADF));
  EXPECT_EQ(test::read_file(f.FULLPATH()), "");

  // A second open closes the first; the object still works.
  ASSERT_GE(f.OPEN(FILEOBJECT::kWrite), 0);
  ASSERT_GE(f.OPEN(FILEOBJECT::kWrite), 0);
  EXPECT_EQ(f.WRITE("ok"), 2);
}

TEST(FileObject, DiskFullHasItsOwnText) {
  // Every write to /dev/full fails with ENOSPC, which the object reports as kDiskFull with its own
  // text rather than the system's.
  FILEOBJECT full("/dev/full");
  ASSERT_GE(full.OPEN(FILEOBJECT::kWrite), 0);
  EXPECT_EQ(full.WRITE("x"), 0);
  EXPECT_EQ(full.ERRORCODE(), FILEOBJECT::kDiskFull);
  EXPECT_EQ(full.ERRSTRING(), "Disk Full");
}

}  // namespace
}  // namespace zelk
