// SPDX-License-Identifier: GPL-3.0-or-later
// Printed pages of a data window: the window caption as heading, the date of printing
// and "n / m" in the footer, and between them a body that the window draws: a list
// table (views/TablePrinting.h), a chart, or anything else paged.
#pragma once

#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;

class CPrintedBody {
 public:
  virtual ~CPrintedBody() = default;
  // Lays the body out on pages whose body area is `area`, in screen pixels; returns
  // the number of pages (at least 1).
  virtual int Paginate(const QSizeF& area) = 0;
  // Draws page `page` (0-based) into the area at the painter's origin, in screen pixels.
  virtual void DrawPage(QPainter& painter, const QSizeF& area, int page) = 0;
};

// Prints the pages of `body` in the printer's page range (all without one) under the
// heading `caption` (none when empty: a body with a title of its own), in the UI font;
// `screenDpi` is the resolution the body's pixel sizes are meant for.
void PrintPages(QPrinter& printer, const QString& caption, CPrintedBody& body, double screenDpi);
