// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/CsvTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The largest record file is a few megabytes; anything far larger is not a record.
constexpr std::uintmax_t kMaxTableBytes = 64 * 1024 * 1024;

// A file size that cannot be had is no error yet; the open below then decides. The size is tested
// before the read so that a file known to be too large is not loaded.
std::string ReadWhole(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxTableBytes) throw std::runtime_error(path.string() + " is too large");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits the text into rows of fields; quotes are honoured across commas and line ends.
std::vector<std::vector<std::string>> SplitRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  // Tells a blank line, which gives no row, from a row of empty fields: a line of just "," or of
  // two quotes sets it and is kept.
  bool rowHasText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote must be tested before the closing one: "x,""y""" in quotes gives the
      // single field x,"y".
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
      rowHasText = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      rowHasText = true;
    } else if (c == '\n') {
      row.push_back(std::move(field));
      field.clear();
      if (rowHasText || !row.front().empty()) rows.push_back(std::move(row));
      row.clear();
      // A CR outside quotes is dropped, so CR LF ends a row like LF; inside quotes it stays part
      // of the field.
      rowHasText = false;
    } else if (c != '\r') {
      field += c;
      rowHasText = true;
    }
  }
  // The last row may lack its line end.
  if (rowHasText || !field.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

CsvTable::CsvTable(const std::filesystem::path& path) : CsvTable(path, ReadWhole(path)) {}

CsvTable::CsvTable(const std::filesystem::path& name, const std::string& text) : m_path(name) {
  // ReadWhole tested the file's size already; this holds texts handed in as bytes to the same
  // limit.
  if (text.size() > kMaxTableBytes) throw std::runtime_error(name.string() + " is too large");
  for (auto& row : SplitRows(text)) {
    // Notes go before the header is chosen and the fields are counted, so they may stand above the
    // header and hold commas. SplitRows gives each row at least one field, so front() exists.
    if (row.front().starts_with('#')) continue;
    if (m_header.empty()) {
      m_header = std::move(row);
    } else if (row.size() != m_header.size()) {
      throw std::runtime_error(name.string() + ": row " + std::to_string(m_rows.size() + 1) +
                               " has " + std::to_string(row.size()) + " fields");
    } else {
      m_rows.push_back(std::move(row));
    }
  }
}

int CsvTable::FindColumn(const std::string& name) const {
  for (std::size_t i = 0; i < m_header.size(); ++i) {
    if (m_header[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int CsvTable::Column(const std::string& name) const {
  const int column = FindColumn(name);
  if (column < 0) throw std::runtime_error(m_path.string() + ": no column " + name);
  return column;
}

bool CsvTable::HasColumn(const std::string& name) const { return FindColumn(name) >= 0; }

// The row counts from 0 without header and notes, while messages count from 1. A row out of range
// throws std::out_of_range, not the std::runtime_error of a missing column.
const std::string& CsvTable::Field(int row, const std::string& column) const {
  return m_rows.at(row).at(Column(column));
}

int CsvTable::IntField(int row, const std::string& column) const {
  return ParseInt(row, column, Field(row, column));
}

int CsvTable::WholeField(int row, const std::string& column) const {
  const std::string& text = Field(row, column);
  // "51052.0" is read as 51052, but "51052.5" stays whole and is refused by ParseInt; ".0" alone
  // has no digit before the point and is refused too.
  const bool zeroFraction = text.size() > 2 && text.ends_with(".0");
  return ParseInt(row, column, zeroFraction ? text.substr(0, text.size() - 2) : text);
}

int CsvTable::ParseInt(int row, const std::string& column, const std::string& text) const {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // std::stoi stops at the first character that is no digit, so "12a" uses 2 of 3 and fails here.
  // Empty text needs its own test, as 0 used would equal its size.
  if (text.empty() || used != text.size()) {
    throw std::runtime_error(m_path.string() + ": row " + std::to_string(row + 1) + " " + column +
                             " is not a number: '" + text + "'");
  }
  return value;
}
