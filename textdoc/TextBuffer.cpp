// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/TextBuffer.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

#include "platform/RawTextCodec.h"
#include "text/ShiftJis.h"
#include "textdoc/LineMatch.h"

namespace {

// Holds a file's text twice, as the bytes read and as an editable document, so that a save can
// reuse the bytes of untouched parts. Load() decodes the bytes into the document. Compose()
// decodes them again, matches those lines against the current ones and encodes just the new or
// changed lines. Within a changed line, the same matching is done by character. After the write,
// MarkSaved() has to replace the stored bytes, as the next Compose() compares against them.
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
    // A save turns each separator into a real line end, so splitting here keeps these lines
    // comparable with the stored bytes afterwards. An empty block still gives one empty line.
    for (const QString& line : block.text().split(QChar::LineSeparator)) lines.push_back(line);
  }
  return lines;
}

// The byte length of each character of `text`, the decoded `bytes`; nothing when the two
// do not walk in step.
std::optional<std::vector<std::size_t>> CharacterBytes(std::string_view bytes,
                                                       const QString& text) {
  std::vector<std::size_t> lengths;
  lengths.reserve(static_cast<std::size_t>(text.size()));
  std::size_t pos = 0;
  for (const QChar c : text) {
    if (pos >= bytes.size()) return std::nullopt;
    // A character standing for a raw byte takes one byte, even if that byte looks like a lead
    // byte. For the bytes 41 82 A0, decoded as two characters, the lengths are 1 and 2.
    lengths.push_back(RawTextCodec::IsRawByte(c) ? 1 : sjis::CharLength(bytes, pos));
    pos += lengths.back();
  }
  if (pos != bytes.size()) return std::nullopt;
  return lengths;
}

// Appends the bytes of `text`, an edit of the line `oldBytes` that decoded as `oldText`:
// the characters the user left alone keep their bytes (a duplicate code of the NEC or
// IBM rows stays the code it was), the others take their standard code.
bool EncodeEditedLine(RawTextCodec& codec, std::string_view oldBytes, const QString& oldText,
                      const QString& text, std::string& out, QString* bad) {
  std::string plain;
  const auto lengths = CharacterBytes(oldBytes, oldText);
  // Without lengths the old bytes cannot be assigned to characters, so the whole line is encoded
  // anew.
  if (!lengths || (codec.Encode(oldText, plain) && plain == oldBytes)) {
    return codec.Encode(text, out, bad);  // every old character encodes back as it was
  }
  std::vector<std::size_t> offsets(lengths->size() + 1, 0);
  // Running sums: lengths 1, 2, 1 give offsets 0, 1, 3, 4, so the third character starts at byte
  // 3.
  for (std::size_t i = 0; i < lengths->size(); ++i) offsets[i + 1] = offsets[i] + (*lengths)[i];
  // Compares UTF-16 units. If MatchLines reaches its limits, only the common start and end keep
  // their bytes and the middle is encoded anew.
  const std::vector<std::ptrdiff_t> kept =
      MatchLines(static_cast<std::size_t>(oldText.size()), static_cast<std::size_t>(text.size()),
                 [&](std::size_t b, std::size_t a) {
                   return oldText[static_cast<qsizetype>(b)] == text[static_cast<qsizetype>(a)];
                 });
  bool ok = true;
  for (std::size_t i = 0; i < kept.size();) {
    if (kept[i] >= 0) {
      const auto from = static_cast<std::size_t>(kept[i++]);
      out += oldBytes.substr(offsets[from], (*lengths)[from]);
      continue;
    }
    std::size_t end = i;
    while (end < kept.size() && kept[end] < 0) ++end;
    QString runBad;
    const QString run = text.mid(static_cast<qsizetype>(i), static_cast<qsizetype>(end - i));
    // Encode is called before ok is tested, so later runs are still encoded, but bad keeps the
    // first failure. The loop counts on Encode appending to out, which already holds the kept
    // bytes.
    if (!codec.Encode(run, out, &runBad) && ok) {
      if (bad) *bad = runBad;
      ok = false;
    }
    i = end;
  }
  return ok;
}

}  // namespace

CTextBuffer::CTextBuffer(QObject* owner) : QObject(owner), m_document(new QTextDocument(this)) {
  setObjectName("TextBuffer");
  // QPlainTextEdit requires this layout class of any document it is given.
  m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
}

bool CTextBuffer::IsModified() const { return m_document->isModified(); }

// Lines are joined with a plain newline whatever their original ends were; those survive only in
// m_raw.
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
  // Unedited text skips decoding and encoding altogether, so the file's bytes come back exactly.
  if (!m_document->isModified()) return m_raw.Bytes();
  const std::vector<QString> before = DecodedLines(m_raw);
  const std::vector<QString> after = CurrentLines(*m_document);
  const std::vector<std::ptrdiff_t> kept =
      MatchLines(before.size(), after.size(),
                 [&](std::size_t b, std::size_t a) { return before[b] == after[a]; });

  const std::vector<std::ptrdiff_t> replaced = ReplacedLines(kept, before.size());

  RawTextCodec codec;
  std::vector<EditedLine> lines(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    lines[i].keptFrom = kept[i];
    lines[i].editedFrom = replaced[i];
    // Kept lines need no bytes here, since RawText::Compose copies them from the original.
    if (kept[i] >= 0) continue;
    QString bad;
    const bool encoded =
        replaced[i] < 0 ? codec.Encode(after[i], lines[i].bytes, &bad)
                        : EncodeEditedLine(codec, m_raw.Line(static_cast<std::size_t>(replaced[i])),
                                           before[static_cast<std::size_t>(replaced[i])], after[i],
                                           lines[i].bytes, &bad);
    if (!encoded) {
      // The number counts lines as they would be saved, from 1, so a Shift+Enter break counts too.
      // Stopping here leaves the buffer unchanged.
      reason = NoShiftJisCodeText(QString::fromUtf8("%1 行目").arg(i + 1), bad);
      return std::nullopt;
    }
  }
  return m_raw.Compose(lines);
}

// The document's text is left alone, so the undo history survives a save.
void CTextBuffer::MarkSaved(std::string bytes) {
  m_raw = RawText(std::move(bytes));
  m_document->setModified(false);
}
