// The about box's update check against a small HTTP server on this machine's loopback
// address, started and stopped by each test: what a reply offers, what a bad reply, a
// silent server and a wrong checksum report, and that nothing is left behind but a
// verified installer in the downloads folder.

#include "window_test_support.h"

#include "app/about_box.h"
#include "app/language_switch.h"
#include "app/program_settings.h"
#include "app/update_check.h"

#include "engine/display_units.h"
#include "engine/program_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Answers GET requests by their target from a table; a target marked Silent is accepted
// and never answered, one in Drips gets its body a byte at a time, one byte every so many
// milliseconds.
class LocalUpdateServer {
  public:
    // One canned answer: status and body are written with Content-Length and Connection: close
    // headers, and Silent makes the server read the request and never answer, which the box must
    // report as silence.
    struct Response {
        QByteArray Body;
        int Status = 200;
        QByteArray Headers; // further header lines, each ending in CRLF
        bool Silent = false;
    };

    // Listens on a loopback port the system chooses (port 0), and each accepted socket is served
    // whenever new bytes arrive. A failed listen is reported through Listening rather than thrown,
    // so SetUp can assert it.
    LocalUpdateServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
        });
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
    }
    bool Listening() const { return listening_; }
    // The service address the tests store in the settings; it is plain HTTP, which is accepted for
    // a loopback host, as the ReleaseNumbersAndAddresses test shows.
    QString Address() const { return QString("http://127.0.0.1:%1/").arg(server_.serverPort()); }

    // Keyed by the exact request target, path and query together; a target not listed gets a 404.
    std::map<QByteArray, Response> Routes;
    std::map<QByteArray, int> Drips;
    // Every target requested, in order, including those answered Silent; tests use it to show that
    // a request was or was not made.
    QList<QByteArray> Requests;

  private:
    // A request may arrive in pieces, so bytes collect per socket until the blank line ending the
    // headers; only then is the target read. Request bodies are never read.
    void Serve(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // The target is the second space-separated word of the request line: GET /a?b HTTP/1.1
        // gives /a?b.
        const QByteArray target = buffer.split(' ').value(1);
        buffer.clear();
        Requests << target;
        const auto route = Routes.find(target);
        // A silent target is recorded, but the socket is left open with nothing sent.
        if (route != Routes.end() && route->second.Silent)
            return;
        const Response response = route != Routes.end() ? route->second : Response{"not here", 404, {}, false};
        // The reason phrase is always X; only the status code and Content-Length matter. Extra
        // headers, such as a Location line for the redirect case, come before the final blank
        // line.
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(response.Status) + " X\r\nContent-Length: " +
                                QByteArray::number(response.Body.size()) + "\r\nConnection: close\r\n" +
                                response.Headers + "\r\n";
        // A dripping target gets its header at once and its body one byte per tick, so the
        // connection is never quiet long enough to count as silent, yet the whole reply outlasts a
        // short time limit.
        if (const auto drip = Drips.find(target); drip != Drips.end()) {
            socket->write(head);
            Drip(socket, response.Body, drip->second);
            return;
        }
        // Header and body go out together, and the socket is closed after the write, matching
        // Connection: close.
        socket->write(head + response.Body);
        socket->disconnectFromHost();
    }

    // The timer is parented to the socket, so it goes when the socket does; the shared counter
    // lets the copied lambda advance across ticks. At 20 ms per byte, the 38,000-byte installer
    // would take about 760 seconds.
    void Drip(QTcpSocket* socket, const QByteArray& body, int intervalMs)
    {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            // Stops once the peer has gone or the last byte has been sent, then closes the socket.
            if (socket->state() != QAbstractSocket::ConnectedState || *sent == body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            // mid(sent, 1) sends a single byte, then sent moves on to the next.
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(intervalMs);
    }

    QTcpServer server_;
    bool listening_ = false;
    // Partial requests per socket; an entry is cleared after each complete request but never
    // removed.
    std::map<QTcpSocket*, QByteArray> buffers_;
};

