// SPDX-License-Identifier: GPL-3.0-or-later
// "CSV に書き出し": the save dialog with its two encodings, and the atomic write of a
// list table's CSV, with every failure in a message that names the file or character.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "views/TableText.h"

class CListTable;
class QWidget;

// The texts of the dialog's two choices, in this order.
QString CsvFilterText(CsvEncoding encoding);

// `title` as a file name: characters that paths cannot hold become "_", ".csv" added.
QString ProposedCsvName(const QString& title);

// The CSV bytes of `rows` of `table`; nothing, with `reason` set, when a text of the
// program's own (a column title) has a character that Shift-JIS cannot hold.
std::optional<std::string> ComposeTableCsv(const CListTable& table, const std::vector<int>& rows,
                                           CsvEncoding encoding, QString& reason);

// Asks for the file and its encoding, proposing `title`, and writes every row of
// `table` there. The dialog starts with the folder and encoding of the last export
// (kept in the settings file), else in the working folder, or in the user's documents
// when no file can be made there. False when cancelled or failed (the failure shown).
bool ExportTableCsv(QWidget& owner, const CListTable& table, const QString& title);
