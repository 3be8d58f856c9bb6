#pragma once

// The audio source dialog: the sound source (or, for a level, the impact recording), the
// output gain and the ramp-up time of the auralisation it is given. Close stores the
// choices, Cancel none. A WAV file chosen here is read and checked on another thread, so
// the window stays responsive; it is loaded as soon as it has been read.

#include "tools/auralisation/auralisation.h"

#include "engine/construction_records.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QPushButton;
class TChoiceGroup;

class TFormAudioSource : public QDialog {
    Q_OBJECT
  public:
    explicit TFormAudioSource(QWidget* parent = nullptr);

    // The auralisation it edits; while none is set the dialog changes nothing.
    TAuralisation* audio = nullptr;

    // Before showing: the groups take the auralisation's choices, and the impact group
    // stands in for the sound source group when `kind` predicts a level.
    void FormShow(CalcType kind);

    // The file prompt for "Other wave file"; replaced by tests. An empty name: cancelled.
    std::function<QString(QWidget* parent)> AskWaveFile;
    // Whether a chosen file is being read: Close waits for it, Cancel drops it.
    bool Reading() const { return reading_ != 0; }

    TChoiceGroup* RGAudioSource = nullptr;
    TChoiceGroup* RGImpactSource = nullptr;
    TChoiceGroup* RGAudioGain = nullptr;
    TChoiceGroup* RGRampTime = nullptr;
    QPushButton* BbOK = nullptr;
    QPushButton* BbCancel = nullptr;

    void done(int result) override;

  private:
    void RGAudioSourceClick(int item);
    void ReadAside(const std::filesystem::path& fileName);
    void FileRead(unsigned ticket, TListeningFile file);
    void ShowReading(bool reading);
    void FormClose();

    unsigned tickets_ = 0;
    unsigned reading_ = 0; // the ticket of the read under way; 0 when none
};
