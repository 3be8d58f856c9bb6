/*
 * Checks for a newer release and fetches it. ReadUpdateReply turns the service's XML into either a
 * plain message or release data, and the URL helpers build addresses under the service's root.
 * NetworkUpdateTransport runs one GET at a time under a byte limit, an idle timeout and an overall
 * deadline. It hands each received piece to Data, and a transfer that ends on its own calls
 * Finished exactly once; Abort ends a transfer without calling it. FetchWhole gathers a whole
 * reply in memory. DownloadVerified streams the installer into a new file, hashes it as it goes
 * and keeps the file only when the hash matches.
 */
#include "app/update_check.h"

#include "widgets/local_file_path.h"
#include "widgets/shown_numbers.h"

#include "engine/engine_error.h"
#include "engine/new_file.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

// ---------------------------------------------------------------------------------------
// The reply

std::variant<TUpdateReply, QString> ReadUpdateReply(const QByteArray& bytes)
{
    // The result is either the reply or a clause saying why the bytes were refused. A root holding
    // only text gives a reply with Message alone; a root holding children fills the four release
    // fields.
    TUpdateReply reply;
    QXmlStreamReader xml(bytes);
    // depth counts the open elements (1 is the root, 2 a child of it); field points at the child
    // whose text is being gathered and is cleared at every end tag.
    int depth = 0;
    bool rootSeen = false;
    bool holdsElements = false;
    QString rootText;
    QString* field = nullptr;
    QStringList seen;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        // A document type declaration or an entity reference refuses the whole reply rather than
        // being expanded.
        case QXmlStreamReader::DTD:
            return QStringLiteral("it holds a document type declaration, which is not read");
        case QXmlStreamReader::EntityReference:
            return "it refers to the entity \"" + xml.name().toString() + "\", which is not read";
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1) {
                if (rootSeen)
                    return QStringLiteral("it holds more than one root element");
                rootSeen = true;
                break;
            }
            const QString name = xml.name().toString();
            // Only direct children of the root are allowed: in <r><latest><x/></latest></r>, the
            // element x is refused.
            if (depth > 2)
                return "the element \"" + name + "\" stands inside another element";
            if (name == u"current")
                field = &reply.Current;
            else if (name == u"latest")
                field = &reply.Latest;
            else if (name == u"procedure")
                field = &reply.Procedure;
            else if (name == u"sha256")
                field = &reply.Sha256;
            else
                return "it holds the element \"" + name + "\", which the update check does not know";
            // Each known child may appear only once, so a second <latest> cannot append its text
            // to the first one's.
            if (seen.contains(name))
                return "it holds the element \"" + name + "\" twice";
            seen << name;
            holdsElements = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            field = nullptr;
            break;
        case QXmlStreamReader::Characters:
            // Text directly inside the root, including whitespace between the children, goes to
            // rootText. Because field is cleared at each end tag, text after a child has closed
            // goes to rootText as well.
            if (depth == 1)
                rootText += xml.text();
            else if (depth == 2 && field)
                *field += xml.text();
            break;
        default:
            break; // the XML declaration, comments and processing instructions carry nothing
        }
    }
    // An XML error ends the loop, so well-formedness is judged here, before any rule on the
    // content.
    if (xml.hasError())
        return "it is not well-formed XML (" + xml.errorString() + ")";
    if (!rootSeen)
        return QStringLiteral("it holds no element");
    // Trimming removes the newlines and indentation between children, so only real text beside the
    // children counts as mixing a message with release data.
    rootText = rootText.trimmed();
    if (holdsElements && !rootText.isEmpty())
        return QStringLiteral("it mixes a message with release data");
    if (!holdsElements) {
        if (rootText.isEmpty())
            return QStringLiteral("it holds neither a message nor release data");
        reply.Message = rootText;
        return reply;
    }
    // The fields are trimmed so that whitespace around a value, as in <latest> 5.12 </latest>, is
    // not part of it.
    for (QString* text : {&reply.Current, &reply.Latest, &reply.Procedure, &reply.Sha256})
        *text = text->trimmed();
    // sha256 may be absent; when present it must be exactly 64 hex digits of either case, so 63
    // digits or a 'g' is refused.
    static const QRegularExpression sha256("^[0-9A-Fa-f]{64}$");
    if (!reply.Sha256.isEmpty() && !sha256.match(reply.Sha256).hasMatch())
        return QStringLiteral("its sha256 is not a SHA-256 value of 64 hexadecimal digits");
    return reply;
}

