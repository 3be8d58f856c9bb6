/*
 * Runs pdftotext for up to 30 seconds and returns its UTF-8 text simplified; a timeout or nonzero
 * exit fails the test and returns empty.
 */
#include "pdf_text.h"

#include <QProcess>

#include <gtest/gtest.h>

QString PdfText(const QString& file)
{
    QProcess process;
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
