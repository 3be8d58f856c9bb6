#pragma once

// The update check: the address of the update service (a setting), the service's reply
// read strictly, the comparison with this release, and the installer downloaded into a
// folder of the user's choosing only when it matches the SHA-256 the reply gives. The
// network sits behind UpdateTransport, so the check runs against any server and the
// window never waits on it.

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;

// The setting that holds the update service's address.
inline constexpr const char* UpdateServiceSetting = "UpdateServiceAddress";

// What one request may take: at most `Bytes`, all of it within `DeadlineMs`.
struct TransferLimit {
    qint64 Bytes = 0;
    int DeadlineMs = 0;
};

// The limits of the update check's three requests. An installer is far larger than the
// query, but still bounded: a reply without end never fills the disk or holds the check.
struct UpdateLimits {
    TransferLimit Query{64 * 1024, 30'000};
    TransferLimit Notes{1024 * 1024, 60'000};
    TransferLimit Installer{256LL * 1024 * 1024, 30 * 60'000};
};

// What the service answered to the version query.
struct TUpdateReply {
    QString Message; // a root holding only text: a message for the user
    QString Current;
    QString Latest; // "80.13": version 8.0, release 13
    QString Procedure;
    QString Sha256; // of the installer, 64 hexadecimal digits
};

// Reads the version query's reply: no document type declaration; a root element of any
// name that holds either only text or the elements current, latest, procedure and sha256,
// each at most once and holding only text. Gives the reason when the reply is refused.
std::variant<TUpdateReply, QString> ReadUpdateReply(const QByteArray& bytes);

// The release number of a latest-release text of the form digits.digits, as the program's
// version number counts it (80.13 gives 8013); nothing for any other text.
std::optional<int> ReleaseNumber(const QString& latest);
// The latest release as the user reads it: "80.13" gives "8.0.13".
QString ReleaseForDisplay(const QString& latest);

// Why an address cannot serve the update check; empty when it can. Only HTTPS is taken,
// or plain HTTP to a loopback address (a test server on this machine).
QString RefusedServiceAddress(const QUrl& address);
// The service's resources, relative to its address.
QUrl UpdateCheckUrl(const QUrl& service);
QUrl ReleaseNotesUrl(const QUrl& service);
QUrl InstallerUrl(const QUrl& service, const QString& latest);

// One GET at a time, reported piece by piece.
class UpdateTransport {
  public:
    struct Handlers {
        std::function<void(const QByteArray& piece)> Data;
        std::function<void(qint64 received, qint64 total)> Progress; // total -1 when unknown
        // Once, at the end: an empty text when the whole reply arrived, else the reason.
        std::function<void(const QString& failure)> Finished;
    };
    virtual ~UpdateTransport() = default;
    // Starts a GET of `url` that fails when it brings more than `limit.Bytes` or is not
    // done within `limit.DeadlineMs`; a running one is dropped first.
    virtual void Get(const QUrl& url, TransferLimit limit, Handlers handlers) = 0;
    // Drops the running GET; its handlers are not called any more.
    virtual void Abort() = 0;
    virtual bool Running() const = 0;
};

// The transport over the platform's network access. Redirects are followed only to
// addresses the update check accepts; a GET that receives nothing for TimeoutMs fails. The
// network is read on the platform's own thread into a small buffer, so a large reply
// reaches the window's thread in small pieces and is never held whole; a reply announced
// larger than the limit is refused before its body is read. The times its failures name
// carry the decimal mark `decimalSeparator` of the user's number format.
class NetworkUpdateTransport : public QObject, public UpdateTransport {
    Q_OBJECT
  public:
    explicit NetworkUpdateTransport(char decimalSeparator, QObject* parent = nullptr);
    ~NetworkUpdateTransport() override;
    void Get(const QUrl& url, TransferLimit limit, Handlers handlers) override;
    void Abort() override;
    bool Running() const override { return reply_ != nullptr; }

    int TimeoutMs = 15000;
    // The most the platform reads ahead of the handlers.
    static constexpr qint64 ReadAhead = 256 * 1024;

  private:
    void Received(const QByteArray& piece);
    void Finish(const QString& failure);
    QString TooLarge() const;

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    QTimer timer_;    // nothing received for TimeoutMs
    QTimer deadline_; // the whole GET took too long
    Handlers handlers_;
    TransferLimit limit_;
    qint64 received_ = 0;
    char decimalSeparator_;
};

// Collects a whole reply, then hands it over with the reason it failed (empty when not).
void FetchWhole(UpdateTransport& transport, const QUrl& url, TransferLimit limit,
                std::function<void(const QByteArray& bytes, const QString& failure)> done,
                std::function<void(qint64 received, qint64 total)> progress = {});

// Downloads `url` into `file` through a temporary file beside it, hashing the pieces as
// they arrive; the temporary file becomes the file only when the bytes hash to `sha256`
// and nothing has taken the name meanwhile (a symbolic link neither: nothing is written
// through one), otherwise nothing is left behind. `done` gets the reason when it failed.
void DownloadVerified(UpdateTransport& transport, const QUrl& url, TransferLimit limit, const QString& file,
                      const QString& sha256,
                      std::function<void(const QString& failure)> done,
                      std::function<void(qint64 received, qint64 total)> progress = {});

// A name for the installer of a release in `folder` that nothing has yet, not even a
// symbolic link. A folder whose name several folders answer to raises EngineError
// (LocalFilePath).
QString FreeInstallerName(const QString& folder, const QString& release);