// Takes only digits, a point, then digits, and scales by 100 rounded to the nearest integer:
// "5.12" gives 512, "5.1" gives 510, "5.123" gives 512, and "v5" gives no value.
std::optional<int> ReleaseNumber(const QString& latest)
{
    static const QRegularExpression form("^[0-9]{1,6}\\.[0-9]{1,6}$");
    if (!form.match(latest).hasMatch())
        return std::nullopt;
    return static_cast<int>(std::nearbyint(latest.toDouble() * 100));
}

QString ReleaseForDisplay(const QString& latest)
{
    // Takes the first character, a point, then up to four following characters: "51203" shows as
    // "5.1203".
    return latest.left(1) + "." + latest.mid(1, 4);
}

// ---------------------------------------------------------------------------------------
// The service's address

QString RefusedServiceAddress(const QUrl& address)
{
    // An empty result means the address is accepted; a relative address or one without a host is
    // refused.
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return QStringLiteral("it is not a complete address");
    const QString scheme = address.scheme().toLower();
    if (scheme == u"https")
        return {};
    if (scheme == u"http" && QHostAddress(address.host()).isLoopback())
        return {};
    return QStringLiteral("only HTTPS is used (plain HTTP only to a test server on this computer)");
}

namespace {

QUrl Resource(const QUrl& service, const QString& relative)
{
    QUrl base = service;
    if (!base.path().endsWith('/'))
        base.setPath(base.path() + '/');
    return base.resolved(QUrl(relative));
}

} // namespace

QUrl UpdateCheckUrl(const QUrl& service)
{
    return Resource(service, "SoftwareUpdate.ashx?op=checkversion");
}

QUrl ReleaseNotesUrl(const QUrl& service)
{
    return Resource(service, "media/20800/Readme.rtf");
}

QUrl InstallerUrl(const QUrl& service, const QString& latest)
{
    return Resource(service, "SoftwareUpdate.ashx?op=getnewversion&version=" + latest);
}

// ---------------------------------------------------------------------------------------
// The network

namespace {

// A size as the user reads it.
QString ByteCount(qint64 bytes)
{
    // Only exact multiples get a larger unit: 2097152 gives "2 MB", 3072 gives "3 KB" and 1536
    // gives "1536 bytes".
    constexpr qint64 kilo = 1024;
    if (bytes >= kilo * kilo && bytes % (kilo * kilo) == 0)
        return QString::number(bytes / (kilo * kilo)) + " MB";
    if (bytes >= kilo && bytes % kilo == 0)
        return QString::number(bytes / kilo) + " KB";
    return QString::number(bytes) + " bytes";
}

QString Seconds(int ms, char decimalSeparator)
{
    return FiniteGeneralText(ms / 1000.0, 6, decimalSeparator);
}

bool IsRedirect(const QNetworkReply& reply)
{
    // A reply without a status code reads as 0, so it does not count as a redirect.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400;
}

} // namespace

NetworkUpdateTransport::NetworkUpdateTransport(char decimalSeparator, QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), decimalSeparator_(decimalSeparator)
{
    // timer_ is an idle timeout, restarted whenever data arrives, while deadline_ bounds the whole
    // transfer; each one ends the transfer through Finish with a failure.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        Finish("the update service sent nothing for " + Seconds(TimeoutMs, decimalSeparator_) + " seconds");
    });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        Finish("the update service did not send it all within " +
               Seconds(limit_.DeadlineMs, decimalSeparator_) + " seconds");
    });
}

