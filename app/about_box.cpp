/*
 * Builds the about box and runs its update check as a chain of asynchronous transfers.
 * CheckForNewRelease asks the configured service, and CheckDone reads the reply. For a newer
 * release, or in expert mode, it fetches the release notes; OfferNotes then asks the user through
 * AskReleaseNotes, and DownloadAndSave fetches and verifies the installer into DownloadFolder.
 * Every request goes through the one transport_, and service_ and reply_ carry the address and the
 * reply from step to step. Each outcome ends in Failed or EndTransfer, which hide the progress bar
 * and enable the check button again. The file also defines the emblem icon, the release notes
 * dialog and the contact dialog.
 */
#include "app/about_box.h"

#include "app/controls.h"
#include "app/language_switch.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "app/window_text_applier.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include "engine/country_setting.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Full scale of the progress bar: a transfer of known size is mapped onto 0..ProgressSteps, which
// gives half-percent resolution.
constexpr int ProgressSteps = 200;

// Layers of a wall with sound passing through: the program's emblem.
QPixmap ProgramEmblem()
{
    // Draws on a transparent 56×56 pixmap: a rounded blue square, two grey bars, white arcs to
    // their left and one fainter arc to their right.
    QPixmap emblem(56, 56);
    emblem.fill(Qt::transparent);
    QPainter painter(&emblem);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 90, 138));
    painter.drawRoundedRect(0, 0, 56, 56, 8, 8);
    painter.setBrush(QColor(214, 214, 214));
    painter.drawRect(24, 8, 4, 40);
    painter.drawRect(31, 8, 4, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    // QPainter angles are in sixteenths of a degree, so each arc starts at −50° and spans 100°,
    // centred on (12, 28) with radii 6, 11 and 16.
    for (int r : {6, 11, 16})
        painter.drawArc(QRect(12 - r, 28 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    painter.setPen(QPen(QColor(255, 255, 255, 140), 2));
    painter.drawArc(QRect(37, 22, 12, 12), -50 * 16, 100 * 16);
    return emblem;
}

} // namespace

TProgramIcon::TProgramIcon(QWidget* parent) : QLabel(parent)
{
    setObjectName("ProgramIcon");
    setPixmap(ProgramEmblem());
}

// The base handler runs first so QLabel keeps its own double-click handling; the box connects the
// signal to ProgramIconDblClick.
void TProgramIcon::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

// ---------------------------------------------------------------------------------------
// The about box

TAboutBox::TAboutBox(SettingsStore& settings, int programVersionNumber, const TProgramSettings& program,
                     const TInterfaceTexts& texts, const TProgramOptions& options, const TDisplayUnits& units,
                     QWidget* parent)
    : QDialog(parent), settings_(settings), programVersionNumber_(programVersionNumber), program_(program),
      texts_(texts), options_(options)
{
    setObjectName("AboutBox");
    setModal(true);

    ProgramIcon = new TProgramIcon(this);
    ProductName = NewNamed<QLabel>("ProductName", "Orvel", this);
    QFont large = ProductName->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    ProductName->setFont(large);
    LbVersion = NewNamed<QLabel>("LbVersion", this);
    LbTitle = NewNamed<QLabel>("LbTitle", this);
    LbCompanyName = NewNamed<QLabel>("LbCompanyName", this);
    LbCompanyName->setWordWrap(true);
    auto* names = new QVBoxLayout;
    names->addWidget(ProductName);
    names->addWidget(LbVersion);
    names->addWidget(LbTitle);
    names->addWidget(LbCompanyName);
    auto* head = new QHBoxLayout;
    head->addWidget(ProgramIcon, 0, Qt::AlignTop);
    head->addSpacing(8);
    head->addLayout(names, 1);

    GbUpdates = NewNamed<QGroupBox>("GbUpdates", this);
    LbLatestRelease = NewNamed<QLabel>("LbLatestRelease", GbUpdates);
    LbLatestRelease->setWordWrap(true);
    CbAutoCheckUpdates = NewNamed<QCheckBox>("CbAutoCheckUpdates", GbUpdates);
    BbCheckUpdates = NewNamed<QPushButton>("BbCheckUpdates", GbUpdates);
    PbDownload = NewNamed<QProgressBar>("PbDownload", GbUpdates);
    // The bar stays hidden until a transfer starts: CheckForNewRelease, DownloadAndSave and
    // Progress show it, and EndTransfer hides it again.
    PbDownload->setRange(0, ProgressSteps);
    PbDownload->setTextVisible(false);
    PbDownload->setVisible(false);
    auto* updates = new QVBoxLayout(GbUpdates);
    updates->addWidget(LbLatestRelease);
    updates->addWidget(CbAutoCheckUpdates);
    updates->addWidget(BbCheckUpdates, 0, Qt::AlignLeft);
    updates->addWidget(PbDownload);

    OKBtn = NewNamed<QPushButton>("OKBtn", this);
    OKBtn->setDefault(true);
    BbContact = NewNamed<QPushButton>("BbContact", this);
    BitBtn2 = NewNamed<QPushButton>("BitBtn2", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BbContact);
    buttons->addStretch();
    buttons->addWidget(OKBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addSpacing(8);
    layout->addWidget(GbUpdates);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(360);

    // Contact and Help go through the replaceable std::function members and do nothing while those
    // are empty.
    connect(ProgramIcon, &TProgramIcon::DoubleClicked, this, [this] { ProgramIconDblClick(); });
    connect(BbCheckUpdates, &QPushButton::clicked, this, [this] { BbCheckUpdatesClick(); });
    connect(CbAutoCheckUpdates, &QCheckBox::clicked, this, [this] { CbAutoCheckUpdatesClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BbContact, &QPushButton::clicked, this, [this] {
        if (ShowContact)
            ShowContact(this);
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (ShowHelp)
            ShowHelp();
    });

    // A missing setting leaves autoCheckUpdates_ false, and so does a stored value that
    // ParseBoolean cannot read.
    if (const auto stored = settings_.Read(AutoCheckUpdatesSetting))
        autoCheckUpdates_ = ParseBoolean(*stored).value_or(false);
    // Qt gives an empty string when the platform has no downloads location; the home folder is
    // used then.
    DownloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (DownloadFolder.isEmpty())
        DownloadFolder = QDir::homePath();
    SetTransport(std::make_unique<NetworkUpdateTransport>(units.DecimalSeparator));
    // Default behaviours for the contact box, the release notes question and the folder display;
    // being public members, they can be replaced after construction.
    ShowContact = [this](QWidget* owner) {
        TContact contact(settings_, program_.LocaleRegion, texts_, options_, owner);
        contact.exec();
    };
    AskReleaseNotes = [](QWidget* owner, const QString& release, const QString& notes) {
        TFmReleaseNotes dialog(release, notes, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    ShowFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    SetLanguageWindowTexts(this, texts_, options_);
}

TAboutBox::~TAboutBox()
{
    // A running transfer is dropped; a half-downloaded installer is discarded with it.
    if (transport_)
        transport_->Abort();
}

// The transport being replaced is told to abort before the move assignment releases it.
void TAboutBox::SetTransport(std::unique_ptr<UpdateTransport> transport)
{
    if (transport_)
        transport_->Abort();
    transport_ = std::move(transport);
}

// False when no transport is set; FormShow and BbCheckUpdatesClick use it so a second check never
// starts while one runs.
bool TAboutBox::Busy() const
{
    return transport_ && transport_->Running();
}

// FormShow runs on every show, not only the first, so the labels and the automatic check are
// refreshed each time the box opens.
void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TAboutBox::FormShow()
{
    CbAutoCheckUpdates->setChecked(autoCheckUpdates_);
    BbCheckUpdates->setVisible(!autoCheckUpdates_);
    LbTitle->setText(Q(texts_.ReportTexts.Title));
    LbCompanyName->setText(Q(program_.Company.str()));
    if (autoCheckUpdates_ && !Busy())
        CheckForNewRelease();
}

void TAboutBox::BbCheckUpdatesClick()
{
    if (!Busy())
        CheckForNewRelease();
}

void TAboutBox::CbAutoCheckUpdatesClick()
{
    // Stored as "1" or "0", which the constructor reads back through ParseBoolean the next time
    // the box is made.
    autoCheckUpdates_ = CbAutoCheckUpdates->isChecked();
    BbCheckUpdates->setVisible(!autoCheckUpdates_);
    settings_.Write(AutoCheckUpdatesSetting, autoCheckUpdates_ ? "1" : "0");
}

void TAboutBox::ProgramIconDblClick()
{
    if (ToggleExpertMode)
        ToggleExpertMode();
}

// ---------------------------------------------------------------------------------------
// The update check

void TAboutBox::Failed(const QString& text)
{
    // The transfer state is reset before the modal error opens, so the bar is hidden and the
    // button usable while the message is up.
    EndTransfer();
    Messages().Error(this, MessageTitle, text);
}

void TAboutBox::Progress(qint64 received, qint64 total)
{
    PbDownload->setVisible(true);
    // With a known size the bar shows the share received: 50 of 200 bytes gives 200·50/200 = 50.
    // The product is formed in qint64 before dividing, and std::min keeps the value at
    // ProgressSteps if more arrives than announced. With no size (total 0 or less) the value steps
    // by one and wraps at 200, so the bar keeps moving.
    if (total > 0)
        PbDownload->setValue(static_cast<int>(ProgressSteps * std::min(received, total) / total));
    else
        PbDownload->setValue((PbDownload->value() + 1) % ProgressSteps);
}

void TAboutBox::EndTransfer()
{
    PbDownload->setValue(ProgressSteps);
    PbDownload->setVisible(false);
    BbCheckUpdates->setEnabled(true);
}

void TAboutBox::CheckForNewRelease()
{
    // A missing or blank setting counts as no service at all; surrounding spaces are trimmed
    // first.
    const QString address = QString::fromStdString(settings_.Read(UpdateServiceSetting).value_or("")).trimmed();
    if (address.isEmpty()) {
        LbLatestRelease->setText("No update service is set up, so no check is made.");
        LbLatestRelease->setToolTip(QString("Its address is the setting %1.").arg(UpdateServiceSetting));
        return;
    }
    const QUrl service(address);
    // RefusedServiceAddress gives a reason for an address it will not use, or an empty text when
    // the address is accepted.
    if (const QString refused = RefusedServiceAddress(service); !refused.isEmpty()) {
        Messages().Error(this, MessageTitle,
                         "The update service address \"" + address + "\" is not used: " + refused + ".");
        return;
    }
    // Kept for the release notes and installer requests later in the chain, which build their URLs
    // from the same service.
    service_ = service;
    BbCheckUpdates->setEnabled(false);
    PbDownload->setValue(0);
    PbDownload->setVisible(true);
    // Limits.Query bounds this request. The first callback gets the whole body and a failure text,
    // which is empty on success; the second reports progress.
    FetchWhole(
        *transport_, UpdateCheckUrl(service_), Limits.Query,
        [this](const QByteArray& bytes, const QString& failure) { CheckDone(bytes, failure); },
        [this](qint64 received, qint64 total) { Progress(received, total); });
}

void TAboutBox::CheckDone(const QByteArray& bytes, const QString& failure)
{
    if (!failure.isEmpty()) {
        Failed("The update check failed: " + failure + ".");
        return;
    }
    const auto read = ReadUpdateReply(bytes);
    // ReadUpdateReply yields either a TUpdateReply or a QString reason, and the reason branch is
    // handled first.
    if (const QString* refused = std::get_if<QString>(&read)) {
        Failed("The update service's reply was not read: " + *refused + ".");
        return;
    }
    reply_ = std::get<TUpdateReply>(read);
    // A non-empty Message from the service is shown as information and ends the check without
    // comparing releases.
    if (!reply_.Message.isEmpty()) {
        EndTransfer();
        Messages().Information(this, MessageTitle, reply_.Message);
        return;
    }
    // ReleaseNumber turns the reply's latest release text into an integer compared directly with
    // programVersionNumber_; text it cannot read gives no value.
    const std::optional<int> latest = ReleaseNumber(reply_.Latest);
    if (!latest) {
        Failed("The update service's reply gives no latest release of the form 80.13 (it gives \"" +
               reply_.Latest + "\").");
        return;
    }
    LbLatestRelease->setText(Q(texts_.txtLatestRelease) + ReleaseForDisplay(reply_.Latest));
    LbLatestRelease->setToolTip(QString());
    // Expert mode offers the notes of the latest release even when this one is as new.
    const bool newer = programVersionNumber_ < *latest;
    // The label already shows the latest release; without a newer one, and outside expert mode,
    // the chain stops here.
    if (!newer && !options_.ExpertMode) {
        EndTransfer();
        return;
    }
    FetchWhole(
        *transport_, ReleaseNotesUrl(service_), Limits.Notes,
        [this](const QByteArray& notes, const QString& notesFailure) {
            if (!notesFailure.isEmpty()) {
                Failed("The release notes could not be fetched: " + notesFailure + ".");
                return;
            }
            EndTransfer();
            // Asked once this transfer has ended, outside its report.
            QMetaObject::invokeMethod(
                this, [this, text = QString::fromUtf8(notes)] { OfferNotes(text); }, Qt::QueuedConnection);
        },
        [this](qint64 received, qint64 total) { Progress(received, total); });
}

void TAboutBox::OfferNotes(const QString& notes)
{
    // Nothing is downloaded when AskReleaseNotes is empty or returns false, which is the user
    // choosing No.
    if (AskReleaseNotes && AskReleaseNotes(this, ReleaseForDisplay(reply_.Latest), notes))
        DownloadAndSave();
}

void TAboutBox::DownloadAndSave()
{
    const std::optional<int> latest = ReleaseNumber(reply_.Latest);
    // Checked again because expert mode reaches this point even when the running release is as new
    // as the latest.
    if (!latest || programVersionNumber_ >= *latest) {
        Messages().Information(this, MessageTitle,
                               "none: this release is the latest, so nothing is downloaded.");
        return;
    }
    // No download starts without a SHA-256 to check the installer against.
    if (reply_.Sha256.isEmpty()) {
        Messages().Error(this, MessageTitle,
                         "The update service gave no SHA-256 for the installer, so it is not downloaded.");
        return;
    }
    // mkpath also returns true when the folder already exists, so only a failure to create it
    // stops the download.
    if (!QDir().mkpath(DownloadFolder)) {
        Messages().Error(this, MessageTitle, "The downloads folder " + DownloadFolder + " cannot be made.");
        return;
    }
    const QString release = ReleaseForDisplay(reply_.Latest);
    QString file;
    // FreeInstallerName may throw EngineError; its message is shown and nothing is downloaded.
    try {
        file = FreeInstallerName(DownloadFolder, release);
    } catch (const EngineError& error) {
        Messages().Error(this, MessageTitle,
                         "The installer was not saved: " + QString::fromUtf8(error.what()));
        return;
    }
    BbCheckUpdates->setEnabled(false);
    PbDownload->setValue(0);
    PbDownload->setVisible(true);
    // DownloadVerified gets the target file and the expected SHA-256; its callback reports a
    // failure text that is empty on success.
    DownloadVerified(
        *transport_, InstallerUrl(service_, reply_.Latest), Limits.Installer, file, reply_.Sha256,
        [this, file, release](const QString& failure) {
            if (!failure.isEmpty()) {
                Failed("The installer was not saved: " + failure + ".");
                return;
            }
            EndTransfer();
            Messages().Information(this, MessageTitle,
                                   "The installer of release " + release + " was saved as " + file +
                                       ". It has not been started: close Orvel, then run it from there.");
            if (ShowFolder)
                ShowFolder(QFileInfo(file).absolutePath());
        },
        [this](qint64 received, qint64 total) { Progress(received, total); });
}

// ---------------------------------------------------------------------------------------
// Release notes and contact

TFmReleaseNotes::TFmReleaseNotes(const QString& release, const QString& notes, QWidget* parent) : QDialog(parent)
{
    setObjectName("FmReleaseNotes");
    setWindowTitle("Release Notes");
    setModal(true);
    resize(472, 600);
    LbReleaseNoMessage =
        NewNamed<QLabel>("LbReleaseNoMessage", "Release " + release + " available. " + "Download now?", this);
    ReReadme = NewNamed<QPlainTextEdit>("ReReadme", this);
    ReReadme->setReadOnly(true);
    ReReadme->setPlainText(notes);
    // Only the palette's Base role changes, giving the read-only notes a cream background.
    QPalette cream = ReReadme->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    ReReadme->setPalette(cream);
    BitBtn1 = NewNamed<QPushButton>("BitBtn1", "Yes", this);
    BitBtn2 = NewNamed<QPushButton>("BitBtn2", "No", this);
    // No is the default button, so pressing Enter declines the download; only Yes accepts the
    // dialog.
    BitBtn2->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbReleaseNoMessage);
    layout->addWidget(ReReadme, 1);
    layout->addLayout(RightAlignedRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TContact::TContact(const SettingsStore& settings, CountrySetting region, const TInterfaceTexts& texts,
                   const TProgramOptions& options, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("Contact");
    setWindowTitle("Contact");
    setModal(true);
    // One text for New Zealand, another for every other region.
    const char* setting =
        region == CountrySetting::NewZealand ? "ContactTextNewZealand" : "ContactTextAustralia";
    // An unset or empty setting shows a message naming the setting instead of an empty box.
    const QString text = QString::fromStdString(settings.Read(setting).value_or(""));
    Label2 = new QLabel(text.isEmpty() ? QString("No contact details are set up (setting %1).").arg(setting) : text,
                        this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label2->setMinimumWidth(200);
    // Falls back to "OK" when the language gives no text for the button.
    OKBtn = NewNamed<QPushButton>("OKBtn", Q(texts.txtOK.empty() ? std::string("OK") : texts.txtOK), this);
    OKBtn->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2, 1);
    layout->addWidget(OKBtn, 0, Qt::AlignRight);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    SetLanguageWindowTexts(this, texts, options);
}
