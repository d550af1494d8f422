// Fuzzes an HTTP answer as a whole: a loopback socket gives a client the input, in pieces as a
// network would, and whatever it is, the fetch ends within its bounds, with a picture or with a
// reason.
#include "Require.h"
#include "capture/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstddef>
#include <cstdint>

namespace velmora::fuzz {
namespace {

constexpr std::chrono::milliseconds kLimit{250};
constexpr int kMostRequests = 14; // ten redirects, and the repeats that a user name may cause

/// Sends every client the same bytes, split where the first byte says.
class Camera
{
public:
    Camera()
    {
        require(server_.listen(QHostAddress::LocalHost), "a port can be had");
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    void show(const QByteArray &answer)
    {
        answer_ = answer;
        requests_ = 0;
    }

    [[nodiscard]] QByteArray url() const
    {
        return "http://alice:s3cret@127.0.0.1:" + QByteArray::number(server_.serverPort()) +
               "/a.jpg";
    }

    [[nodiscard]] int requests() const { return requests_; }

private:
    void accept()
    {
        while (QTcpSocket *const socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { serve(socket); });
        }
    }

    void serve(QTcpSocket *socket)
    {
        if (!socket->readAll().contains("\r\n\r\n")) {
            return;
        }
        ++requests_;
        const qsizetype cut = answer_.isEmpty() ? 0 : static_cast<uchar>(answer_.at(0));
        socket->write(answer_.mid(1, cut));
        socket->flush();
        socket->write(answer_.mid(1 + cut));
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray answer_;
    int requests_ = 0;
};

/// Lives as long as the program.
struct Exchange
{
    QTemporaryDir folder;
    Camera camera;
    HttpClient client;
};

Exchange *exchange = nullptr;

QCoro::Task<> fetchInto(HttpRequest request, HttpReply &reply, QEventLoop &loop, bool &done)
{
    reply = co_await exchange->client.fetch(std::move(request), std::stop_token{});
    done = true;
    loop.quit();
}

HttpReply fetch(HttpForm form)
{
    HttpReply reply;
    QEventLoop loop;
    bool done = false;
    const HttpRequest request{exchange->camera.url(), form, kLimit, exchange->folder.path()};
    const QCoro::Task<> task = fetchInto(request, reply, loop, done);
    if (!done) {
        loop.exec();
    }
    return reply;
}

void check(const QByteArray &answer)
{
    for (const HttpForm form : {HttpForm::AsWritten, HttpForm::Http10}) {
        exchange->camera.show(answer);
        const HttpReply reply = fetch(form);
        require(reply.outcome != FetchOutcome::Stopped, "nobody gave it up");
        require((reply.outcome == FetchOutcome::Arrived) == reply.failure.isEmpty(),
                "a failure has a reason");
        require(!reply.failure.contains(QStringLiteral("s3cret")), "and no password in it");
        require(reply.body.size() <= answer.size(), "nothing is inflated");
        require(reply.body.whole().has_value(), "what has arrived can be read");
        require(exchange->camera.requests() <= kMostRequests, "redirects have an end");
    }
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace
} // namespace velmora::fuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(velmora::fuzz::quiet);
    static const QCoreApplication application(*argc, *argv);
    velmora::fuzz::exchange = new velmora::fuzz::Exchange; // freed with the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    velmora::fuzz::check(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
