// Mapping of operating-system error codes to the numbers of the user-visible messages.
#include "core/FileError.h"

#include <cerrno>

namespace kx {

int ErrorNumberFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kErrPathFileAccess;
    case ENOSPC:
    case EDQUOT:
      return kErrDiskFull;
    default:
      return kErrDeviceIo;
  }
}

}  // namespace kx