// Targets relative to the service address: the version query, the release notes, and the installer
// for release 80.13, the one the replies announce.
const QByteArray CheckTarget = "/SoftwareUpdate.ashx?op=checkversion";
const QByteArray NotesTarget = "/media/20800/Readme.rtf";
const QByteArray InstallerTarget = "/SoftwareUpdate.ashx?op=getnewversion&version=80.13";
// A body of 19 bytes repeated 2000 times, 38,000 bytes: under the 64 KB installer limit used
// below, while twice its size, 76,000, exceeds it.
const QByteArray Installer = QByteArray("MZ installer bytes ").repeated(2000);

// Lower-case hex, as the reply carries it; one test sends it upper-case to show that case does not
// matter.
QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Builds a well-formed reply naming current release 80.12 and the given latest one; without a hash
// the sha256 element is left out, which the box refuses when it comes to download.
QByteArray Reply(const QByteArray& latest, const QByteArray& sha256 = {})
{
    QByteArray xml = "<?xml version=\"1.0\"?><update><current>80.12</current><latest>" + latest +
                     "</latest><procedure>download</procedure>";
    if (!sha256.isEmpty())
        xml += "<sha256>" + sha256 + "</sha256>";
    return xml + "</update>";
}

class UpdateCheckTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ChangeLanguage(nullptr, texts, options); // the interface texts, as the program's start fills them
        ASSERT_TRUE(server.Listening());
        ASSERT_TRUE(downloads.isValid());
        // Every box made in a test reads this address unless the test overwrites the setting.
        settings.Write(UpdateServiceSetting, server.Address().toStdString());
        // The notes hold markup and RTF-like text, so a test can see they reach the prompt exactly
        // as sent.
        server.Routes[NotesTarget] = {"Release 8.0.13\n<b>Faster</b> {\\rtf1 kept as typed}", 200, {}, false};
        server.Routes[InstallerTarget] = {Installer, 200, {}, false};
    }

    std::unique_ptr<TAboutBox> MakeBox()
    {
        // 8012 is the running release, so an 80.12 reply counts as the same release and 80.13 as
        // newer.
        auto box = std::make_unique<TAboutBox>(settings, 8012, program, texts, options, units);
        auto transport = std::make_unique<NetworkUpdateTransport>('.');
        // This silence limit of 1500 ms is the 1.5 seconds quoted in the silent-server messages.
        transport->TimeoutMs = 1500; // long enough that a loaded machine still answers in time
        box->SetTransport(std::move(transport));
        box->DownloadFolder = downloads.path();
        // Replaces the release-notes prompt: records the offered release and notes and returns
        // answerYes, so the check continues without a user.
        box->AskReleaseNotes = [this](QWidget*, const QString& release, const QString& notes) {
            offered << release;
            offeredNotes = notes;
            return answerYes;
        };
        // Records the folder the box would open after a saved download instead of opening it.
        box->ShowFolder = [this](const QString& folder) { shownFolders << folder; };
        return box;
    }

    // Runs the check and waits, at most five seconds, until it and whatever it started
    // has ended.
    void Check(TAboutBox& box)
    {
        // The check runs asynchronously. The loop polls every 20 ms and stops only after five
        // polls in a row find the box idle, so a step begun right after another, notes then
        // installer, is not missed.
        box.CheckForNewRelease();
        QElapsedTimer clock;
        clock.start();
        int quiet = 0;
        while (quiet < 5 && clock.elapsed() < 5000) {
            QTest::qWait(20);
            quiet = box.Busy() ? 0 : quiet + 1;
        }
        ASSERT_FALSE(box.Busy()) << "the check ends within five seconds";
    }

    QStringList Downloaded() const
    {
        // Hidden and system entries are listed too, so no leftover temporary file can slip past
        // the empty-folder checks.
        return QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    RecordingMessages messages;
    MemorySettingsStore settings;
    TProgramSettings program;
    TProgramOptions options;
    TDisplayUnits units;
    TInterfaceTexts texts;
    LocalUpdateServer server;
    QTemporaryDir downloads;
    QStringList offered;
    QString offeredNotes;
    QStringList shownFolders;
    // What the release-notes prompt answers; false means the user declines the download.
    bool answerYes = false;
};

