// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ByteSource.h"

#include "platform/RegularFile.h"

namespace {

// Reads data files from disk in one piece, up to kMaxDataFileBytes, and reports error 0 as
// success. It holds no state, so DataFiles shares one instance.
class FileSource final : public IByteSource {
 public:
  ReadResult Read(const std::string& path, std::string& bytes) const override {
    const RegularFileRead read = ReadRegularFile(path, bytes, kMaxDataFileBytes);
    return {read.error == 0, read.error, read.size};
  }
};

}  // namespace

const IByteSource& DataFiles() {
  static const FileSource files;
  return files;
}
