// POSIX implementation of whole-file reads and atomic replacement.
#include "core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "core/FileError.h"

namespace kx {

namespace {

[[noreturn]] void ThrowErrno(int err, const std::filesystem::path& path) {
  throw FileError(ErrorNumberFromErrno(err), path.string());
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    ThrowErrno(err, path);
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw FileError(kErrPathFileAccess, path.string());
  }
  std::string data;
  if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ThrowErrno(err, path);
    }
    if (got == 0) break;
    if (data.size() + static_cast<std::size_t>(got) > kMaxReadableFileBytes) {
      ::close(fd);
      throw FileError(kErrDeviceIo, path.string() + ": file too large");
    }
    data.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return data;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
  std::filesystem::path tmp = dir / ("." + path.filename().string() + suffix);

  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno(errno, path);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    ThrowErrno(err, path);
  };
  const char* p = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t put = ::write(fd, p, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    p += put;
    left -= static_cast<std::size_t>(put);
  }
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    ThrowErrno(err, path);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    ThrowErrno(err, path);
  }
}

bool WriteFileIfChanged(const std::filesystem::path& path, std::string_view contents) {
  try {
    if (ReadWholeFile(path) == contents) return false;
  } catch (const FileError&) {
    // Missing or unreadable: write it.
  }
  WriteFileAtomically(path, contents);
  return true;
}

}  // namespace kx
