// SPDX-License-Identifier: GPL-3.0-or-later
// The one document class of every child window. A data-view document only carries
// one of the data-view titles (shell/DataTitles.h), of 2001 or with another season's
// year, or a chart window's title (charts/ChartTitles.h); any other path is a text
// document whose text lives in its view.
//
// API for the views and text helpers:
//  - GetTitle()/SetTitle(), GetPathName()/SetPathName(path, addToRecent): the title
//    is the file-name part of the path name; titleChanged() follows every change,
//    and the child windows' captions and the main caption follow that signal.
//  - IsModified()/SetModifiedFlag(): the modified flag, modifiedChanged() on change.
//  - OnOpenDocument(path): a data-view title (compared as an exact QString, so case
//    and width matter; for these texts that is the same as a byte comparison in
//    CP932) is accepted without touching the disk; any other path is loaded by
//    LoadTextFile (text document support).
//  - Frames()/FirstView(): the child windows on this document and the first view.
//  - SaveModified(): asked before the last window of the document closes and
//    before the main window closes; false stops the close.
//  - SetRecentFileSink(): where SetPathName(path, true) reports a path.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class CChildFrame;
class CDocTemplate;
class QWidget;

class CKelvoraDoc : public QObject {
  Q_OBJECT

 public:
  explicit CKelvoraDoc(CDocTemplate* docTemplate);
  ~CKelvoraDoc() override;

  CDocTemplate* GetDocTemplate() const { return m_template; }

  QString GetTitle() const { return m_title; }
  void SetTitle(const QString& title);
  // Shown after the title in the captions of the document's windows (a sample's
  // "（見本）"); the title itself, which the views and recent files go by, stays as it is.
  QString GetCaptionMark() const { return m_captionMark; }
  void SetCaptionMark(const QString& mark);
  QString GetPathName() const { return m_pathName; }
  // Resolves `path` against the current directory; the title becomes its file-name part.
  void SetPathName(const QString& path, bool addToRecent = true);

  bool IsModified() const { return m_modified; }
  void SetModifiedFlag(bool modified = true);

  bool OnNewDocument();
  bool OnOpenDocument(const QString& path);
  bool SaveModified();
  // Closes every window on the document; the document deletes itself afterwards.
  void OnCloseDocument();

  const QList<CChildFrame*>& Frames() const { return m_frames; }
  QWidget* FirstView() const;

  static bool IsDataViewTitle(const QString& path);

  using RecentFileSink = std::function<void(const QString& path)>;
  static void SetRecentFileSink(RecentFileSink sink);

 signals:
  void titleChanged();
  void modifiedChanged(bool modified);

 private:
  friend class CChildFrame;
  friend class CDocTemplate;
  void AddFrame(CChildFrame* frame);
  void RemoveFrame(CChildFrame* frame);
  void UpdateFrameCounts();
  bool LoadTextFile(const QString& path);

  CDocTemplate* m_template;
  QString m_title;
  QString m_captionMark;
  QString m_pathName;
  bool m_modified = false;
  QList<CChildFrame*> m_frames;
};
