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
//    GetFileName()/SetFileName() are the same as the file system's bytes, which a
//    file is opened, saved and listed by (a name need not be valid UTF-8).
//  - IsModified()/SetModifiedFlag(): the modified flag, modifiedChanged() on change.
//  - OnOpenDocument(name): a data-view title (compared as an exact QString, so case
//    and width matter; for these texts that is the same as a byte comparison in
//    CP932) is accepted without touching the disk; any other path is loaded by
//    LoadTextFile (text document support) by its bytes.
//  - Frames()/FirstView(): the child windows on this document and the first view.
//  - SaveModified(): asked before the last window of the document closes and
//    before the main window closes; false stops the close.
//  - SetRecentFileSink(): where SetFileName(name, true) reports a file name.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "views/ViewDocument.h"

class CChildFrame;
class CDocTemplate;
class QWidget;

class CKelvoraDoc : public QObject, public IViewDocument {
  Q_OBJECT
  Q_INTERFACES(IViewDocument)

 public:
  explicit CKelvoraDoc(CDocTemplate* docTemplate);
  ~CKelvoraDoc() override;

  CDocTemplate* GetDocTemplate() const { return m_template; }

  QString GetTitle() const { return m_title; }
  void SetTitle(const QString& title);
  // Shown after the title in the captions of the document's windows (a sample's
  // "（見本）"); the title itself, which the views and recent files go by, stays as it is.
  QString GetCaptionMark() const { return m_captionMark; }
  void SetCaptionMark(const QString& mark) override;

  // A data window's key (kNone for a text document), set when it opens; the views read
  // it, and the title it makes, through IViewDocument.
  ViewKey Key() const override { return m_key; }
  QString DataTitle() const override { return m_dataTitle; }
  QString ShownTitle() const override { return m_title; }
  void Retitle(const QString& title) override { SetPathName(title, false); }
  void OnTitleChanged(QObject* receiver, std::function<void()> call) override;
  // Opens the data window of `key` titled `title` (the title the key makes).
  bool OnOpenView(const ViewKey& key, const QString& title);
  QString GetPathName() const { return m_pathName; }
  const std::string& GetFileName() const { return m_fileName; }
  // Resolves `name` against the current directory; the title becomes its file-name part.
  // A data view's name is its title as it is, and never a recent file.
  void SetFileName(const std::string& name, bool addToRecent = true);
  void SetPathName(const QString& path, bool addToRecent = true);

  bool IsModified() const { return m_modified; }
  void SetModifiedFlag(bool modified = true);

  bool OnNewDocument();
  bool OnOpenDocument(const std::string& name);
  bool SaveModified();
  // Closes every window on the document; the document deletes itself afterwards.
  void OnCloseDocument();

  const QList<CChildFrame*>& Frames() const { return m_frames; }
  QWidget* FirstView() const;

  static bool IsDataViewTitle(const QString& path);

  using RecentFileSink = std::function<void(const std::string& fileName)>;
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
  bool LoadTextFile(const std::string& fileName);

  CDocTemplate* m_template;
  QString m_title;
  ViewKey m_key;
  QString m_dataTitle;
  QString m_captionMark;
  std::string m_fileName;
  QString m_pathName;  // m_fileName as shown
  bool m_modified = false;
  QList<CChildFrame*> m_frames;
};
