// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a text document: the file's bytes as read (shell/RawText.h) and the
// editable text shown by every window on the document. It belongs to the document,
// so that a further window shows the same text and outlives the first window.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "textdoc/RawText.h"

class QTextDocument;

class CTextBuffer : public QObject {
  Q_OBJECT

 public:
  explicit CTextBuffer(QObject* owner);

  QTextDocument* Document() const { return m_document; }
  bool IsModified() const;

  // Shows `bytes` decoded, not modified, with no undo history.
  void Load(std::string bytes);
  // The bytes that a save writes: the bytes as read while nothing was edited;
  // otherwise the edited text, each line left alone keeping its bytes and line end.
  // Nothing, with `reason` set, when a character has no CP932 code.
  std::optional<std::string> Compose(QString& reason) const;
  // After a successful save: `bytes` are what the file now holds.
  void MarkSaved(std::string bytes);

 private:
  QTextDocument* m_document;
  RawText m_raw;
};
