// SPDX-License-Identifier: GPL-3.0-or-later
// The started program (shell_fixture.h) with helpers for text files and text windows.
#pragma once

#include <QFile>
#include <QTextCursor>
#include <string>
#include <vector>

#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/FileCommands.h"
#include "shell/KelvoraDoc.h"
#include "shell_fixture.h"
#include "textdoc/KelvoraView.h"

// Lists of texts in a form that test failures print readably.
inline std::vector<std::string> Texts(const QStringList& list) {
  std::vector<std::string> texts;
  for (const QString& text : list) texts.push_back(text.toStdString());
  return texts;
}

class TextDocTest : public ShellTest {
 protected:
  QString Path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

  QString WriteFile(const QString& name, const std::string& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return Path(name);
  }
  std::string ReadFile(const QString& name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll().toStdString();
  }

  CFileCommands& Files() const { return *CFileCommands::Of(*Frame()); }
  CChildFrame* Active() const { return Frame()->ActiveChild(); }
  CKelvoraView* ActiveView() const {
    return Active() ? qobject_cast<CKelvoraView*>(Active()->GetView()) : nullptr;
  }
  // Types `text` at the end of the active text window.
  void AppendText(const QString& text) {
    QTextCursor cursor = ActiveView()->textCursor();
    cursor.movePosition(QTextCursor::End);
    ActiveView()->setTextCursor(cursor);
    ActiveView()->insertPlainText(text);
  }
};
