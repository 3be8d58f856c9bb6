/*
 * Runs the audio source dialog. The constructor builds four choice groups in one grid, FormShow
 * loads them from the auralisation, and done stores them through FormClose only on Close. Choosing
 * "Other wave file" prompts for a name, checks that the file exists, and ReadAside reads it on a
 * QThread. Each read takes a ticket from tickets_, and reading_ holds the ticket of the read under
 * way. FileRead hands a result to the auralisation only while its ticket is still reading_, so a
 * read dropped by Cancel is ignored when it ends. While reading_ is set, the source group and
 * Close are disabled.
 */
#include "tools/auralisation_windows/audio_source_form.h"

#include "tools/auralisation_windows/audio_choices.h"
#include "tools/outdoor_indoor_windows/choice_group.h"

#include "widgets/dialog_buttons.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"

#include "engine/engine_error.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The index of "Other wave file" in RGAudioSource's items. FormShow and FormClose cast the other
// indices straight to and from SoundSourceType, so the order of the items follows that type's
// values.
constexpr int OtherWaveFileItem = 3;

} // namespace

TFormAudioSource::TFormAudioSource(QWidget* parent) : QDialog(parent)
{
    setObjectName("FormAudioSource");
    setWindowTitle("Choose audio");
    RGAudioSource = new TChoiceGroup(
        "RGAudioSource", {"White noise", "Pink noise", "Speech", "Other wave file", "Mic/Line in"}, this);
    RGAudioSource->setTitle("Sound source");
    RGImpactSource = new TChoiceGroup("RGImpactSource", {"Tapping Machine", "Rain Noise"}, this);
    RGImpactSource->setTitle("Impact Source");
    RGAudioGain = new TChoiceGroup("RGAudioGain", GainItems, this);
    RGAudioGain->setTitle("Output gain");
    RGRampTime = new TChoiceGroup("RGRampTime", {"0 sec ", "3 sec", "6 sec"}, this);
    RGRampTime->setTitle("Ramp-up time");
    RGAudioSource->SetItemIndex(0);
    RGImpactSource->SetItemIndex(0);
    RGAudioGain->SetItemIndex(0);
    // Item 1 is 3 seconds; FormShow replaces it with the auralisation's own ramp time when that is
    // one of the items.
    RGRampTime->SetItemIndex(1);
    // Hidden until FormShow is given a kind that predicts a level.
    RGImpactSource->hide();

    const TClosingButtons buttons = MakeClosingButtons(this, "BbOK", "BbCancel", "&Close", "Cancel");
    BbOK = buttons.Accept;
    BbCancel = buttons.Reject;

    // The impact group takes the sound source group's place.
    auto* grid = new QGridLayout;
    grid->addWidget(RGAudioSource, 0, 0, 2, 1, Qt::AlignTop);
    // Both groups take the same two-row cell, and FormShow keeps only one of them visible.
    grid->addWidget(RGImpactSource, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(RGAudioGain, 0, 1);
    grid->addWidget(RGRampTime, 1, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid, 1);
    column->addLayout(buttons.Row);
    resize(484, 362);
    setMinimumWidth(400);
    setMaximumWidth(500);

    connect(RGAudioSource, &TChoiceGroup::ItemClicked, this, &TFormAudioSource::RGAudioSourceClick);
    // The default prompt; it returns an empty name when the user cancels.
    AskWaveFile = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, QString(), QString(), "Wave files (*.wav);;All files (*)");
    };
}

void TFormAudioSource::RGAudioSourceClick(int item)
{
    // Only the "Other wave file" item prompts, only with an auralisation set, and never while
    // reading_ is set, so a second read cannot start over the first.
    if (item != OtherWaveFileItem || !audio || Reading())
        return;
    const QString name = AskWaveFile ? AskWaveFile(this) : QString();
    if (name.isEmpty())
        return;
    std::filesystem::path file;
    try {
        // LocalFilePath can raise EngineError; its message is shown and nothing is read.
        file = LocalFilePath(name);
    } catch (const EngineError& error) {
        Messages().Error(this, "Orvel", QString::fromUtf8(error.what()));
        return;
    }
    std::error_code error;
    // The error_code overload is used, so a path that cannot be checked is treated as missing
    // instead of throwing.
    if (!std::filesystem::exists(file, error)) {
        Messages().Error(this, "Orvel", "Error opening file " + name);
        return;
    }
    ReadAside(file);
}

