// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ByteSource.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

class FileSource final : public IByteSource {
 public:
  ReadResult Read(const std::string& path, std::string& bytes) const override {
    bytes.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return {false, errno};
    struct stat st {};
    if (::fstat(::fileno(file.get()), &st) == 0 && S_ISREG(st.st_mode)) {
      const auto size = static_cast<std::uintmax_t>(st.st_size);
      if (size > kMaxDataFileBytes) return TooLarge(bytes, size);
      bytes.reserve(size);
    }
    // Read in pieces up to the limit: the file may grow, or be no regular file.
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
      if (bytes.size() + got > kMaxDataFileBytes) return TooLarge(bytes, bytes.size() + got);
      bytes.append(buffer, got);
    }
    if (std::ferror(file.get())) return {false, errno != 0 ? errno : EIO};
    return {true, 0};
  }

 private:
  static ReadResult TooLarge(std::string& bytes, std::uintmax_t size) {
    std::string().swap(bytes);
    return {false, EFBIG, size};
  }
};

}  // namespace

const IByteSource& DataFiles() {
  static const FileSource files;
  return files;
}
