// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/TextBuffer.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

#include "platform/RawTextCodec.h"
#include "textdoc/LineMatch.h"

namespace {

std::vector<QString> DecodedLines(const RawText& raw) {
  RawTextCodec codec;
  std::vector<QString> lines;
  lines.reserve(raw.LineCount());
  for (std::size_t i = 0; i < raw.LineCount(); ++i) lines.push_back(codec.Decode(raw.Line(i)));
  return lines;
}

// The lines of the text; a line separator (Shift+Enter) ends a line as well.
std::vector<QString> CurrentLines(const QTextDocument& document) {
  std::vector<QString> lines;
  lines.reserve(static_cast<std::size_t>(document.blockCount()));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (const QString& line : block.text().split(QChar::LineSeparator)) lines.push_back(line);
  }
  return lines;
}

}  // namespace

CTextBuffer::CTextBuffer(QObject* owner) : QObject(owner), m_document(new QTextDocument(this)) {
  setObjectName("TextBuffer");
  m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
}

bool CTextBuffer::IsModified() const { return m_document->isModified(); }

void CTextBuffer::Load(std::string bytes) {
  m_raw = RawText(std::move(bytes));
  QString text;
  const std::vector<QString> lines = DecodedLines(m_raw);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QChar('\n');
    text += lines[i];
  }
  m_document->setPlainText(text);
  m_document->setModified(false);
}

std::optional<std::string> CTextBuffer::Compose(QString& reason) const {
  if (!m_document->isModified()) return m_raw.Bytes();
  const std::vector<QString> before = DecodedLines(m_raw);
  const std::vector<QString> after = CurrentLines(*m_document);
  const std::vector<std::ptrdiff_t> kept =
      MatchLines(before.size(), after.size(),
                 [&](std::size_t b, std::size_t a) { return before[b] == after[a]; });

  RawTextCodec codec;
  std::vector<EditedLine> lines(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    lines[i].keptFrom = kept[i];
    QString bad;
    if (kept[i] < 0 && !codec.Encode(after[i], lines[i].bytes, &bad)) {
      reason = NoShiftJisCodeText(QString::fromUtf8("%1 行目").arg(i + 1), bad);
      return std::nullopt;
    }
  }
  return m_raw.Compose(lines);
}

void CTextBuffer::MarkSaved(std::string bytes) {
  m_raw = RawText(std::move(bytes));
  m_document->setModified(false);
}
