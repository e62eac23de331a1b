// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are no regular file, put where a reader expects one: a named pipe with no
// writer (a plain open blocks on it for good), a folder, a device that never ends and
// a listening socket.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

enum class SpecialKind { kFifo, kFolder, kDevice, kSocket };

inline const char* Name(SpecialKind kind) {
  switch (kind) {
    case SpecialKind::kFifo:
      return "named pipe";
    case SpecialKind::kFolder:
      return "folder";
    case SpecialKind::kDevice:
      return "/dev/zero";
    case SpecialKind::kSocket:
      break;
  }
  return "socket";
}

constexpr SpecialKind kSpecialKinds[] = {SpecialKind::kFifo, SpecialKind::kFolder,
                                         SpecialKind::kDevice, SpecialKind::kSocket};

// The file of `kind` at `path` (its folder made), gone with the object.
class SpecialFile {
 public:
  SpecialFile(SpecialKind kind, const std::string& path) : m_path(path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    switch (kind) {
      case SpecialKind::kFifo:
        m_made = ::mkfifo(path.c_str(), 0600) == 0;
        break;
      case SpecialKind::kFolder:
        m_made = std::filesystem::create_directory(path);
        break;
      case SpecialKind::kDevice:
        m_made = ::symlink("/dev/zero", path.c_str()) == 0;
        break;
      case SpecialKind::kSocket:
        m_made = Listen();
        break;
    }
  }
  ~SpecialFile() {
    if (m_socket >= 0) ::close(m_socket);
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }
  SpecialFile(const SpecialFile&) = delete;
  SpecialFile& operator=(const SpecialFile&) = delete;

  bool Made() const { return m_made; }

 private:
  bool Listen() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (m_path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return m_socket >= 0 &&
           ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::listen(m_socket, 1) == 0;
  }

  std::string m_path;
  bool m_made = false;
  int m_socket = -1;
};