void TFormAudioSource::ReadAside(const std::filesystem::path& fileName)
{
    // The increment comes first, so tickets start at 1 and 0 stays free to mean "no read".
    const unsigned ticket = ++tickets_;
    reading_ = ticket;
    ShowReading(true);
    // The reader shares nothing with the dialog but its result, so a dialog closed or
    // gone before it ends leaves it nothing to touch.
    auto file = std::make_shared<TListeningFile>();
    // The thread gets a copy of the path and the shared result; the shared_ptr keeps that result
    // alive for whichever of the thread and the dialog finishes last.
    QThread* reader = QThread::create([file, name = fileName.string()] {
        // Any failure, of any type, becomes a file with no sound and a message naming the path.
        try {
            *file = TAuralisation::ReadWAV(name);
        } catch (...) {
            *file = {name, std::nullopt, "Unable to open file " + name};
        }
    });
    // The reader deletes itself once it has finished.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // With `this` as the context, the result is delivered on the dialog's thread, and the
    // connection is dropped if the dialog is destroyed first.
    connect(reader, &QThread::finished, this, [this, ticket, file] { FileRead(ticket, std::move(*file)); });
    reader->start();
}

void TFormAudioSource::FileRead(unsigned ticket, TListeningFile file)
{
    // Cancel sets reading_ to 0, so a read it dropped is thrown away here.
    if (ticket != reading_) // dropped by Cancel
        return;
    reading_ = 0;
    ShowReading(false);
    if (audio)
        audio->takeWAV(std::move(file)); // its messages come from there
}

void TFormAudioSource::ShowReading(bool reading)
{
    RGAudioSource->setEnabled(!reading);
    BbOK->setEnabled(!reading);
    if (reading)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TFormAudioSource::FormShow(CalcType kind)
{
    if (!audio)
        return;
    // A gain or ramp value that matches no item leaves that group's current choice unchanged.
    if (const int item = ItemOf(GainFactors, audio->Gain); item >= 0)
        RGAudioGain->SetItemIndex(item);
    if (const int item = ItemOf(RampSeconds, audio->rampTime); item >= 0)
        RGRampTime->SetItemIndex(item);
    // ssOther has no item of its own, so the source group keeps whatever it already shows.
    if (audio->SoundSource != SoundSourceType::ssOther)
        RGAudioSource->SetItemIndex(static_cast<int>(audio->SoundSource));
    RGImpactSource->SetItemIndex(static_cast<int>(audio->ImpactSource));
    const bool level = IsLevelCalcType(kind);
    RGImpactSource->setVisible(level);
    RGAudioSource->setVisible(!level);
}

void TFormAudioSource::done(int result)
{
    if (Reading()) {
        // Close is ignored until the read ends. Cancel clears the read and re-enables the controls
        // before the dialog closes.
        if (result == QDialog::Accepted)
            return; // Close waits for the file
        reading_ = 0; // Cancel drops it
        ShowReading(false);
    }
    if (result == QDialog::Accepted)
        FormClose();
    QDialog::done(result);
}

void TFormAudioSource::FormClose()
{
    if (!audio)
        return;
    const int source = RGAudioSource->ItemIndex();
    // "Other wave file" is stored as ssWAV only when the auralisation holds a valid input file;
    // otherwise, for example after a failed read, it falls back to white noise.
    if (source == OtherWaveFileItem)
        audio->SoundSource = audio->inputFileValid() ? SoundSourceType::ssWAV : SoundSourceType::ssWhite;
    else if (source >= 0)
        audio->SoundSource = static_cast<SoundSourceType>(source);
    if (RGImpactSource->ItemIndex() >= 0)
        audio->ImpactSource = static_cast<ImpactSourceType>(RGImpactSource->ItemIndex());
    if (const int gain = RGAudioGain->ItemIndex(); gain >= 0)
        audio->Gain = GainFactors[static_cast<std::size_t>(gain)];
    if (const int ramp = RGRampTime->ItemIndex(); ramp >= 0)
        audio->rampTime = RampSeconds[static_cast<std::size_t>(ramp)];
}
