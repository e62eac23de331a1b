// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

RegularFileRead Failed(std::string& bytes, RegularFileRead result) {
  std::string().swap(bytes);
  return result;
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::string& bytes,
                                std::uintmax_t maxBytes) {
  bytes.clear();
  RegularFileRead result;
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  // A socket, or a device without its driver, cannot be opened at all.
  if (file.fd < 0) return Failed(bytes, {errno == ENXIO ? kNotRegularFile : errno});
  if (::fstat(file.fd, &result.status) != 0) return Failed(bytes, {errno});
  if (S_ISDIR(result.status.st_mode)) return Failed(bytes, {EISDIR});
  if (!S_ISREG(result.status.st_mode)) return Failed(bytes, {kNotRegularFile});
  const auto size = static_cast<std::uintmax_t>(result.status.st_size);
  if (size > maxBytes) return Failed(bytes, {EFBIG, size});
  bytes.reserve(size);
  // Read to the end, within the limit: the file may have grown since fstat.
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(bytes, {errno});
    }
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      return Failed(bytes, {EFBIG, bytes.size() + static_cast<std::size_t>(got)});
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return result;
}
