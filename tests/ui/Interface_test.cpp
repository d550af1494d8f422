// The main window as a whole: tabs, hide button, log button, messages, the way it closes.
#include "WindowHouse.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class InterfaceTest : public testing::Test
{
protected:
    QString caption(const QString &button) { return house_.find<QAbstractButton>(button).text(); }

    WindowHouse house_;
};

TEST_F(InterfaceTest, ShowsItsVersion)
{
    EXPECT_EQ(house_.find<QLabel>(QStringLiteral("lVersion")).text(),
              QStringLiteral("Vers. 2.3.17"));
}

TEST_F(InterfaceTest, HasATabForEachGroup)
{
    const auto &tabs = house_.find<QTabBar>(QStringLiteral("Selecteur"));
    ASSERT_EQ(tabs.count(), 10);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("0"));
    EXPECT_EQ(tabs.tabText(9), QStringLiteral("9"));
}

TEST_F(InterfaceTest, SelectsTheGroupShownLast)
{
    house_.house.settings.write(u"Control", u"Selecteur", 6);
    house_.house.page.load();
    EXPECT_EQ(house_.find<QTabBar>(QStringLiteral("Selecteur")).currentIndex(), 6);
}

TEST_F(InterfaceTest, ATabSwitchWhileHiddenChangesNothing)
{
    house_.window.hide();
    house_.find<QTabBar>(QStringLiteral("Selecteur")).setCurrentIndex(4);
    EXPECT_EQ(house_.stored(u"Groupe4", u"SB0"), QString());
    EXPECT_EQ(house_.stored(u"Control", u"Selecteur"), QStringLiteral("0"));
    EXPECT_TRUE(house_.house.logText().contains(QStringLiteral("Interface Selecteur_Click")));
}

TEST_F(InterfaceTest, MemSourceOf12SelectsRow2)
{
    house_.house.settings.write(u"Control", u"MemSource4", 12);
    house_.selectTab(4);
    EXPECT_EQ(house_.house.page.currentRow(), 2);
}

TEST_F(InterfaceTest, HidesBehindTheImagesWhileTheStorageIsThere)
{
    const QSignalSpy hidden(&house_.window, &Interface::hiddenByUser);
    EXPECT_EQ(caption(QStringLiteral("Cache")), QStringLiteral("Ok"));
    house_.click(QStringLiteral("Cache"));
    EXPECT_FALSE(house_.window.isVisible());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(house_.house.logText().contains(QStringLiteral("Interface Cache_Click")));
}

TEST_F(InterfaceTest, QuitsInsteadWhenTheStorageIsMissing)
{
    const QSignalSpy end(&house_.window, &Interface::endWanted);
    house_.retype(QStringLiteral("StRep"), QStringLiteral("C:\\none"));
    EXPECT_EQ(caption(QStringLiteral("Cache")), QStringLiteral("Quitter"));
    house_.click(QStringLiteral("Cache"));
    EXPECT_EQ(end.count(), 1);
    EXPECT_TRUE(house_.window.isVisible());
}

TEST_F(InterfaceTest, RefusesToCloseUntilTheProgramMayEnd)
{
    const QSignalSpy end(&house_.window, &Interface::endWanted);
    house_.window.close();
    EXPECT_TRUE(house_.window.isVisible());
    EXPECT_EQ(end.count(), 1);
    house_.window.allowClose();
    house_.window.close();
    EXPECT_FALSE(house_.window.isVisible());
    EXPECT_EQ(end.count(), 1);
}

TEST_F(InterfaceTest, OpensTheLogWhenThereIsOne)
{
    house_.click(QStringLiteral("cmdDebug"));
    ASSERT_EQ(house_.opener.opened.size(), 1);
    EXPECT_EQ(house_.opener.opened.first(), house_.house.tree.path(u"Velmora.log"));
}

TEST_F(InterfaceTest, OpensNothingWithoutALog)
{
    house_.house.log.setOn(false);
    QFile::remove(house_.house.tree.path(u"Velmora.log"));
    house_.click(QStringLiteral("cmdDebug"));
    EXPECT_TRUE(house_.opener.opened.isEmpty());
}