TEST_F(UpdateCheckTest, TheSameReleaseOffersNothingANewerOneItsNotes)
{
    // The same release as the box's 8012: nothing is offered, but the label still shows it.
    server.Routes[CheckTarget] = {Reply("80.12", Sha256(Installer)), 200, {}, false};
    auto box = MakeBox();
    Check(*box);
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("; ").toStdString();
    EXPECT_EQ(box->LbLatestRelease->text(), "Latest Release is 8.0.12");

    // The same box asked again, now about a newer release; answerYes is false, so the notes are
    // offered and the download declined.
    server.Routes[CheckTarget] = {Reply("80.13", Sha256(Installer)), 200, {}, false};
    Check(*box);
    ASSERT_EQ(offered, QStringList{"8.0.13"});
    EXPECT_EQ(offeredNotes, "Release 8.0.13\n<b>Faster</b> {\\rtf1 kept as typed}");
    EXPECT_EQ(box->LbLatestRelease->text(), "Latest Release is 8.0.13");
    EXPECT_FALSE(server.Requests.contains(InstallerTarget)) << "No downloads nothing";
    EXPECT_TRUE(Downloaded().isEmpty());
}

TEST_F(UpdateCheckTest, ReleaseNotesAreShownAsPlainText)
{
    // Markup and an image from another host; shown as plain text, both appear literally rather
    // than being rendered.
    TFmReleaseNotes notes("8.0.13", "<b>Faster</b> <img src=\"http://elsewhere/x.png\">");
    EXPECT_EQ(notes.LbReleaseNoMessage->text(), "Release 8.0.13 available. Download now?");
    EXPECT_EQ(notes.ReReadme->toPlainText(), "<b>Faster</b> <img src=\"http://elsewhere/x.png\">");
    EXPECT_TRUE(notes.ReReadme->isReadOnly());
}

TEST_F(UpdateCheckTest, AVerifiedInstallerIsSavedInTheDownloadsFolderAndNotRun)
{
    // The hash is in upper-case hex and still verifies, so the comparison ignores case.
    server.Routes[CheckTarget] = {Reply("80.13", Sha256(Installer).toUpper()), 200, {}, false};
    answerYes = true;
    auto box = MakeBox();
    Check(*box);
    // The file name is built from the displayed release, 8.0.13.
    ASSERT_EQ(Downloaded(), QStringList{"OrvelUpdate-8.0.13.exe"});
    QFile saved(QDir(downloads.path()).filePath("OrvelUpdate-8.0.13.exe"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), Installer);
    EXPECT_EQ(shownFolders, QStringList{QDir(downloads.path()).absolutePath()});
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("has not been started"));
    // Nothing is written beside the program itself.
    EXPECT_FALSE(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath("OrvelUpdate-8.0.13.exe")));

    // A second download keeps the first file.
    Check(*box);
    // The second file takes another name rather than overwriting the first.
    EXPECT_EQ(Downloaded().size(), 2);
}

// A symbolic link named like the installer, even one that leads nowhere, takes that name:
// the installer goes under the next name and nothing is written where the link leads.
TEST_F(UpdateCheckTest, AnInstallerIsNeverWrittenThroughALinkOfItsName)
{
    server.Routes[CheckTarget] = {Reply("80.13", Sha256(Installer)), 200, {}, false};
    answerYes = true;
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath("target.exe");
    // The link points at a file that does not exist, in another temporary folder.
    ASSERT_TRUE(QFile::link(target, QDir(downloads.path()).filePath("OrvelUpdate-8.0.13.exe")));
    auto box = MakeBox();
    Check(*box);
    EXPECT_FALSE(QFileInfo::exists(target));
    // The next free name adds (2) before the extension.
    QFile saved(QDir(downloads.path()).filePath("OrvelUpdate-8.0.13 (2).exe"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << messages.Shown.join("; ").toStdString();
    EXPECT_EQ(saved.readAll(), Installer);
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("OrvelUpdate-8.0.13 (2).exe")) << messages.Shown.front().toStdString();
}

TEST_F(UpdateCheckTest, AnInstallerThatIsNotTheOneAnnouncedLeavesNothingBehind)
{
    struct Case {
        const char* name;
        QByteArray sha256;
        LocalUpdateServer::Response installer;
        const char* message;
    };
    // Each case breaks one part of the download after the user says yes: the hash is wrong or
    // missing, the installer request is never answered, or it gets a 404.
    const Case cases[] = {
        {"a wrong SHA-256", Sha256("something else"), {Installer, 200, {}, false}, "does not match the SHA-256"},
        {"no SHA-256 at all", {}, {Installer, 200, {}, false}, "gave no SHA-256"},
        {"an installer that never comes", Sha256(Installer), {{}, 200, {}, true}, "sent nothing for 1.5 seconds"},
        {"an installer the server lost", Sha256(Installer), {"gone", 404, {}, false}, "installer was not saved"},
    };
    answerYes = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        server.Routes[CheckTarget] = {Reply("80.13", c.sha256), 200, {}, false};
        // Replaces the installer route set in SetUp; each case sets its own.
        server.Routes[InstallerTarget] = c.installer;
        auto box = MakeBox();
        Check(*box);
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown.front().contains(c.message)) << messages.Shown.front().toStdString();
        EXPECT_TRUE(Downloaded().isEmpty()) << Downloaded().join(", ").toStdString();
        EXPECT_TRUE(shownFolders.isEmpty());
    }
}

