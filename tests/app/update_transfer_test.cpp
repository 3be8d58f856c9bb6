// The update check's transfers against a server on its own thread that makes its reply
// as it sends it: a reply without end is refused at the size limit without being read
// whole, a reply that drips ends at the deadline, a large installer is hashed as it
// streams, and all the while the window's event loop keeps running.

#include "app/update_check.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace {

constexpr qint64 MB = 1024 * 1024;

// Answers the one GET it gets with `Bytes` bytes of 'x', made as they are sent: as fast as
// the client takes them (with or without announcing their length), or one every `DripMs`.
class StreamingServer {
  public:
    struct Body {
        qint64 Bytes = 0;
        bool Announced = false;
        int DripMs = 0;
    };

    explicit StreamingServer(Body body) : body_(body)
    {
        std::promise<quint16> listening;
        auto port = listening.get_future();
        thread_ = std::thread([this, &listening] { Run(listening); });
        port_ = port.get();
    }
    ~StreamingServer()
    {
        stop_ = true;
        thread_.join();
    }
    StreamingServer(const StreamingServer&) = delete;
    StreamingServer& operator=(const StreamingServer&) = delete;

    QUrl Url() const { return QUrl(QString("http://127.0.0.1:%1/installer").arg(port_)); }
    // Bytes of the body that left the server.
    qint64 Sent() const { return sent_; }

  private:
    void Run(std::promise<quint16>& listening)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        listening.set_value(server.serverPort());
        while (!stop_ && !server.waitForNewConnection(20)) {
        }
        if (stop_)
            return;
        QTcpSocket* socket = server.nextPendingConnection();
        QByteArray request;
        while (!stop_ && !request.contains("\r\n\r\n"))
            if (socket->waitForReadyRead(20))
                request += socket->readAll();
        QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (body_.Announced)
            head += "Content-Length: " + QByteArray::number(body_.Bytes) + "\r\n";
        socket->write(head + "\r\n");
        const QByteArray chunk(body_.DripMs > 0 ? 1 : 64 * 1024, 'x');
        qint64 queued = 0;
        while (!stop_ && queued < body_.Bytes && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->bytesToWrite() < 4 * chunk.size()) {
                const qint64 n = std::min<qint64>(chunk.size(), body_.Bytes - queued);
                socket->write(chunk.constData(), n);
                queued += n;
            }
            socket->waitForBytesWritten(20);
            sent_ = queued - socket->bytesToWrite();
            if (body_.DripMs > 0)
                socket->waitForReadyRead(body_.DripMs); // also wakes when the client leaves
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(1000);
    }

    Body body_;
    quint16 port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<qint64> sent_ = 0;
    std::thread thread_;
};

QString Sha256Of(qint64 bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(bytes, 'x'));
    return QString::fromLatin1(hash.result().toHex());
}

class UpdateTransferTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        transport.TimeoutMs = 300;
    }

    // Downloads from `server` and runs the event loop until the download ends (at most
    // twenty seconds), timing the loop's turns meanwhile.
    QString Download(const StreamingServer& server, TransferLimit limit, const QString& sha256)
    {
        QEventLoop loop;
        QString failure = "the download did not end";
        bool ended = false;
        QTimer tick;
        tick.setInterval(5);
        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestPause = std::max(longestPause, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
        });
        tick.start();
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        DownloadVerified(transport, server.Url(), limit, File(), sha256, [&](const QString& why) {
            failure = why;
            ended = true;
            loop.quit();
        });
        if (!ended)
            loop.exec();
        if (!ended)
            transport.Abort();
        seconds = clock.elapsed() / 1000.0;
        return failure;
    }
    QString File() const { return QDir(folder.path()).filePath("OrvelUpdate-8.0.13.exe"); }
    QStringList LeftInFolder() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    NetworkUpdateTransport transport{'.'};
    QTemporaryDir folder;
    qint64 longestPause = 0; // ms between two turns of the event loop
    double seconds = 0;
};

TEST_F(UpdateTransferTest, AReplyWithoutEndIsRefusedAtTheLimitWithoutBeingReadWhole)
{
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced ? "length announced" : "length not announced");
        longestPause = 0;
        StreamingServer server({1024 * MB, announced, 0});
        const QString failure = Download(server, {8 * MB, 20000}, Sha256Of(0));
        EXPECT_TRUE(failure.contains("larger than 8 MB")) << failure.toStdString();
        // What the sockets held on the way at most; far from the gigabyte offered.
        EXPECT_LT(server.Sent(), 64 * MB);
        EXPECT_TRUE(LeftInFolder().isEmpty()) << LeftInFolder().join(", ").toStdString();
        EXPECT_LT(longestPause, 500) << "the event loop kept running";
    }
}

TEST_F(UpdateTransferTest, AReplyThatDripsEndsAtTheDeadline)
{
    // A byte every 50 ms: never quiet for the 300 ms that count as silence.
    StreamingServer server({1024 * MB, false, 50});
    const QString failure = Download(server, {256 * MB, 1000}, Sha256Of(0));
    EXPECT_TRUE(failure.contains("did not send it all within 1 seconds")) << failure.toStdString();
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 10);
    EXPECT_GT(server.Sent(), 0);
    EXPECT_TRUE(LeftInFolder().isEmpty());
}

TEST_F(UpdateTransferTest, ALargeInstallerIsHashedAsItStreamsAndKeptWhenItMatches)
{
    constexpr qint64 size = 48 * MB;
    StreamingServer server({size, true, 0});
    const QString failure = Download(server, {64 * MB, 20000}, Sha256Of(size));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(QFileInfo(File()).size(), size);
    EXPECT_EQ(LeftInFolder(), QStringList{"OrvelUpdate-8.0.13.exe"});
    EXPECT_LT(longestPause, 500) << "the event loop kept running";
}

// The installer is made new: a symbolic link where it goes, even one that leads nowhere,
// is never written through, and nothing is left behind.
TEST_F(UpdateTransferTest, AnInstallerIsNeverWrittenThroughALink)
{
    const QString elsewhere = QDir(folder.path()).filePath("elsewhere.exe");
    ASSERT_TRUE(QFile::link(elsewhere, File()));
    StreamingServer server({MB, true, 0});
    const QString failure = Download(server, {8 * MB, 20000}, Sha256Of(MB));
    EXPECT_TRUE(failure.contains("File exists")) << failure.toStdString();
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(QFileInfo(File()).isSymLink());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"OrvelUpdate-8.0.13.exe"});
    EXPECT_EQ(FreeInstallerName(folder.path(), "8.0.13"), QDir(folder.path()).filePath("OrvelUpdate-8.0.13 (2).exe"));
}

} // namespace
