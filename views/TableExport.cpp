// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TableExport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/FileIo.h"
#include "platform/Platform.h"
#include "platform/RawTextCodec.h"
#include "platform/UiSeam.h"
#include "settings/ProfileSettings.h"
#include "views/ListTable.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The titles in Shift-JIS by the text windows' encoder; false with `reason` set.
bool EncodeTitles(const CListTable& table, std::vector<std::string>& titles, QString& reason) {
  RawTextCodec codec;
  for (const std::string& title : ColumnTitles(table)) {
    std::string bytes;
    QString bad;
    const QString text = QString::fromStdString(title);
    // The first title that cannot be encoded ends the loop, so `titles` may already hold the
    // earlier ones; ComposeTableCsv gives up on failure and never uses them.
    if (!codec.Encode(text, bytes, &bad)) {
      reason = NoShiftJisCodeText(U("列見出し「%1」").arg(text), bad);
      return false;
    }
    titles.push_back(std::move(bytes));
  }
  return true;
}

// The choices of the last export, in the settings file.
constexpr const char* kCsvSection = "Export";
constexpr const char* kCsvFolderKey = "CsvFolder";
constexpr const char* kCsvEncodingKey = "CsvEncoding";
constexpr const char* kShiftJisValue = "Shift-JIS";
constexpr const char* kUtf8Value = "UTF-8";

// Answers by really creating a file. QTemporaryFile puts unique characters in place of XXXXXX and
// deletes the file when `probe` is destroyed on return.
bool CanCreateFileIn(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(".kelvora-probe-XXXXXX"));
  return probe.open();
}

// The folder last written to while it is there; else the working folder when a file
// can be made in it (an installed copy runs in its read-only data folder), else the
// user's documents.
QString CsvStartFolder() {
  // decodeName undoes the encodeName in RememberChoices; the two must stay a pair, or folders with
  // non-ASCII names would not be found again.
  const QString remembered = QFile::decodeName(
      QByteArray::fromStdString(g_profileSettings.GetProfileString(kCsvSection, kCsvFolderKey)));
  // A remembered folder that has since been removed or renamed fails isDir, and the search goes on
  // to the next choice.
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  if (CanCreateFileIn(QDir::currentPath())) return QDir::currentPath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

CsvEncoding RememberedEncoding() {
  const std::string value = g_profileSettings.GetProfileString(kCsvSection, kCsvEncodingKey);
  // Only the exact text "Shift-JIS" selects that encoding; a missing or unknown value gives UTF-8.
  return value == kShiftJisValue ? CsvEncoding::kShiftJis : CsvEncoding::kUtf8WithBom;
}

// ExportTableCsv calls this only after a successful write, so a cancelled or failed export leaves
// the remembered folder and encoding alone.
void RememberChoices(const QString& path, CsvEncoding encoding) {
  g_profileSettings.WriteProfileStrings(
      {{kCsvSection, kCsvFolderKey,
        QFile::encodeName(QFileInfo(path).absolutePath()).toStdString()},
       {kCsvSection, kCsvEncodingKey,
        encoding == CsvEncoding::kShiftJis ? kShiftJisValue : kUtf8Value}});
}

}  // namespace

QString CsvFilterText(CsvEncoding encoding) {
  // These texts are also compared with the filter the dialog returns, so neither may become a
  // prefix of the other, with or without its "(*.csv)" part.
  return encoding == CsvEncoding::kUtf8WithBom ? U("CSV (UTF-8, BOM 付き) (*.csv)")
                                               : U("CSV (Shift-JIS) (*.csv)");
}

QString ProposedCsvName(const QString& title) {
  QString name = title.trimmed();
  for (QChar& c : name) {
    // Each forbidden or control character is replaced one for one, so "A/B: 1" gives "A_B_ 1.csv".
    // A blank title has been trimmed to nothing and becomes "一覧.csv".
    if (QString("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = '_';
  }
  return (name.isEmpty() ? U("一覧") : name) + ".csv";
}

std::optional<std::string> ComposeTableCsv(const CListTable& table, const std::vector<int>& rows,
                                           CsvEncoding encoding, QString& reason) {
  std::vector<std::string> titles;
  if (encoding == CsvEncoding::kUtf8WithBom) {
    titles = ColumnTitles(table);
  } else if (!EncodeTitles(table, titles, reason)) {
    return std::nullopt;
  }
  return TableCsv(table, rows, encoding, titles);
}

bool ExportTableCsv(QWidget& owner, const CListTable& table, const QString& title) {
  QFileDialog dialog(&owner, U("CSV に書き出し"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(
      {CsvFilterText(CsvEncoding::kUtf8WithBom), CsvFilterText(CsvEncoding::kShiftJis)});
  dialog.setDefaultSuffix("csv");
  dialog.setDirectory(CsvStartFolder());
  dialog.selectNameFilter(CsvFilterText(RememberedEncoding()));
  dialog.selectFile(ProposedCsvName(title));
  if (Ui().RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString path = dialog.selectedFiles().front();
  // With the details hidden, Qt 6.4 names the chosen filter without its pattern.
  const QString chosen = dialog.selectedNameFilter();
  // The returned name is tested as a prefix of the full filter text, so both "CSV (Shift-JIS)" and
  // "CSV (Shift-JIS) (*.csv)" match. An empty name is a prefix of every text, hence the separate
  // check, which lets it fall to UTF-8.
  const CsvEncoding encoding =
      !chosen.isEmpty() && CsvFilterText(CsvEncoding::kShiftJis).startsWith(chosen)
          ? CsvEncoding::kShiftJis
          : CsvEncoding::kUtf8WithBom;
  WaitCursor wait;
  QString reason;
  // An empty selection makes RowsToGive return every row in display order, so rows selected on
  // screen do not narrow the export.
  const std::optional<std::string> csv =
      ComposeTableCsv(table, RowsToGive({}, table.RowCount()), encoding, reason);
  // Nothing is written when composing failed. Either failure leaves its cause in `reason`, so one
  // message below serves both.
  if (csv && WriteTextFile(path, *csv, reason)) {
    RememberChoices(path, encoding);
    return true;
  }
  Ui().ShowMessage(&owner, FileFailureText(path, U("CSV に書き出せませんでした。"), reason));
  return false;
}
