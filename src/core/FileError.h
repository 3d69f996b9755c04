// File errors of the engine: each carries the error number the user sees in
// "ERROR <n> occurred at <routine>" messages. The numbers follow the classic
// BASIC file run-time numbering that the message texts were written for.
#pragma once

#include <stdexcept>
#include <string>

namespace kx {

enum FileErrorNumber : int {
  kErrOverflow = 6,
  kErrBadFileMode = 54,
  kErrFileNotFound = 53,
  kErrDeviceIo = 57,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrPermission = 70,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
};

class FileError : public std::runtime_error {
 public:
  FileError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }
  bool IsMissingFile() const { return number_ == kErrFileNotFound || number_ == kErrPathNotFound; }

 private:
  int number_;
};

// Maps an errno value of a failed open/read/write to the error number shown to users.
int ErrorNumberFromErrno(int err);

}  // namespace kx
