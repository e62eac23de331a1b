// SPDX-License-Identifier: GPL-3.0-or-later
// A document template: binds the document class and the child frame to one view
// kind under a resource id (129 text, 130 match tables, 131 standings, 132 toto
// lists, 133 toto payouts, 134 season records, 135 a club's season, 140 charts),
// which also selects the child windows' icon.
//
// A view factory gets the new document and the child frame as parent. After the
// document has its title, the template calls the view's `OnInitialUpdate()` if the
// view declares one as slot or Q_INVOKABLE (the list views fill in there).
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <string>

class CChildFrame;
class CKelvoraDoc;
class QMdiArea;
class QObject;
class QWidget;

struct ViewKey;

// `doc` is the new document (a CKelvoraDoc, an IViewDocument to the data views).
using ViewFactory = QWidget* (*)(QObject* doc, QWidget* parent);

class CDocTemplate {
 public:
  // `docName`: base of the titles of new documents ("Kelvor" gives Kelvor1, Kelvor2...).
  CDocTemplate(int resourceId, ViewFactory createView, QString docName = {});
  ~CDocTemplate();
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  int GetResourceId() const { return m_resourceId; }
  QIcon GetIcon() const { return m_icon; }
  const QList<CKelvoraDoc*>& GetDocuments() const { return m_documents; }

  // The MDI area that receives the child windows (set once the main frame exists).
  void SetMdiArea(QMdiArea* area) { m_mdiArea = area; }

  // Empty name: a new document titled docName + running number. Otherwise the
  // document opens `name` (a data-view title, or a file by the file system's bytes).
  // Returns nullptr, with no window left, when the document refuses.
  CKelvoraDoc* OpenFile(const std::string& name, bool makeVisible = true);
  CKelvoraDoc* OpenDocumentFile(const QString& path, bool makeVisible = true);
  // A new data window of `key`, titled `title` (the title the key makes).
  CKelvoraDoc* OpenView(const ViewKey& key, const QString& title);
  // A further window (new view) on `doc`, shown and activated.
  CChildFrame* OpenNewWindow(CKelvoraDoc* doc);

 private:
  friend class CKelvoraDoc;
  void RemoveDocument(CKelvoraDoc* doc) { m_documents.removeOne(doc); }
  CChildFrame* CreateNewFrame(CKelvoraDoc* doc);
  void PlaceNewFrame(CChildFrame* frame) const;
  void InitialUpdateFrame(CChildFrame* frame, bool makeVisible);

  int m_resourceId;
  ViewFactory m_createView;
  QString m_docName;
  QIcon m_icon;
  int m_untitledCount = 0;
  QMdiArea* m_mdiArea = nullptr;
  QList<CKelvoraDoc*> m_documents;
};
