// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/UpdateAddress.h"

// Fills a file name into an address template; each search resumes after the inserted name, so a
// name containing the placeholder cannot loop forever.
std::string RecordAddress(const std::string& urlTemplate, const std::string& file) {
  static const std::string kPlaceholder = "{file}";
  std::string address = urlTemplate;
  std::size_t at = address.find(kPlaceholder);
  if (at == std::string::npos) return {};
  for (; at != std::string::npos; at = address.find(kPlaceholder, at + file.size())) {
    address.replace(at, kPlaceholder.size(), file);
  }
  return address;
}