TEST_F(UpdateCheckTest, ABadReplyOrASilentServerGivesAClearMessageAndOffersNothing)
{
    struct Case {
        const char* name;
        LocalUpdateServer::Response reply;
        const char* message;
    };
    // Each reply answers the version query; the expected text is part of the single message the
    // box shows.
    const Case cases[] = {
        {"not XML", {"<update><latest>80.13</update>", 200, {}, false}, "not well-formed"},
        {"a document type declaration",
         {"<?xml version=\"1.0\"?><!DOCTYPE update [<!ENTITY a \"80.13\">]><update><latest>&a;</latest></update>",
          200,
          {},
          false},
         "document type declaration"},
        {"an element it does not know",
         {"<update><latest>80.13</latest><run>setup.exe</run></update>", 200, {}, false},
         "\"run\""},
        {"a latest release that is no version", {Reply("80.13; rm"), 200, {}, false}, "form 80.13"},
        {"a nested element",
         {"<update><latest><b>80.13</b></latest></update>", 200, {}, false},
         "inside another element"},
        {"a silent server", {{}, 200, {}, true}, "sent nothing for 1.5 seconds"},
        {"a server error", {"broken", 500, {}, false}, "update check failed"},
        {"a redirect away from HTTPS",
         {{}, 302, "Location: http://192.0.2.1/SoftwareUpdate.ashx\r\n", false},
         "not used"},
    };
    // A new box for each case, with messages and offers cleared, so nothing carries over from the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        offered.clear();
        server.Routes[CheckTarget] = c.reply;
        auto box = MakeBox();
        Check(*box);
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown.front().contains(c.message)) << messages.Shown.front().toStdString();
        EXPECT_TRUE(offered.isEmpty());
        EXPECT_TRUE(Downloaded().isEmpty());
        EXPECT_TRUE(box->BbCheckUpdates->isEnabled()) << "the check may be tried again";
    }
}

