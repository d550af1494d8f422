// The browser's window: what it says about the capture, where it leads, and where it is placed.
#include "BrowserWindowHouse.h"
#include "base/FileStamp.h"
#include "support/RefusedCalls.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

class PlancheTest : public testing::Test
{
protected:
    QString text(const QString &label) { return house_.text(label); }

    ScriptedReply picture(const QString &lastModified)
    {
        return {pictureBytes(Qt::red), lastModified, {}, {}, {}};
    }

    BrowserWindowHouse house_;
};

TEST_F(PlancheTest, HasItsCaption)
{
    EXPECT_EQ(house_.window.windowTitle(), QStringLiteral("Kesh Camera"));
}

TEST_F(PlancheTest, CountsAndNamesStoredImages)
{
    house_.open();
    house_.house.addCamera({3, 4}, cameraUrl({3, 4}));
    house_.source.answer(cameraUrl({3, 4}),
                         picture(QStringLiteral("Tue, 07 Mar 2006 14:05:09 GMT")));
    house_.house.load({3, 4});
    EXPECT_EQ(text(QStringLiteral("NbCapt")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("Capt")), QStringLiteral("3:4"));
    EXPECT_EQ(text(QStringLiteral("txtLog")), QStringLiteral("Image stored"));
}

TEST_F(PlancheTest, SaysThatAFolderCouldNotBeReadToItsEndUntilItCan)
{
    house_.openOn(3);
    const QString why =
        QStringLiteral("the folder could not be read to its end: Input/output error");
    {
        const RefusedCall failing(Call::ReadFolder, EIO, 1, 1);
        house_.house.putImage({0, 0}, storedName(7), pictureBytes(Qt::red));
        house_.keyInWindow(Qt::Key_F5);
        house_.settle();
    }
    EXPECT_TRUE(text(QStringLiteral("txtLog")).endsWith(why));
    EXPECT_EQ(house_.data.files.count(), 4);
    house_.keyInWindow(Qt::Key_F5);
    house_.settle();
    EXPECT_FALSE(text(QStringLiteral("txtLog")).contains(why));
    EXPECT_EQ(house_.data.files.count(), 4);
}

TEST_F(PlancheTest, KeepsANoticeForAMinuteWhateverTheCaptureDoes)
{
    house_.open();
    house_.house.addCamera({1, 2}, cameraUrl({1, 2}));
    house_.window.showNotice(QStringLiteral("Camera 0:1 is back."));
    house_.house.load({1, 2});
    EXPECT_EQ(text(QStringLiteral("txtLog")), QStringLiteral("Camera 0:1 is back."));
    auto &minute = *house_.find<QLabel>(QStringLiteral("txtLog")).findChild<QTimer *>();
    EXPECT_EQ(minute.intervalAsDuration(), std::chrono::minutes{1});
    minute.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !minute.isActive(); }));
    EXPECT_TRUE(text(QStringLiteral("txtLog")).contains(QStringLiteral("no such camera")));
    house_.window.showNotice(QStringLiteral("first"));
    house_.window.showMessage(QStringLiteral("second"));
    EXPECT_EQ(text(QStringLiteral("txtLog")), QStringLiteral("second"));
}

TEST_F(PlancheTest, ANoticeThatAStandstillHidIsOverAfterItsMinute)
{
    house_.open();
    house_.window.showNotice(QStringLiteral("Camera 0:1 is back."));
    const Suspension held = house_.house.scheduler.suspend(QStringLiteral("The disk is full"));
    EXPECT_EQ(text(QStringLiteral("txtLog")), QStringLiteral("The disk is full"));
    auto &minute = *house_.find<QLabel>(QStringLiteral("txtLog")).findChild<QTimer *>();
    minute.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !minute.isActive(); }));
    house_.house.scheduler.resume(held);
    EXPECT_EQ(text(QStringLiteral("txtLog")), QString());
    house_.house.addCamera({1, 2}, cameraUrl({1, 2}));
    house_.house.load({1, 2});
    EXPECT_TRUE(text(QStringLiteral("txtLog")).contains(QStringLiteral("no such camera")));
}

TEST_F(PlancheTest, ShowsTheRoomOnTheDisk)
{
    house_.open();
    const QString room = QStringLiteral("12 GB free, full in 12 days at this rate");
    house_.window.showRoom(room);
    EXPECT_EQ(text(QStringLiteral("diskRoom")), room);
    EXPECT_EQ(house_.find<QLabel>(QStringLiteral("diskRoom")).toolTip(), room);
    const auto &label = house_.find<QLabel>(QStringLiteral("diskRoom"));
    EXPECT_GE(label.height(), label.heightForWidth(label.width())) << "whole, in two lines";
}

TEST_F(PlancheTest, SaysWhatFailed)
{
    house_.open();
    house_.house.addCamera({1, 2}, cameraUrl({1, 2}));
    house_.house.load({1, 2});
    EXPECT_TRUE(text(QStringLiteral("txtLog")).contains(QStringLiteral("1:2")));
    EXPECT_TRUE(text(QStringLiteral("txtLog")).contains(QStringLiteral("no such camera")));
    EXPECT_EQ(text(QStringLiteral("NbCapt")), QStringLiteral("0"));
}

