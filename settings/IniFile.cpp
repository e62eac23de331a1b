// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

// Header-only use, bytes in and out: no wide-character conversion (and no ICU).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

struct CIniText::Impl {
  // Bytes, not UTF-8; duplicate keys kept (the first one is read), no multi-line values.
  CSimpleIniA ini{false, true, false};  // names compared without ASCII case
  Impl() {
    ini.SetSpaces(false);
    ini.SetQuotes(false);
  }
};

CIniText::CIniText() : m_impl(std::make_unique<Impl>()) {}
CIniText::~CIniText() = default;

bool CIniText::Parse(std::string_view data) {
  m_impl->ini.Reset();
  return m_impl->ini.LoadData(data.data(), data.size()) >= 0;
}

std::optional<std::string> CIniText::Get(const std::string& section, const std::string& key) const {
  const char* value = m_impl->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (!value) return std::nullopt;
  return std::string(value);
}

void CIniText::Set(const std::string& section, const std::string& key, const std::string& value) {
  // An existing key keeps its spelling, as with the profile functions.
  std::string name = key;
  if (const auto* keys = m_impl->ini.GetSection(section.c_str())) {
    const auto found = keys->find(CSimpleIniA::Entry(key.c_str()));
    if (found != keys->end()) name = found->first.pItem;
  }
  m_impl->ini.SetValue(section.c_str(), name.c_str(), value.c_str(), nullptr, true);
}

std::string CIniText::Serialize() const {
  std::string out;
  m_impl->ini.Save(out, false);
  // One blank line between sections, as the profile functions leave them, not two.
  std::size_t pos = 0;
  while ((pos = out.find("\n\n\n", pos)) != std::string::npos) out.erase(pos, 1);
  return out;
}

int ProfileTextToInt(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  long long value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * 10 + (text[pos] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  value = negative ? -value : value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool LoadIniFile(const std::string& path, CIniText& ini) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    const bool missing = errno == ENOENT;
    ini.Parse({});
    return missing;
  }
  std::string data;
  char buffer[8192];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, count);
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError) {
    ini.Parse({});
    return false;
  }
  return ini.Parse(data);
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The mode of the file being replaced, or the usual one for a new file.
mode_t TargetMode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes) && ::fchmod(fd, TargetMode(path)) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}
