// Listening to the construction: two listen boxes over the picture, one on the source
// side and one beside the receiving face, drive the auralisation. A left click starts or
// stops its side, a right click stops playback and opens the audio source dialog.

#include "app/main_window.h"
#include "app/picture_window.h"
#include "app/program_settings.h"
#include "widgets/named_widget.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/auralisation_devices.h"
#include "tools/auralisation_windows/listen_button.h"
#include "tools/auralisation_windows/receiver_properties_form.h"

#include "engine/engine_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// Lying pictures keep their listen boxes at the right of the construction pages.
constexpr int LyingListenLeft = 610;
constexpr int ParkedTop = 1010;
constexpr int BoxGap = 4;

bool ShowsImpactImages(CalcType kind)
{
    return kind == CalcType::ImpactCalc || kind == CalcType::DoubleImpactCalc ||
           kind == CalcType::TripleImpactCalc;
}

QWidget* ListenBox(const QString& name, TListenButton* button, QWidget* parent)
{
    auto* box = NewNamed<QWidget>(name, parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    button->setParent(box);
    row->addWidget(button);
    box->adjustSize();
    return box;
}

} // namespace

void TForm1::BuildListenButtons()
{
    BbListenToSource = new TListenButton("BbListenToSource");
    BbListenToReceive = new TListenButton("BbListenToReceive");
    audio_ShowSourcesBox = ListenBox("audio_ShowSourcesBox", BbListenToSource, PictureWindow);
    audio_ListenFilteredBox = ListenBox("audio_ListenFilteredBox", BbListenToReceive, PictureWindow);
    for (QWidget* box : {audio_ShowSourcesBox, audio_ListenFilteredBox})
        box->setVisible(programSettings_.ShowAuralisationButtons);
    AudioLevel = NewNamed<QProgressBar>("AudioLevel", SbOrvel);
    AudioLevel->setRange(0, 100);
    AudioLevel->setValue(0);
    AudioLevel->setTextVisible(false);
    AudioLevel->setMaximumWidth(120);
    // No taller than the status bar's texts, so the window keeps its height.
    AudioLevel->setMaximumHeight(SbOrvelMass->sizeHint().height());
    SbOrvel->addPermanentWidget(AudioLevel);

    FormAudioSource = new TFormAudioSource(this);
    FmreceiverProperties = new TFmreceiverProperties(this);
    RunAudioSourceDialog = [](TFormAudioSource& dialog) { return dialog.exec(); };
    connect(BbListenToSource, &TListenButton::Released, this,
            [this](Qt::MouseButton button) { BbListenToSourceMouseUp(button); });
    connect(BbListenToReceive, &TListenButton::Released, this,
            [this](Qt::MouseButton button) { BbListenToReceiveMouseUp(button); });
    connect(PictureWindow, &TPictureWindow::Refitted, this, [this] { PlaceListenButtons(); });
    AuraliseButtonsOff();
}

TAuralisation& TForm1::Auralisation()
{
    if (!audio)
        audio = MakeAuralisation(this, AudioLevel);
    FormAudioSource->audio = audio.get();
    return *audio;
}

namespace {

// The kind the buttons listen to: that of the last calculation, or the one the pages ask for.
CalcType ListenKind(const TCalculationResult& result, CalcType chosen)
{
    return result.State == CalculationState::Calculated ? result.Kind : chosen;
}

} // namespace

void TForm1::AuraliseButtonsOff()
{
    const bool impact = ShowsImpactImages(ListenKind(CurrentResult, ChooseCalculationKind()));
    BbListenToSource->SetImageIndex(impact ? ListenImage::ImpactIdle : ListenImage::SourceIdle);
    BbListenToReceive->SetImageIndex(ListenImage::ReceivingIdle);
    if (AudioLevel)
        AudioLevel->setValue(0);
}

void TForm1::BbListenToSourceMouseUp(Qt::MouseButton button)
{
    const CalcType kind = ListenKind(CurrentResult, ChooseCalculationKind());
    if (button == Qt::RightButton) {
        if (audio)
            audio->stop();
        AuraliseButtonsOff();
        Auralisation();
        FormAudioSource->FormShow(kind);
        RunAudioSourceDialog(*FormAudioSource);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    Guarded([this, kind] { Auralisation().playSourceSide(kind); });
    AuraliseButtonsOff();
    if (audio && audio->Playing() && !audio->ReceivingSidePlaying())
        BbListenToSource->SetImageIndex(ShowsImpactImages(kind) ? ListenImage::ImpactPlaying
                                                                : ListenImage::SourcePlaying);
}

void TForm1::BbListenToReceiveMouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        BbListenToSourceMouseUp(button);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    Guarded([this] {
        TAuralisation& auralisation = Auralisation();
        if (CurrentResult.State != CalculationState::Calculated) {
            auralisation.stop();
            throw EngineError("There is no predicted result to listen through: the construction has not been "
                              "calculated.");
        }
        auralisation.playReceiverSide(CurrentResult.Kind, CurrentResult.ResultSpectrum);
    });
    AuraliseButtonsOff();
    if (audio && audio->ReceivingSidePlaying())
        BbListenToReceive->SetImageIndex(ListenImage::ReceivingPlaying);
}

void TForm1::PlaceListenButtons()
{
    if (!audio_ShowSourcesBox)
        return;
    // The places the drawing gives the boxes, shown as the picture shows the drawing.
    const TPictureFit& fit = PictureWindow->Fit();
    const auto shown = [&fit](int x, int y) { return fit.ToWidget(QPointF(x, y)).toPoint(); };
    const bool lying = ConstructionType >= PartitionType::Ceiling && ConstructionType <= PartitionType::Roof;
    const TListenPlacement& receiving = CrossSection.ListenFiltered;
    QPoint source;
    QPoint received;
    if (lying) {
        // Right of the construction, the source's box on the side the sound comes from.
        const int left = std::max(shown(LyingListenLeft, 0).x(),
                                  static_cast<int>(std::ceil(PictureWindow->DrawnBounds().right())) + BoxGap);
        source = QPoint(left, shown(0, 10).y());
        received = QPoint(left, shown(0, receiving.Top).y());
    } else {
        const int top = Construction.SoundFieldSettings.TypeOfSoundField == 1 && CrossSection.ListenSourcesTop
                            ? *CrossSection.ListenSourcesTop // beside the incidence arrow
                            : 165;
        source = shown(13, top);
        // Left of the drawing, the incidence arrow included.
        const int drawn = static_cast<int>(std::floor(PictureWindow->DrawnBounds().left()));
        source.setX(std::min(source.x(), drawn - audio_ShowSourcesBox->width() - BoxGap));
        received = shown(receiving.Left, receiving.Top);
    }
    // A parked box stays out of the picture.
    if (receiving.Top >= ParkedTop)
        received = QPoint(receiving.Left, receiving.Top);
    // A box keeps inside the picture.
    const auto place = [this](QWidget* box, QPoint at) {
        if (at.y() < ParkedTop) {
            at.setX(std::clamp(at.x(), 0, std::max(0, PictureWindow->width() - box->width())));
            at.setY(std::clamp(at.y(), 0, std::max(0, PictureWindow->height() - box->height())));
        }
        box->move(at);
        box->raise();
    };
    place(audio_ShowSourcesBox, source);
    place(audio_ListenFilteredBox, received);
    if (!audio || !audio->Playing())
        AuraliseButtonsOff();
}
