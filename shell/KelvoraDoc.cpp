// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KelvoraDoc.h"

#include "platform/FileIo.h"
#include "platform/FileNames.h"
#include "season/SeasonLibrary.h"
#include "shell/ChildFrame.h"
#include "shell/DocTemplate.h"
#include "textdoc/TextDocument.h"

namespace {
CKelvoraDoc::RecentFileSink& RecentSink() {
  static CKelvoraDoc::RecentFileSink sink;
  return sink;
}
}  // namespace

CKelvoraDoc::CKelvoraDoc(CDocTemplate* docTemplate) : m_template(docTemplate) {}

CKelvoraDoc::~CKelvoraDoc() {
  if (m_template) m_template->RemoveDocument(this);
}

void CKelvoraDoc::SetTitle(const QString& title) {
  if (title == m_title) return;
  m_title = title;
  emit titleChanged();
}

void CKelvoraDoc::SetCaptionMark(const QString& mark) {
  if (mark == m_captionMark) return;
  m_captionMark = mark;
  emit titleChanged();
}

void CKelvoraDoc::SetFileName(const std::string& name, bool addToRecent) {
  m_fileName = AbsoluteFileName(name);
  m_pathName = ShownFileName(m_fileName);
  // A data view's title is its name whole: "2026/27J1順位表" names no folder.
  if (m_key.IsView()) {
    SetTitle(ShownFileName(name));
    return;
  }
  SetTitle(ShownFileName(FileNamePart(m_fileName)));
  if (addToRecent && RecentSink()) RecentSink()(m_fileName);
}

void CKelvoraDoc::SetPathName(const QString& path, bool addToRecent) {
  SetFileName(FileSystemName(path), addToRecent);
}

void CKelvoraDoc::SetModifiedFlag(bool modified) {
  if (modified == m_modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}

bool CKelvoraDoc::OnNewDocument() {
  SetModifiedFlag(false);
  return true;
}

// A data-view title (a restored window's, or one given by name) opens the view of the
// key the table of view kinds maps it to.
bool CKelvoraDoc::OnOpenDocument(const std::string& name) {
  const QString title = ShownFileName(name);
  const ViewKey key = ResolveViewKey(CurrentSeasons(), title.toStdString());
  if (key.IsView()) return OnOpenView(key, title);
  return LoadTextFile(name);
}

bool CKelvoraDoc::OnOpenView(const ViewKey& key, const QString& title) {
  m_key = key;
  m_dataTitle = title;
  return true;
}

void CKelvoraDoc::OnTitleChanged(QObject* receiver, std::function<void()> call) {
  connect(this, &CKelvoraDoc::titleChanged, receiver, std::move(call));
}

bool CKelvoraDoc::LoadTextFile(const std::string& fileName) {
  return LoadTextDocument(*this, fileName);
}

// A modified text document asks whether to save it; data-view documents never ask.
bool CKelvoraDoc::SaveModified() { return SaveModifiedText(*this); }

void CKelvoraDoc::OnCloseDocument() {
  // Deleting the last frame removes it from m_frames and schedules our deletion.
  while (!m_frames.isEmpty()) delete m_frames.back();
}

QWidget* CKelvoraDoc::FirstView() const {
  return m_frames.isEmpty() ? nullptr : m_frames.front()->GetView();
}

// The titles of 2001, and those of every other season: the same with its year.
bool CKelvoraDoc::IsDataViewTitle(const QString& path) {
  return ResolveViewKey(CurrentSeasons(), path.toStdString()).IsView();
}

void CKelvoraDoc::SetRecentFileSink(RecentFileSink sink) { RecentSink() = std::move(sink); }

void CKelvoraDoc::AddFrame(CChildFrame* frame) {
  m_frames.append(frame);
  UpdateFrameCounts();
}

void CKelvoraDoc::RemoveFrame(CChildFrame* frame) {
  m_frames.removeOne(frame);
  if (m_frames.isEmpty()) {
    deleteLater();
    return;
  }
  UpdateFrameCounts();
}

// Like the framework: with more than one window each caption gets ":1", ":2", ...
void CKelvoraDoc::UpdateFrameCounts() {
  const bool numbered = m_frames.size() > 1;
  for (int i = 0; i < m_frames.size(); ++i) m_frames[i]->SetWindowNumber(numbered ? i + 1 : 0);
}
