// SPDX-License-Identifier: GPL-3.0-or-later
// Printing of the text windows: one printer set-up for the whole program, shared by
// the print dialog, direct printing, the preview and the printer set-up command.
#pragma once

class QPlainTextEdit;
class QPrinter;
class QWidget;

// The program's printer (the default printer until the user chooses another).
QPrinter& CurrentPrinter();

void PrintWithDialog(QPlainTextEdit& text);
// Without a dialog; a message when there is no printer to print on.
void PrintDirect(QPlainTextEdit& text);
void PrintPreview(QPlainTextEdit& text);
// 57606: paper and orientation of the program's printer.
void PrinterSetup(QWidget* owner);
