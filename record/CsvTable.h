// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader for the record's and the converter's tables: comma-separated, fields in double
// quotes may hold commas and doubled quotes; LF or CR LF line ends; lines starting with '#' are
// notes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CsvTable {
 public:
  // Reads the file; its first row names the columns. Throws std::runtime_error when the
  // file cannot be read, is larger than any record (64 MiB), or a row has another number
  // of fields than the header.
  explicit CsvTable(const std::filesystem::path& path);
  // The same for a file's bytes already read (a download); `name` stands for the file in
  // messages.
  CsvTable(const std::filesystem::path& name, const std::string& text);

  int RowCount() const { return static_cast<int>(m_rows.size()); }
  // The field of `column` in data row `row`; throws when no column has that name.
  const std::string& Field(int row, const std::string& column) const;
  int IntField(int row, const std::string& column) const;
  // As IntField, also taking a whole number written with a zero fraction ("51052.0").
  int WholeField(int row, const std::string& column) const;
  bool HasColumn(const std::string& column) const;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  int ParseInt(int row, const std::string& column, const std::string& text) const;
  int FindColumn(const std::string& name) const;  // -1 when absent
  int Column(const std::string& name) const;      // throws when absent

  std::filesystem::path m_path;
  std::vector<std::string> m_header;
  std::vector<std::vector<std::string>> m_rows;
};
