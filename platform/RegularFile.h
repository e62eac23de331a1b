// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file that must be a regular one. A named pipe, a device or a socket
// put in a file's place would block a plain open or read for good (or never end): the
// file is opened without blocking and refused unless the open descriptor is a regular
// file.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>

// The error of a file that is neither a regular file nor a folder (a pipe, a device, a
// socket); a folder gives EISDIR, as a read of it does.
constexpr int kNotRegularFile = EINVAL;

struct RegularFileRead {
  int error = 0;            // 0, errno of the failed open or read, kNotRegularFile or EFBIG
  std::uintmax_t size = 0;  // the size seen of a file refused as too large
  struct stat status {};    // of the open descriptor, once opened
};

// Replaces `bytes` by the whole file at `path` when it is a regular file of at most
// `maxBytes` bytes; on a failure `bytes` is left empty.
RegularFileRead ReadRegularFile(const std::string& path, std::string& bytes,
                                std::uintmax_t maxBytes);
