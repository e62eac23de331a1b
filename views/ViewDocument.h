// SPDX-License-Identifier: GPL-3.0-or-later
// What a data window's view knows of its document, found with qobject_cast so that no
// view needs the shell's document class: the key it was opened with, the title that
// key makes, and the title shown now, which a view may extend with its note or club.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "season/ViewKinds.h"

class IViewDocument {
 public:
  virtual ~IViewDocument() = default;

  virtual ViewKey Key() const = 0;
  // "2001J11st対戦表": the title of the key.
  virtual QString DataTitle() const = 0;
  // The title shown now ("2001J11st対戦表 (第15節 7月28日終了時)").
  virtual QString ShownTitle() const = 0;
  // Shows `title` (a title of the same view); it names no file.
  virtual void Retitle(const QString& title) = 0;
  // Shown after the title in the window captions.
  virtual void SetCaptionMark(const QString& mark) = 0;
  // Calls `call` in `receiver`'s lifetime at every change of the shown title.
  virtual void OnTitleChanged(QObject* receiver, std::function<void()> call) = 0;
};

#define KELVORA_VIEW_DOCUMENT_IID "org.kelvora.ViewDocument"
Q_DECLARE_INTERFACE(IViewDocument, KELVORA_VIEW_DOCUMENT_IID)

// The view document `document` is, or nullptr without one (a text document's key is
// kNone).
inline IViewDocument* ViewDocumentOf(QObject* document) {
  return qobject_cast<IViewDocument*>(document);
}