TEST_F(UpdateCheckTest, EachRequestIsRefusedPastItsSizeOrTime)
{
    struct Case {
        const char* name;
        QByteArray target;
        LocalUpdateServer::Response response;
        bool drips;
        const char* message;
    };
    // 3000 bytes, over the 1 KB limits set below.
    const QByteArray big(3000, 'x');
    const Case cases[] = {
        {"a large reply to the query", CheckTarget, {big, 200, {}, false}, false,
         "update check failed: the reply is larger than 1 KB"},
        {"large release notes", NotesTarget, {big, 200, {}, false}, false,
         "release notes could not be fetched: the reply is larger than 1 KB"},
        {"a large installer", InstallerTarget, {Installer.repeated(2), 200, {}, false}, false,
         "installer was not saved: the reply is larger than 64 KB"},
        {"a query reply that drips", CheckTarget, {Reply("80.13", Sha256(Installer)), 200, {}, false}, true,
         "update check failed: the update service did not send it all within 0.5 seconds"},
        {"an installer that drips", InstallerTarget, {Installer, 200, {}, false}, true,
         "installer was not saved: the update service did not send it all within 0.5 seconds"},
    };
    answerYes = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        offered.clear();
        server.Routes[CheckTarget] = {Reply("80.13", Sha256(Installer)), 200, {}, false};
        server.Routes[NotesTarget] = {"Release 8.0.13", 200, {}, false};
        server.Routes[InstallerTarget] = {Installer, 200, {}, false};
        // Every route is first reset to a good reply, then only the case's target is replaced, so
        // exactly one request fails.
        server.Routes[c.target] = c.response;
        server.Drips.clear();
        // At one byte per 20 ms, a reply of a few hundred bytes takes seconds, far past the 500 ms
        // allowed below, while no gap comes near the 1.5 s silence limit.
        if (c.drips)
            server.Drips[c.target] = 20; // never quiet for the 1.5 s that count as silence
        auto box = MakeBox();
        // Limits for the query, the notes and the installer, each a byte size and a time in
        // milliseconds: 1024 gives the messages' 1 KB, 65,536 their 64 KB and 500 their 0.5
        // seconds.
        box->Limits = {{1024, 500}, {1024, 500}, {64 * 1024, 500}};
        Check(*box);
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown.front().contains(c.message)) << messages.Shown.front().toStdString();
        EXPECT_TRUE(Downloaded().isEmpty()) << Downloaded().join(", ").toStdString();
        EXPECT_TRUE(box->BbCheckUpdates->isEnabled()) << "the check may be tried again";
    }
}

// The box writes the times its failures name with the decimal mark of the units it is
// given: the main window gives the program's.
TEST_F(UpdateCheckTest, ATimeInAFailureCarriesTheUsersDecimalMark)
{
    server.Routes[CheckTarget] = {Reply("80.13", Sha256(Installer)), 200, {}, false};
    server.Drips[CheckTarget] = 20;
    // A comma as the decimal mark makes the 500 ms limit read 0,5 seconds.
    units.DecimalSeparator = ',';
    TAboutBox box(settings, 8012, program, texts, options, units); // with the transport it makes itself
    box.Limits.Query = {1024, 500};
    Check(box);
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("did not send it all within 0,5 seconds"))
        << messages.Shown.front().toStdString();
}

TEST_F(UpdateCheckTest, ARootThatHoldsOnlyTextIsAMessage)
{
    // A root element holding only text and no children is taken as a notice and shown as it
    // stands.
    server.Routes[CheckTarget] = {"<notice>The update service is down for maintenance.</notice>", 200, {}, false};
    auto box = MakeBox();
    Check(*box);
    EXPECT_EQ(messages.Shown, QStringList{"The update service is down for maintenance."});
    EXPECT_TRUE(offered.isEmpty());
}

TEST_F(UpdateCheckTest, ExpertModeOffersTheNotesButDownloadsNoSameRelease)
{
    // In expert mode even the same release is offered; the user's yes then gets a message
    // beginning with none, and no download follows.
    options.ExpertMode = true;
    answerYes = true;
    server.Routes[CheckTarget] = {Reply("80.12", Sha256(Installer)), 200, {}, false};
    auto box = MakeBox();
    Check(*box);
    EXPECT_EQ(offered, QStringList{"8.0.12"});
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().startsWith("none"));
    EXPECT_EQ(server.Requests.count(InstallerTarget), 0);
    EXPECT_TRUE(Downloaded().isEmpty());
}