NetworkUpdateTransport::~NetworkUpdateTransport()
{
    // Aborting here disconnects the reply, so none of its signals can reach this object after it
    // is gone.
    Abort();
}

QString NetworkUpdateTransport::TooLarge() const
{
    return "the reply is larger than " + ByteCount(limit_.Bytes) + ", the most the update check takes";
}

void NetworkUpdateTransport::Get(const QUrl& url, TransferLimit limit, Handlers handlers)
{
    // Only one transfer runs at a time: a pending one is dropped silently, and its Finished
    // handler is never called.
    Abort();
    handlers_ = std::move(handlers);
    limit_ = limit;
    received_ = 0;
    QNetworkRequest request(url);
    // With this policy each redirect waits until redirectAllowed is emitted, which the redirected
    // handler below does only for a target that passes RefusedServiceAddress, and for at most five
    // hops.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    reply_ = manager_->get(request);
    // The platform stops reading the network while this much waits for the handlers.
    reply_->setReadBufferSize(ReadAhead);
    timer_.start(TimeoutMs);
    deadline_.start(limit_.DeadlineMs);

    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        // A reply that announces a length above the limit is refused before its body arrives; a
        // redirect's own length is ignored because its body is not the reply.
        const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (!IsRedirect(*reply_) && announced.isValid() && announced.toLongLong() > limit_.Bytes)
            Finish(TooLarge());
    });
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        // Each arriving piece restarts the idle timeout, but not the deadline.
        timer_.start(TimeoutMs);
        Received(reply_->readAll());
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (const auto progress = handlers_.Progress)
            progress(received, total);
    });
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
        const QString refused = RefusedServiceAddress(target);
        if (refused.isEmpty())
            emit reply_->redirectAllowed();
        else
            Finish("the update service sent it on to " + target.toDisplayString() + ", which is not used: " +
                   refused);
    });
    connect(reply_, &QNetworkReply::finished, this, [this] {
        // On a network or HTTP error, the platform's error text becomes the failure.
        if (reply_->error() != QNetworkReply::NoError) {
            Finish(reply_->errorString());
            return;
        }
        Received(reply_->readAll());
        // Received may already have ended the transfer, through the byte limit or through a Data
        // handler that aborted it, and reply_ is then null.
        if (reply_)
            Finish(QString());
    });
}

void NetworkUpdateTransport::Received(const QByteArray& piece)
{
    // The count covers every piece so far, so the limit is checked against the running total: with
    // a limit of 1024, pieces of 600 and 500 fail on the second one, and the second piece is never
    // passed on.
    received_ += piece.size();
    if (received_ > limit_.Bytes) {
        Finish(TooLarge());
        return;
    }
    // A copy: the handler may drop this transfer, and the handler with it.
    if (const auto data = handlers_.Data; data && !piece.isEmpty())
        data(piece);
}

void NetworkUpdateTransport::Abort()
{
    timer_.stop();
    deadline_.stop();
    // exchange makes the teardown run once. Disconnecting comes before abort() so that the abort's
    // own finished signal cannot re-enter the handlers above. deleteLater is used because this may
    // run inside one of the reply's signals.
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    handlers_ = {};
}

void NetworkUpdateTransport::Finish(const QString& failure)
{
    // Finished is taken out before Abort clears handlers_. It is called only afterwards, when the
    // transport is already idle, so the handler may start another Get.
    const auto finished = std::move(handlers_.Finished);
    Abort();
    if (finished)
        finished(failure);
}

// ---------------------------------------------------------------------------------------
// Whole replies and the installer

