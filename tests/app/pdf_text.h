#pragma once

#include <QString>

// The text of a PDF file with its runs of blanks made single (poppler's pdftotext); fails
// the test when the tool cannot read it.
QString PdfText(const QString& file);
