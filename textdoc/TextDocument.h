// SPDX-License-Identifier: GPL-3.0-or-later
// Text documents: a file read into the document's text buffer, Save, Save As and the
// save question before a modified text closes.
#pragma once

#include <string>

class CKelvoraDoc;
class CTextBuffer;

// The text of `doc`, made on first use and tied to the document's modified flag.
CTextBuffer* TextBufferOf(CKelvoraDoc& doc);
// Nothing for a data-view document, which holds no text.
CTextBuffer* ExistingTextBuffer(const CKelvoraDoc& doc);

// Reads the file (named by the file system's bytes) into the document; a box with the
// path and the reason when it cannot.
bool LoadTextDocument(CKelvoraDoc& doc, const std::string& fileName);
// Writes the text to `fileName`, which then becomes the document's file name. A failure
// is reported with the path and the reason and leaves the old file as it was.
bool SaveTextDocument(CKelvoraDoc& doc, const std::string& fileName);
// Save (Ctrl+S): to the document's file, or to a name asked for when it has none yet.
// A data-view document has nothing to save: true.
bool DoFileSave(CKelvoraDoc& doc);
// Before a modified text document closes: Yes saves, No discards; false (keep it
// open) for Cancel or a failed save.
bool SaveModifiedText(CKelvoraDoc& doc);
