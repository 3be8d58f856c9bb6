// Where a report's PDF goes: always ".pdf", always a whole path, never the project file.

#include "reports/pdf_file_names.h"

#include "widgets/message_box.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace {

TEST(PdfFileNames, BesideTheProjectAndNeverTheProjectItself)
{
    EXPECT_EQ(PdfNameBesideProject("/data/jobs/wall.oxl"), "/data/jobs/wall.pdf");
    EXPECT_EQ(PdfNameBesideProject("/data/jobs/wall.OXL"), "/data/jobs/wall.pdf");
    EXPECT_EQ(PdfNameBesideProject("/data/jobs/wall"), "/data/jobs/wall.pdf");
    // A project saved under a PDF's name keeps it: the report gains another ".pdf".
    EXPECT_EQ(PdfNameBesideProject("/data/jobs/wall.pdf"), "/data/jobs/wall.pdf.pdf");
    // Before any save the proposed name "orvel" goes to the documents folder, never to the
    // folder the program started in.
    const QString unsaved = PdfNameBesideProject("orvel");
    EXPECT_TRUE(QDir::isAbsolutePath(unsaved)) << unsaved.toStdString();
    EXPECT_TRUE(unsaved.endsWith("/orvel.pdf"));
    EXPECT_EQ(QFileInfo(unsaved).absolutePath(), DefaultReportFolder("orvel"));
}

TEST(PdfFileNames, TypedNamesEndInPdfAndStandInTheGivenFolder)
{
    // What was typed, then the PDF file and the project file it names.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"wall", "/jobs/wall.pdf", "/jobs/wall.oxl"},
        {"wall.pdf", "/jobs/wall.pdf", "/jobs/wall.oxl"},
        {"wall.oxl", "/jobs/wall.pdf", "/jobs/wall.oxl"},
        {"report.v2", "/jobs/report.v2.pdf", "/jobs/report.v2.oxl"},
        {"  sub/wall.PDF ", "/jobs/sub/wall.PDF", "/jobs/sub/wall.oxl"},
        {"/elsewhere/wall", "/elsewhere/wall.pdf", "/elsewhere/wall.oxl"},
        {"   ", "", ""},
    };
    for (const auto& [typed, pdf, project] : cases) {
        EXPECT_EQ(ResolvePdfFileName(typed, "/jobs").toStdString(), pdf) << typed;
        EXPECT_EQ(ProjectNameForPdf(typed, "/jobs").toStdString(), project) << typed;
    }
}

class AnsweringMessages : public MessageBoxes {
  public:
    AnsweringMessages() { previous_ = SetMessages(this); }
    ~AnsweringMessages() override { SetMessages(previous_); }
    void Information(QWidget*, const QString&, const QString&) override {}
    void Error(QWidget*, const QString&, const QString&) override {}
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Questions << text;
        return Answer;
    }
    QStringList Questions;
    bool Answer = false;

  private:
    MessageBoxes* previous_ = nullptr;
};

TEST(PdfFileNames, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("report.pdf").toStdString();
    AnsweringMessages messages;
    EXPECT_TRUE(MayWriteFile(nullptr, file));
    EXPECT_TRUE(messages.Questions.isEmpty());

    std::ofstream(file) << "";
    messages.Answer = false;
    EXPECT_FALSE(MayWriteFile(nullptr, file));
    ASSERT_EQ(messages.Questions.size(), 1);
    EXPECT_TRUE(messages.Questions.front().contains("report.pdf"));
    messages.Answer = true;
    EXPECT_TRUE(MayWriteFile(nullptr, file));
}

} // namespace