TEST_F(InterfaceTest, OpensTheSettingsWithShiftAndCtrlEvenWithoutALog)
{
    house_.house.log.setOn(false);
    QFile::remove(house_.house.tree.path(u"Velmora.log"));
    house_.click(QStringLiteral("cmdDebug"), Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(house_.opener.opened.size(), 1);
    EXPECT_EQ(house_.opener.opened.first(), house_.house.settings.path());
}

TEST_F(InterfaceTest, OpensTheLogWhenTheButtonGoesDown)
{
    QTest::mousePress(&house_.find<QAbstractButton>(QStringLiteral("cmdDebug")), Qt::LeftButton);
    EXPECT_EQ(house_.opener.opened, QStringList{house_.house.log.path()});
    QTest::mouseRelease(&house_.find<QAbstractButton>(QStringLiteral("cmdDebug")), Qt::LeftButton);
    EXPECT_EQ(house_.opener.opened.size(), 1);
}

TEST_F(InterfaceTest, OneModifierAloneOpensTheLog)
{
    house_.click(QStringLiteral("cmdDebug"), Qt::ShiftModifier);
    ASSERT_EQ(house_.opener.opened.size(), 1);
    EXPECT_EQ(house_.opener.opened.first(), house_.house.log.path());
}

TEST_F(InterfaceTest, SaysWhenNothingCanOpenFiles)
{
    house_.opener.outcome = OpenOutcome::NoOpener;
    house_.click(QStringLiteral("cmdDebug"));
    EXPECT_TRUE(house_.find<QLabel>(QStringLiteral("lMessage"))
                    .text()
                    .contains(QStringLiteral("xdg-open")));
}

TEST_F(InterfaceTest, ShowsNoPasswordOfAFolderThatCannotBeOpened)
{
    house_.house.addCamera({0, 3}, QStringLiteral("http://admin:geheim@cam/a.jpg"));
    house_.house.load({0, 3});
    house_.selectTab(1);
    house_.selectTab(0);
    house_.opener.outcome = OpenOutcome::NoOpener;
    house_.click(QStringLiteral("n3"));
    const QString told = house_.find<QLabel>(QStringLiteral("lMessage")).text();
    EXPECT_TRUE(told.contains(QStringLiteral("cam%2Fa"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("xdg-open"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("geheim"))) << told.toStdString();
}

TEST_F(InterfaceTest, SaysWhyAnImageCouldNotBeStored)
{
    house_.house.status.set(Caption::Trouble, QStringLiteral("disk full"));
    EXPECT_EQ(house_.find<QLabel>(QStringLiteral("lMessage")).text(), QStringLiteral("disk full"));
}

TEST_F(InterfaceTest, HoldsTheCaptureTimerByName)
{
    EXPECT_EQ(house_.window.findChild<QTimer *>(QStringLiteral("Timer")), &house_.house.timer);
}

TEST_F(InterfaceTest, SaysHideAndShowsNoColourBeforeTheFirstCheck)
{
    CaptureHouse unchecked(house_.source, house_.clock, FirstCheck::Outstanding);
    const Interface window({unchecked.timer, unchecked.table, unchecked.storage, unchecked.options,
                            unchecked.engine.debugSwitch(), unchecked.log, unchecked.view,
                            house_.opener});
    EXPECT_EQ(window.findChild<QAbstractButton *>(QStringLiteral("Cache"))->text(),
              QStringLiteral("Hide"));
    EXPECT_EQ(window.findChild<Lamp *>(QStringLiteral("LampSA"))->FillColor(), 0);
    EXPECT_FALSE(window.findChild<QAbstractButton *>(QStringLiteral("Import"))->isEnabled());
}

TEST_F(InterfaceTest, StartsWithTheFocusOutsideTheStorageBox)
{
    EXPECT_NE(house_.window.focusWidget(), &house_.find<QWidget>(QStringLiteral("StRep")));
    EXPECT_FALSE(house_.house.storage.isBeingEdited());
}

} // namespace
} // namespace velmora::test