TEST_F(UpdateCheckTest, WithoutAnAcceptedAddressNothingIsAsked)
{
    struct Case {
        const char* address;
        const char* said; // in the label, or else in a message
    };
    // An empty address, plain HTTP to a non-loopback host, another scheme, and text with no
    // scheme; each is refused before any request is made.
    const Case cases[] = {
        {"", "No update service is set up"},
        {"http://updates.example.com/", "only HTTPS"},
        {"ftp://127.0.0.1/", "only HTTPS"},
        {"updates", "not a complete address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        messages.Shown.clear();
        settings.Write(UpdateServiceSetting, c.address);
        auto box = MakeBox();
        Check(*box);
        // Some refusals appear in the release label and others as a message, so the check reads
        // whichever one was used.
        const QString said = messages.Shown.isEmpty() ? box->LbLatestRelease->text() : messages.Shown.front();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    }
    // Across all four cases the server saw no request.
    EXPECT_TRUE(server.Requests.isEmpty());
}

TEST_F(UpdateCheckTest, AutomaticCheckRunsWhenShownAndIsStoredAtOnce)
{
    // A reply without a hash is enough for a check that finds the same release.
    server.Routes[CheckTarget] = {Reply("80.12"), 200, {}, false};
    auto box = MakeBox();
    EXPECT_FALSE(box->CbAutoCheckUpdates->isChecked());
    box->show();
    EXPECT_TRUE(box->BbCheckUpdates->isVisible());
    // Ticking the box stores the setting at once, while the box is still open, and hides the
    // manual check button.
    box->CbAutoCheckUpdates->click();
    EXPECT_EQ(settings.Read(AutoCheckUpdatesSetting), "1");
    EXPECT_FALSE(box->BbCheckUpdates->isVisible());
    // The first box is destroyed before the second is made, so the second reads the stored
    // setting.
    box.reset();

    auto automatic = MakeBox();
    automatic->show();
    EXPECT_TRUE(automatic->Busy()) << "showing the box starts the check";
    Check(*automatic);
    // The first box, shown before the setting was on, made no request.
    EXPECT_EQ(server.Requests.count(CheckTarget), 1) << "only the automatic box asked";
    automatic->CbAutoCheckUpdates->click();
    EXPECT_TRUE(automatic->BbCheckUpdates->isVisible());
    EXPECT_EQ(settings.Read(AutoCheckUpdatesSetting), "0");
}

TEST(UpdateReply, ReadStrictly)
{
    // Whitespace around the text is trimmed, and any root element name is accepted.
    const auto read = ReadUpdateReply("<x> <latest> 80.13 </latest><sha256>" + Sha256("a") + "</sha256></x>");
    ASSERT_TRUE(std::holds_alternative<TUpdateReply>(read));
    EXPECT_EQ(std::get<TUpdateReply>(read).Latest, "80.13");
    // Refused: a repeated element, loose text beside elements, a hash without a latest release, an
    // empty root, no input at all, and an undeclared entity.
    for (const QByteArray& refused :
         {QByteArray("<x><latest>1</latest><latest>2</latest></x>"), QByteArray("<x>note<latest>1</latest></x>"),
          QByteArray("<x><sha256>abc</sha256></x>"), QByteArray("<x/>"), QByteArray(""),
          QByteArray("<x><latest>&ext;</latest></x>")})
        EXPECT_TRUE(std::holds_alternative<QString>(ReadUpdateReply(refused))) << refused.toStdString();
}

TEST(UpdateReply, ReleaseNumbersAndAddresses)
{
    // The release number joins the two parts: 80.13 gives 8013, shown as 8.0.13.
    EXPECT_EQ(ReleaseNumber("80.13"), 8013);
    EXPECT_EQ(ReleaseNumber("80.12"), 8012);
    EXPECT_EQ(ReleaseForDisplay("80.13"), "8.0.13");
    // Exactly two runs of digits separated by one dot; signs, spaces, commas, letters, a missing
    // part and a third part are all refused.
    for (const char* text : {"", "80", "80.", ".13", "8o.13", "80.13.1", "-80.13", "80,13", " 80.13"})
        EXPECT_FALSE(ReleaseNumber(text).has_value()) << text;
    EXPECT_TRUE(RefusedServiceAddress(QUrl("https://updates.example.com/orvel/")).isEmpty());
    EXPECT_TRUE(RefusedServiceAddress(QUrl("http://127.0.0.1:8080/")).isEmpty());
    EXPECT_TRUE(RefusedServiceAddress(QUrl("http://[::1]/")).isEmpty());
    EXPECT_FALSE(RefusedServiceAddress(QUrl("http://10.0.0.1/")).isEmpty());
    // The installer path is appended after the service path with a slash, and the version goes in
    // the query.
    EXPECT_EQ(InstallerUrl(QUrl("https://u.example/a"), "80.13").toString(),
              "https://u.example/a/SoftwareUpdate.ashx?op=getnewversion&version=80.13");
}

} // namespace
