#include "app/flanking_picture.h"

#include "engine/file_locations.h"
#include "engine/flanking_limits.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TFmFlankingPicture::TFmFlankingPicture(std::filesystem::path pictures, QWidget* parent)
    : QDialog(parent), pictures_(std::move(pictures))
{
    setObjectName("FmFlankingPicture");
    setWindowTitle("Flanking Construction");
    setModal(true);
    ImFlankingPicture = new QLabel(this);
    ImFlankingPicture->setObjectName("ImFlankingPicture");
    ImFlankingPicture->setAlignment(Qt::AlignCenter);
    ImFlankingPicture->setWordWrap(true);
    ImFlankingPicture->setMinimumSize(424, 289);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImFlankingPicture);
}

void TFmFlankingPicture::ShowPath(int flankingPath)
{
    if (flankingPath == CustomFlankingPath) {
        ImFlankingPicture->setText("The custom flanking limit is the curve entered in its table; "
                                   "it has no picture of a junction.");
        return;
    }
    // Picture names compare without regard to case.
    const QString wanted = QStringLiteral("Flanking%1.png").arg(flankingPath);
    const QDir folder(QString::fromStdString(pictures_.string()));
    for (const QString& name : folder.entryList({"*.png"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            QPixmap picture;
            if (picture.load(folder.filePath(name))) {
                ImFlankingPicture->setPixmap(picture);
                return;
            }
        }
    ImFlankingPicture->setText("No picture of this junction is installed (" + wanted + " in " +
                               folder.absolutePath() + ").");
}

std::filesystem::path FlankingPictureFolder()
{
    return FileLocations.CommonAppData / FileLocations.DataFolder / "Pictures";
}
