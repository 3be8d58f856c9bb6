#pragma once

// The about box: the program's name, version and release, the switch of expert mode (a
// double click on the program icon), the update check with its release notes and the
// installer download, the contact box and help. The check runs in the background; the
// box stays usable and drops a running transfer when it closes.

#include "app/update_check.h"

#include "engine/country_setting.h"
#include "engine/interface_texts.h"

#include <QDialog>
#include <QLabel>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SettingsStore;
struct TDisplayUnits;
struct TProgramOptions;
struct TProgramSettings;

// The setting that makes the about box check for updates each time it is shown.
inline constexpr const char* AutoCheckUpdatesSetting = "AutoCheckUpdates";

// The program's icon; a double click on it is the switch of expert mode.
class TProgramIcon : public QLabel {
    Q_OBJECT
  public:
    explicit TProgramIcon(QWidget* parent = nullptr);

  signals:
    void DoubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    // `programVersionNumber` counts version and release as 8012 for 8.0 release 12; the box
    // shows the company of `program` and its contact box the text of the user's region; in
    // the expert mode of `options` it offers the latest release's notes even when this one is as new.
    // Its messages write numbers with the decimal separator of the program's `units`.
    TAboutBox(SettingsStore& settings, int programVersionNumber, const TProgramSettings& program,
              const TInterfaceTexts& texts, const TProgramOptions& options, const TDisplayUnits& units,
              QWidget* parent = nullptr);
    ~TAboutBox() override;

    void FormShow();
    void BbCheckUpdatesClick();
    void CbAutoCheckUpdatesClick();
    void ProgramIconDblClick();
    // Asks the update service for the latest release; offers its notes when it is newer
    // (or in expert mode) and, when the user wants it, downloads the installer.
    void CheckForNewRelease();
    // Whether a transfer is running.
    bool Busy() const;

    // The network; a transport over the platform's network access unless replaced.
    void SetTransport(std::unique_ptr<UpdateTransport> transport);
    // Where an installer is saved: the user's downloads folder unless replaced.
    QString DownloadFolder;
    // The sizes and times each request may take.
    UpdateLimits Limits;

    // Expert mode switched (the opener recalculates); the help's contents; the contact box.
    std::function<void()> ToggleExpertMode;
    std::function<void()> ShowHelp;
    std::function<void(QWidget* parent)> ShowContact;
    // The release notes with the question whether to download; true for Yes.
    std::function<bool(QWidget* parent, const QString& release, const QString& notes)> AskReleaseNotes;
    // Shows the folder an installer was saved in.
    std::function<void(const QString& folder)> ShowFolder;

    TProgramIcon* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* LbVersion = nullptr;
    QLabel* LbTitle = nullptr;
    QLabel* LbCompanyName = nullptr;
    QGroupBox* GbUpdates = nullptr;
    QLabel* LbLatestRelease = nullptr;
    QCheckBox* CbAutoCheckUpdates = nullptr;
    QPushButton* BbCheckUpdates = nullptr;
    QProgressBar* PbDownload = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* BbContact = nullptr;
    QPushButton* BitBtn2 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CheckDone(const QByteArray& bytes, const QString& failure);
    void OfferNotes(const QString& notes);
    void DownloadAndSave();
    void Progress(qint64 received, qint64 total);
    void EndTransfer();
    void Failed(const QString& text);

    SettingsStore& settings_;
    int programVersionNumber_;
    const TProgramSettings& program_;
    const TInterfaceTexts& texts_;
    const TProgramOptions& options_;
    bool autoCheckUpdates_ = false;
    std::unique_ptr<UpdateTransport> transport_;
    QUrl service_;
    TUpdateReply reply_;
};

// The release notes of a newer release, read as plain text, with the question whether to
// download it.
class TFmReleaseNotes : public QDialog {
    Q_OBJECT
  public:
    TFmReleaseNotes(const QString& release, const QString& notes, QWidget* parent = nullptr);

    QLabel* LbReleaseNoMessage = nullptr;
    QPlainTextEdit* ReReadme = nullptr;
    QPushButton* BitBtn1 = nullptr; // Yes
    QPushButton* BitBtn2 = nullptr; // No
};

// The maker's contact text for the user's region.
class TContact : public QDialog {
    Q_OBJECT
  public:
    TContact(const SettingsStore& settings, CountrySetting region, const TInterfaceTexts& texts,
             const TProgramOptions& options, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QPushButton* OKBtn = nullptr;
};
