// A picture of a stream by way of another program, here a script of the test's.
#include "capture/FrameGrabber.h"

#include "base/TaskScope.h"
#include "capture/CameraUrl.h"
#include "support/RunTask.h"
#include "support/ScopedEnv.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

// Shell commands that write 5000 bytes that begin as a JPEG does.
const QByteArray kJpeg = "printf '\\377\\330\\377'; head -c 4997 /dev/zero";

class FrameGrabberTest : public testing::Test
{
protected:
    /// A stand-in for ffmpeg; $OUT is the test's folder.
    void install(const QByteArray &script) const
    {
        tree.write(u"bin/ffmpeg", "#!/bin/sh\nOUT=" + tree.path().toUtf8() + "\n" + script + "\n");
        QFile::setPermissions(tree.path(u"bin/ffmpeg"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    HttpReply fetch(std::chrono::milliseconds limit = 20s)
    {
        HttpRequest request = requestFor(QStringLiteral("rtsp://me:secret@cam/live"), limit);
        request.workFolder = tree.path(u"tmp");
        return resultOf(grabber.fetch(request, stop.get_token()));
    }

    [[nodiscard]] bool isGone(QStringView pidFile) const
    {
        const auto pid = static_cast<pid_t>(tree.read(pidFile).trimmed().toInt());
        return pid > 0 && ::kill(pid, 0) != 0;
    }

    // The system takes a moment to end a killed process, and its new parent another to reap it.
    [[nodiscard]] bool dies(QStringView pidFile) const
    {
        const QFile program(
            QStringLiteral("/proc/%1/exe").arg(QString::fromLatin1(tree.read(pidFile).trimmed())));
        const QDeadlineTimer limit(5000);
        while (!isGone(pidFile) && !program.symLinkTarget().isEmpty() && !limit.hasExpired()) {
            QCoreApplication::processEvents();
        }
        return !limit.hasExpired();
    }

    TempTree tree;
    ScopedEnv path{"PATH", tree.path(u"bin").toUtf8() + ":/usr/bin:/bin"};
    std::stop_source stop;
    FrameGrabber grabber;
};

QCoro::Task<> fetchInto(FrameGrabber *grabber, int *arrived)
{
    const HttpReply reply =
        co_await grabber->fetch(requestFor(QStringLiteral("rtsp://cam/live"), 20s), {});
    *arrived += reply.outcome == FetchOutcome::Arrived ? 1 : 0;
}

TEST_F(FrameGrabberTest, GivesWhatItWrites)
{
    install("cat > $OUT/input\nprintf '%s ' \"$@\" > $OUT/arguments\n" + kJpeg);
    const HttpReply reply = fetch();
    ASSERT_EQ(reply.outcome, FetchOutcome::Arrived) << reply.failure.toStdString();
    EXPECT_EQ(reply.body.size(), 5000);
    EXPECT_EQ(reply.contentType, QStringLiteral("image/jpeg"));
    EXPECT_TRUE(tree.read(u"input").contains("file 'rtsp://me:secret@cam/live'"));
    EXPECT_FALSE(tree.read(u"arguments").contains("secret"));
    EXPECT_FALSE(tree.read(u"arguments").contains("cam"));
}

TEST_F(FrameGrabberTest, TakesALoginThatStandsApart)
{
    install("cat > $OUT/input\n" + kJpeg);
    HttpRequest request = requestFor(QStringLiteral("rtsp://cam/it's"), 20s);
    request.user = QStringLiteral("me");
    request.password = QStringLiteral("a'b@c/d");
    EXPECT_EQ(resultOf(grabber.fetch(request, {})).outcome, FetchOutcome::Arrived);
    EXPECT_TRUE(tree.read(u"input").contains("file 'rtsp://me:a%27b%40c%2Fd@cam/it'\\''s'\n"))
        << tree.read(u"input").toStdString();
}

TEST_F(FrameGrabberTest, TellsItsLastLineWithoutThePassword)
{
    install("echo first >&2; echo 'Impossible to open rtsp://me:secret@cam/live: 404' >&2; exit 1");
    const HttpReply reply = fetch();
    EXPECT_EQ(reply.outcome, FetchOutcome::Failed);
    EXPECT_TRUE(reply.failure.contains(QStringLiteral("404"))) << reply.failure.toStdString();
    EXPECT_FALSE(reply.failure.contains(QStringLiteral("secret"))) << reply.failure.toStdString();
    EXPECT_FALSE(reply.failure.contains(QStringLiteral("first")));
}

TEST_F(FrameGrabberTest, NamesTheProtocolInSmallLetters)
{
    install("cat > $OUT/input\n" + kJpeg);
    const HttpRequest request = requestFor(QStringLiteral("RTSP://Cam:322/Live"), 20s);
    EXPECT_EQ(resultOf(grabber.fetch(request, {})).outcome, FetchOutcome::Arrived);
    EXPECT_TRUE(tree.read(u"input").contains("file 'rtsp://Cam:322/Live'"));
}

TEST_F(FrameGrabberTest, KillsItWithItsChildrenAtTheTimeLimit)
{
    install("echo $$ > $OUT/pid\nsleep 100 & echo $! > $OUT/child\nwait");
    const HttpReply reply = fetch(500ms);
    EXPECT_EQ(reply.outcome, FetchOutcome::Failed);
    EXPECT_TRUE(isGone(u"pid"));
    if (tree.exists(u"child")) {
        EXPECT_TRUE(dies(u"child"));
    }
}

// How large a stream's pictures are is for its server to say.
TEST_F(FrameGrabberTest, BoundsTheMemoryThatItMayTake)
{
    install("cat /proc/self/limits > $OUT/limits\n" + kJpeg);
    EXPECT_EQ(fetch().outcome, FetchOutcome::Arrived);
    const QString limits = QString::fromUtf8(tree.read(u"limits"));
    const qsizetype begin = limits.indexOf(QStringLiteral("Max data size"));
    EXPECT_TRUE(limits.sliced(begin)
                    .section(u'\n', 0, 0)
                    .simplified()
                    .startsWith(QStringLiteral("Max data size 1073741824 1073741824")))
        << limits.toStdString();
}

TEST_F(FrameGrabberTest, EndsWithWhatWroteMoreThanAPicture)
{
    install("exec cat /dev/zero");
    const HttpReply reply = fetch();
    EXPECT_EQ(reply.outcome, FetchOutcome::Failed);
    EXPECT_EQ(reply.failure, QStringLiteral("the stream sends more than a picture can have"));
}

TEST_F(FrameGrabberTest, FailsWhenItDiesBySignal)
{
    install("head -c 5000 /dev/zero; kill -SEGV $$");
    EXPECT_EQ(fetch().failure, QStringLiteral("ffmpeg was ended by a signal"));
}

TEST_F(FrameGrabberTest, FailsWithoutAPicture)
{
    install("exit 0");
    EXPECT_EQ(fetch().failure, QStringLiteral("the stream gave no picture"));
}

TEST_F(FrameGrabberTest, FailsWithWhatIsNoJpeg)
{
    install("head -c 5000 /dev/zero");
    const HttpReply reply = fetch();
    EXPECT_EQ(reply.outcome, FetchOutcome::Failed);
    EXPECT_EQ(reply.failure, QStringLiteral("what ffmpeg gave is no JPEG picture"));
}

TEST_F(FrameGrabberTest, AsksForTcpFirstOfAnEncryptedStreamToo)
{
    install("cat > $OUT/input\nprintf '%s ' \"$@\" > $OUT/arguments\n" + kJpeg);
    const HttpRequest request = requestFor(QStringLiteral("rtsps://cam:322/live"), 20s);
    EXPECT_EQ(resultOf(grabber.fetch(request, {})).outcome, FetchOutcome::Arrived);
    EXPECT_EQ(tree.read(u"input"),
              "ffconcat version 1.0\nfile 'rtsps://cam:322/live'\noption rtsp_flags prefer_tcp\n");
    EXPECT_TRUE(tree.read(u"arguments").contains("rtsps"));
}

TEST_F(FrameGrabberTest, KillsItWithItsChildrenWhenItIsCancelled)
{
    install("sleep 100 & echo $! > $OUT/child\necho $$ > $OUT/new; mv $OUT/new $OUT/pid\nwait");
    const QDeadlineTimer limit(20'000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, limit] {
        if (tree.exists(u"pid") || limit.hasExpired()) {
            stop.request_stop();
        }
    });
    poll.start(5);
    EXPECT_EQ(fetch(60s).outcome, FetchOutcome::Stopped);
    EXPECT_TRUE(isGone(u"pid"));
    EXPECT_TRUE(dies(u"child"));
}

TEST_F(FrameGrabberTest, RunsAsManyAtOnceAsThereAreCores)
{
    // Each stays until the test has seen as many as may run, and tells how many it saw then.
    install("touch $OUT/here.$$\n"
            "i=0; while [ ! -e $OUT/go ] && [ $i -lt 2000 ]; do i=$((i + 1)); sleep 0.01; done\n"
            "ls $OUT/here.* | wc -l >> $OUT/seen; rm $OUT/here.$$\n" +
            kJpeg);
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, cores] {
        if (QDir(tree.path()).entryList({QStringLiteral("here.*")}).size() >= cores) {
            tree.write(u"go", "");
        }
    });
    poll.start(5);
    TaskScope scope([](const QString &) {});
    int arrived = 0;
    for (int i = 0; i < 2 * cores + 1; ++i) {
        scope.launch(fetchInto(&grabber, &arrived));
    }
    runToEnd(scope.join(), 30s);
    EXPECT_EQ(arrived, 2 * cores + 1);
    const QList<QByteArray> seen = tree.read(u"seen").trimmed().split('\n');
    EXPECT_EQ(
        std::ranges::max(seen, {}, [](const QByteArray &line) { return line.trimmed().toInt(); })
            .trimmed()
            .toInt(),
        cores);
}

TEST_F(FrameGrabberTest, SaysThatItIsMissing)
{
    const ScopedEnv nowhere("PATH", tree.path().toUtf8());
    EXPECT_EQ(fetch().failure, QStringLiteral("a stream needs ffmpeg, which is not installed"));
}

TEST_F(FrameGrabberTest, DoesNotStartWhatIsStoppedBefore)
{
    install("touch $OUT/started");
    stop.request_stop();
    EXPECT_EQ(fetch().outcome, FetchOutcome::Stopped);
}

} // namespace
} // namespace velmora::test
