// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: one printer set-up for the whole program, shared by the print dialog,
// direct printing, the preview and the printer set-up command of every window that
// prints (the text windows, the list views and the charts through jobs of their own).
#pragma once

#include <functional>

class QPlainTextEdit;
class QPrinter;
class QString;
class QWidget;

// The program's printer (the default printer until the user chooses another).
QPrinter& CurrentPrinter();

// Draws everything a window prints on a printer that is ready to paint on.
using PrintJob = std::function<void(QPrinter&)>;

// The print dialog, then `job` on the chosen printer; `owner` names the print job
// by the caption of its child window.
void PrintWithDialog(QWidget& owner, const PrintJob& job);
// Without a dialog; a message when there is no printer to print on.
void PrintDirect(QWidget& owner, const PrintJob& job);
void PrintPreview(QWidget& owner, const PrintJob& job);

// The caption of the child window that shows `widget` (its own title outside one).
QString ChildCaptionOf(const QWidget& widget);

// The text windows' job: the text in the window's font.
PrintJob TextPrintJob(QPlainTextEdit& text);
// 57606: paper and orientation of the program's printer.
void PrinterSetup(QWidget* owner);