TEST_F(PlancheTest, ShowsTheSecondsToTheNextCycle)
{
    house_.open();
    house_.house.status.set(Caption::NextCycle, QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("ctrT")), QStringLiteral("12"));
    house_.house.status.set(Caption::NextCycle, QString());
    EXPECT_EQ(text(QStringLiteral("ctrT")), QString());
}

TEST_F(PlancheTest, AClickOnTheSecondsBringsTheNextCycleNear)
{
    house_.open();
    house_.house.scheduler.setTickCounter(17);
    house_.click(QStringLiteral("ctrT"));
    EXPECT_EQ(house_.house.scheduler.ticksLeft(), 5);
}

TEST_F(PlancheTest, AKeyOnTheSecondsDoesTheSame)
{
    house_.open();
    house_.house.scheduler.setTickCounter(17);
    house_.key(QStringLiteral("ctrT"), Qt::Key_Space);
    EXPECT_EQ(house_.house.scheduler.ticksLeft(), 5);
}

TEST_F(PlancheTest, SetupActsWhenPressedAndWhenReleased)
{
    house_.open();
    const QSignalSpy pressed(&house_.window, &planche::setUpPressed);
    const QSignalSpy released(&house_.window, &planche::setUpReleased);
    house_.press(QStringLiteral("cSetUp"), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 0);
    QTest::mouseRelease(&house_.find<QWidget>(QStringLiteral("cSetUp")), Qt::LeftButton);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(PlancheTest, AlarmAsksForTheAlarmWindow)
{
    house_.open();
    const QSignalSpy alarm(&house_.window, &planche::alarmWanted);
    house_.click(QStringLiteral("CmdAlarm"));
    EXPECT_EQ(alarm.count(), 1);
}

TEST_F(PlancheTest, MiniMinimises)
{
    house_.open();
    house_.click(QStringLiteral("Mini"));
    EXPECT_TRUE(house_.window.isMinimized());
}

TEST_F(PlancheTest, ComesBackWhenItIsPresentedAgain)
{
    house_.open();
    house_.click(QStringLiteral("Mini"));
    house_.window.present();
    EXPECT_FALSE(house_.window.isMinimized());
    EXPECT_TRUE(house_.window.isVisible());
}

TEST_F(PlancheTest, QuitAsksFirst)
{
    house_.open();
    const QSignalSpy close(&house_.window, &planche::closeWanted);
    house_.click(QStringLiteral("Quitter"));
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(house_.window.isVisible());
    EXPECT_EQ(house_.stored(u"Planche.Top"), QString());
}

TEST_F(PlancheTest, CtrlQQuits)
{
    house_.open();
    QSignalSpy close(&house_.window, &planche::closeWanted);
    house_.keyInWindow(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(close.count() == 1 || close.wait(2000));
    EXPECT_EQ(close.count(), 1);
}

TEST_F(PlancheTest, StandsWhereItIsMovedTo)
{
    house_.window.moveTo({330, 4485});
    EXPECT_EQ(house_.window.pos(), QPoint(299, 22));
}

TEST_F(PlancheTest, StoresItsPlaceInTwipsWhenItCloses)
{
    house_.open();
    house_.window.move(299, 22);
    house_.window.allowClose();
    house_.window.close();
    EXPECT_EQ(house_.stored(u"Planche.Top"), QStringLiteral("330"));
    EXPECT_EQ(house_.stored(u"Planche.Left"), QStringLiteral("4485"));
    EXPECT_TRUE(house_.house.logText().contains(QStringLiteral("Planche Form_Unload")));
}

TEST_F(PlancheTest, AnUnloadedWindowIsLoadedAgainWhenItComesBack)
{
    house_.openOn(3);
    house_.window.unload();
    EXPECT_FALSE(house_.window.isVisible());
    house_.house.putImage({0, 0}, storedName(3), pictureBytes(Qt::white));
    house_.window.present();
    house_.settle();
    EXPECT_EQ(text(QStringLiteral("NbI")), QStringLiteral("4 / 4"));
}

// Its folder is known by then and not read again.
TEST_F(PlancheTest, OpensOnTheNewestImageWhenItComesBack)
{
    house_.openOn(12);
    const QString folder = house_.house.tree.path(house_.house.folder({0, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&folder] {
        return tellsChanges(*folderStamp(folder),
                            std::chrono::system_clock::now().time_since_epoch());
    }));
    house_.keyInWindow(Qt::Key_F5);
    house_.clickRow(QStringLiteral("LstDir"), 3);
    ASSERT_EQ(text(QStringLiteral("NbI")), QStringLiteral("4 / 12"));
    house_.window.unload();
    house_.window.present();
    house_.settle();
    EXPECT_EQ(text(QStringLiteral("NbI")), QStringLiteral("12 / 12"));
}

TEST_F(PlancheTest, NamesTheCameraWithoutItsPassword)
{
    house_.house.addCamera({0, 0}, QStringLiteral("http://me:secret@cam/a.jpg"));
    house_.open();
    EXPECT_TRUE(text(QStringLiteral("lCamera")).contains(QStringLiteral("cam/a.jpg")));
    EXPECT_FALSE(text(QStringLiteral("lCamera")).contains(QStringLiteral("secret")));
    EXPECT_FALSE(house_.find<QLabel>(QStringLiteral("lCamera")).toolTip().contains(u"secret"));
}

} // namespace
} // namespace velmora::test