void FetchWhole(UpdateTransport& transport, const QUrl& url, TransferLimit limit,
                std::function<void(const QByteArray& bytes, const QString& failure)> done,
                std::function<void(qint64 received, qint64 total)> progress)
{
    // The buffer is shared by the Data and Finished handlers and lives as long as the transport
    // holds them.
    auto bytes = std::make_shared<QByteArray>();
    UpdateTransport::Handlers handlers;
    handlers.Data = [bytes](const QByteArray& piece) { bytes->append(piece); };
    handlers.Progress = std::move(progress);
    handlers.Finished = [bytes, done = std::move(done)](const QString& failure) {
        // On failure the caller gets an empty byte array instead of a partial reply.
        done(failure.isEmpty() ? *bytes : QByteArray(), failure);
    };
    transport.Get(url, limit, std::move(handlers));
}

namespace {

// The installer on its way to the disk: a file made new, which takes its name only when
// committed, and the hash of what was written. Dropping it leaves nothing behind.
struct InstallerDownload {
    // Making the path or the new file may throw an EngineError, which DownloadVerified reports
    // before any transfer starts.
    explicit InstallerDownload(const QString& file) : File(LocalFilePath(file)) {}
    std::optional<TNewFile> File;
    QCryptographicHash Hash{QCryptographicHash::Sha256};
};

QString Reason(const EngineError& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

void DownloadVerified(UpdateTransport& transport, const QUrl& url, TransferLimit limit, const QString& file,
                      const QString& sha256,
                      std::function<void(const QString& failure)> done,
                      std::function<void(qint64 received, qint64 total)> progress)
{
    std::shared_ptr<InstallerDownload> download;
    try {
        // A file that cannot be made fails the call at once through done, and nothing is fetched.
        download = std::make_shared<InstallerDownload>(file);
    } catch (const EngineError& error) {
        done(Reason(error));
        return;
    }
    UpdateTransport::Handlers handlers;
    // `transport` is captured by reference, so it must outlive the transfer.
    handlers.Data = [download, &transport, done](const QByteArray& piece) {
        download->Hash.addData(piece);
        try {
            download->File->Write(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
        } catch (const EngineError& error) {
            // Resetting the file drops the partial download. Abort clears the handlers, so
            // Finished never runs and done is called only once, here.
            download->File.reset();
            transport.Abort();
            done(Reason(error));
        }
    };
    handlers.Progress = std::move(progress);
    handlers.Finished = [download, expected = sha256.toLower(), done](const QString& failure) {
        if (!failure.isEmpty()) {
            download->File.reset();
            done(failure);
            return;
        }
        // toHex gives lowercase digits and the expected value is lowercased too, so a hash sent in
        // uppercase still matches. An empty sha256 matches no download, so the file is discarded.
        if (QString::fromLatin1(download->Hash.result().toHex()) != expected) {
            download->File.reset();
            done(QStringLiteral("the downloaded installer does not match the SHA-256 the update service "
                                "gave for it; it was discarded"));
            return;
        }
        try {
            // Only now does the new file take its name, so a failed or mismatched download never
            // appears under it.
            download->File->Commit();
        } catch (const EngineError& error) {
            download->File.reset();
            done(Reason(error));
            return;
        }
        done(QString());
    };
    transport.Get(url, limit, std::move(handlers));
}

QString FreeInstallerName(const QString& folder, const QString& release)
{
    const QDir dir(folder);
    // A symbolic link takes its name too, even one that leads nowhere.
    auto taken = [](const QString& name) {
        // The error_code overload does not throw; the path's status alone decides whether the name
        // is free.
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(LocalFilePath(name), error));
    };
    // Tries the release's plain name first, then the same name with " (2)", " (3)" and so on
    // before ".exe", until one is free.
    QString name = dir.filePath("OrvelUpdate-" + release + ".exe");
    for (int n = 2; taken(name); ++n)
        name = dir.filePath("OrvelUpdate-" + release + " (" + QString::number(n) + ").exe");
    return name;
}
