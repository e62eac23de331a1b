// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DocTemplate.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/FileIo.h"
#include "shell/AppIcons.h"
#include "shell/ChildFrame.h"
#include "shell/KelvoraDoc.h"
#include "shell/MdiCascade.h"

CDocTemplate::CDocTemplate(int resourceId, ViewFactory createView, QString docName)
    : m_resourceId(resourceId),
      m_createView(createView),
      m_docName(std::move(docName)),
      m_icon(ResourceIcon(resourceId)) {}

// Walks a copy of the list and cuts each document's link to the template before deleting it, so
// that a document being destroyed cannot reach the dying template through m_template or disturb
// the loop.
CDocTemplate::~CDocTemplate() {
  const QList<CKelvoraDoc*> documents = m_documents;
  for (CKelvoraDoc* doc : documents) {
    doc->m_template = nullptr;
    delete doc;
  }
}

CKelvoraDoc* CDocTemplate::OpenDocumentFile(const QString& path, bool makeVisible) {
  return OpenFile(FileSystemName(path), makeVisible);
}

CKelvoraDoc* CDocTemplate::OpenFile(const std::string& name, bool makeVisible) {
  auto* doc = new CKelvoraDoc(this);
  m_documents.append(doc);
  CChildFrame* frame = CreateNewFrame(doc);
  if (name.empty()) {
    // The number is used up only once the document accepts: with "Kelvor" and a count of 0 the
    // title is Kelvor1, and after a refusal the next try is Kelvor1 again.
    doc->SetTitle(m_docName + QString::number(m_untitledCount + 1));
    if (!doc->OnNewDocument()) {
      delete frame;
      return nullptr;
    }
    ++m_untitledCount;
  } else {
    if (!doc->OnOpenDocument(name)) {
      // Deleting the frame takes its view along and, through the frame's destructor, unregisters
      // it from the document, whose only window it is.
      delete frame;
      return nullptr;
    }
    // Data views stay out of the recent-file list: their titles name no file.
    doc->SetFileName(name, !CKelvoraDoc::IsDataViewTitle(ShownFileName(name)));
  }
  InitialUpdateFrame(frame, makeVisible);
  return doc;
}

CKelvoraDoc* CDocTemplate::OpenView(const ViewKey& key, const QString& title) {
  auto* doc = new CKelvoraDoc(this);
  m_documents.append(doc);
  CChildFrame* frame = CreateNewFrame(doc);
  doc->OnOpenView(key, title);
  doc->SetPathName(title, false);  // no file: kept out of the recent files
  InitialUpdateFrame(frame, true);
  return doc;
}

CChildFrame* CDocTemplate::OpenNewWindow(CKelvoraDoc* doc) {
  CChildFrame* frame = CreateNewFrame(doc);
  InitialUpdateFrame(frame, true);
  return frame;
}

CChildFrame* CDocTemplate::CreateNewFrame(CKelvoraDoc* doc) {
  auto* frame = new CChildFrame(doc, m_icon);
  frame->setWidget(m_createView(doc, frame));
  if (m_mdiArea) m_mdiArea->addSubWindow(frame);
  return frame;
}

// As the platform places a new MDI child: the next place of its cascade.
void CDocTemplate::PlaceNewFrame(CChildFrame* frame) const {
  if (!m_mdiArea) return;
  int others = 0;
  for (const QMdiSubWindow* window : m_mdiArea->subWindowList()) {
    // Hidden windows take no place in the cascade, and the new frame does not count itself: with
    // two others showing, it gets position 2.
    others += window != frame && !window->isHidden() ? 1 : 0;
  }
  frame->setGeometry(CascadeRect(*m_mdiArea, *frame, others));
}

void CDocTemplate::InitialUpdateFrame(CChildFrame* frame, bool makeVisible) {
  // Runs even for a window that stays hidden, and before show(), so that the view is filled when
  // it first appears. The callers have set the document's title and content by now.
  frame->CallViewSlot("OnInitialUpdate");
  if (!makeVisible) return;
  PlaceNewFrame(frame);
  frame->show();
  if (m_mdiArea) m_mdiArea->setActiveSubWindow(frame);
  if (QWidget* view = frame->GetView()) view->setFocus();
}
