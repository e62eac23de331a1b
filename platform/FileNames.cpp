// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Cleans file names as plain bytes: a relative name is joined to a folder, or to the working
// directory, then split at slashes and rebuilt part by part. The working directory's buffer
// doubles while getcwd reports ERANGE; another error, or a buffer already past 1 MiB, gives "/".
std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

std::string AbsoluteFileName(std::string_view name, std::string_view folder) {
  std::string joined;
  if (!name.starts_with('/')) joined = folder.empty() ? WorkingDirectory() : std::string(folder);
  (joined += '/') += name;
  // The parts are views into `joined`, which must stay unchanged until `clean` is built.
  std::vector<std::string_view> parts;
  std::string_view rest = joined;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." with nothing left to take back is dropped: "/a/../../b" gives "/b".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string clean;
  for (const std::string_view part : parts) (clean += '/') += part;
  return clean.empty() ? "/" : clean;
}

std::string_view FileNamePart(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}
