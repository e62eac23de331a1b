#include "OutputFile.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace {

// The readers take a line and its "\n" in at most 254 bytes.
constexpr std::size_t kMaxLineBytes = 253;

class Converter {
 public:
  Converter() : m_cd(iconv_open("CP932", "UTF-8")) {
    if (m_cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv lacks CP932");
  }
  ~Converter() { iconv_close(m_cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(const std::string& utf8) {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(m_cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      const std::size_t at = utf8.size() - inLeft;
      throw std::runtime_error("no CP932 code for the text at '" + utf8.substr(at, 12) +
                               "' (errno " + std::to_string(errno) + ")");
    }
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t m_cd;
};

// Writes beside the target and renames, so a failed run never leaves half a file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

}  // namespace

std::string Utf8ToCp932(const std::string& utf8) {
  static Converter converter;
  return converter.Convert(utf8);
}

void WriteCp932File(const std::filesystem::path& path, const std::string& utf8Text) {
  const std::string bytes = Utf8ToCp932(utf8Text);
  std::string stored;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    if (i - lineStart > kMaxLineBytes) {
      throw std::runtime_error(path.string() + ": a line of " + std::to_string(i - lineStart) +
                               " bytes is too long");
    }
    stored.append(bytes, lineStart, i - lineStart).append("\r\n");
    lineStart = i + 1;
  }
  if (lineStart != bytes.size()) throw std::runtime_error(path.string() + ": no final line end");
  WriteBytes(path, stored);
}

void WriteUtf8File(const std::filesystem::path& path, const std::string& utf8Text) {
  WriteBytes(path, utf8Text);
}
