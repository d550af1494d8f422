// The cells of the contact sheet under the mouse: selecting, enlarging, copying, opening, and what
// the pointer shows.
#include "BrowserWindowHouse.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QString kZoom = QStringLiteral("ZoomImage");

class PlancheCells : public testing::Test
{
protected:
    PlancheCells() { QGuiApplication::clipboard()->clear(); }

    static QString name(int cell) { return QStringLiteral("Vue%1").arg(cell); }

    QString position() { return house_.text(QStringLiteral("NbI")); }

    bool isZoomed() { return house_.find<QWidget>(kZoom).isVisible(); }

    void doubleClick(int cell) { doubleClickAt(house_.cell(cell)); }

    // As the window system reports it: the second press goes to whatever is there by then.
    void doubleClickAt(QWidget &widget)
    {
        for (const Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseRelease(&house_.window, held); // by the test before
        }
        QTest::mouseDClick(house_.window.windowHandle(), Qt::LeftButton, {},
                           widget.mapTo(&house_.window, widget.rect().center()));
        house_.settle();
    }

    // Moved twice, since a pointer already there would not move.
    // As the window system reports it: where the screen is scaled, moving the cursor itself leads
    // to a place that depends on the test before.
    void point(int cell, QPoint at)
    {
        for (const QPoint &place : {at - QPoint(5, 5), at}) {
            QTest::mouseMove(house_.window.windowHandle(),
                             house_.cell(cell).mapTo(&house_.window, place));
            house_.settle();
        }
    }

    static QSize copiedSize() { return QGuiApplication::clipboard()->image().size(); }

    BrowserWindowHouse house_;
};

TEST_F(PlancheCells, AClickSelectsTheImage)
{
    house_.openOn(30);
    house_.click(name(0));
    EXPECT_EQ(position(), QStringLiteral("21 / 30"));
    EXPECT_EQ(house_.framed(), QList<int>{4});
    EXPECT_EQ(house_.shown(4), storedName(20));
    EXPECT_EQ(house_.window.focusWidget(), &house_.find<QWidget>(QStringLiteral("LstDir")));
}

TEST_F(PlancheCells, AClickOnAnEmptyCellMovesNothing)
{
    house_.openOn(3);
    house_.click(name(7));
    EXPECT_EQ(position(), QStringLiteral("3 / 3"));
}

TEST_F(PlancheCells, APressFramesACellWithAPicture)
{
    house_.openOn(3);
    house_.press(name(0), Qt::LeftButton);
    EXPECT_EQ(house_.frame(0), 1);
    EXPECT_EQ(position(), QStringLiteral("3 / 3"));
}

TEST_F(PlancheCells, APressDoesNotFrameAnEmptyCell)
{
    house_.openOn(3);
    house_.press(name(5), Qt::LeftButton);
    EXPECT_EQ(house_.frame(5), 0);
}

TEST_F(PlancheCells, AButtonReleasedOutsideSelectsNothing)
{
    house_.openOn(30);
    QTest::mousePress(&house_.cell(0), Qt::LeftButton);
    QTest::mouseRelease(&house_.cell(0), Qt::LeftButton, {}, QPoint(-5, -5));
    house_.settle();
    EXPECT_EQ(position(), QStringLiteral("30 / 30"));
}

TEST_F(PlancheCells, TheRightButtonEnlargesAndCopies)
{
    house_.openOn(12);
    house_.house.putImage({0, 0}, storedName(2), pictureBytes(Qt::red, {640, 360}));
    house_.press(name(0), Qt::RightButton);
    EXPECT_TRUE(isZoomed());
    EXPECT_EQ(house_.shown(kZoom), storedName(2));
    EXPECT_EQ(copiedSize(), QSize(640, 360));
    EXPECT_EQ(position(), QStringLiteral("12 / 12"));
}

TEST_F(PlancheCells, TheEnlargedImageLiesInFrontOfTheCells)
{
    house_.openOn(12);
    house_.press(name(0), Qt::RightButton);
    auto &zoom = house_.find<QWidget>(kZoom);
    EXPECT_EQ(zoom.parentWidget()->childAt(house_.cell(4).geometry().center()), &zoom);
}

TEST_F(PlancheCells, TheCopyOutlivesItsFile)
{
    house_.openOn(1);
    house_.press(name(0), Qt::RightButton);
    QFile::remove(house_.imagePath({0, 0}, storedName(0)));
    EXPECT_EQ(copiedSize(), kCameraSize);
}

TEST_F(PlancheCells, WithShiftCtrlOrAltTheRightButtonDoesNothing)
{
    house_.openOn(12);
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        house_.press(name(0), Qt::RightButton, modifier);
        EXPECT_FALSE(isZoomed()) << modifier;
    }
    EXPECT_TRUE(copiedSize().isEmpty());
}

TEST_F(PlancheCells, TheRightButtonOnAnEmptyCellDoesNothing)
{
    house_.openOn(3);
    house_.press(name(8), Qt::RightButton);
    EXPECT_FALSE(isZoomed());
}

TEST_F(PlancheCells, WhileOneIsEnlargedNoOtherTakesItsPlace)
{
    house_.openOn(12);
    house_.press(name(0), Qt::RightButton);
    house_.press(name(9), Qt::RightButton);
    EXPECT_EQ(house_.shown(kZoom), storedName(2));
}

TEST_F(PlancheCells, AClickPutsTheEnlargedImageAway)
{
    house_.openOn(12);
    house_.press(name(0), Qt::RightButton);
    house_.click(kZoom);
    EXPECT_FALSE(isZoomed());
    EXPECT_EQ(house_.shown(kZoom), QString());
}

TEST_F(PlancheCells, TheEnlargedImageGoesWithItsCamera)
{
    house_.house.addCamera({0, 1}, cameraUrl({0, 1}));
    house_.openOn(3);
    house_.key(QStringLiteral("LstDir"), Qt::Key_Return);
    ASSERT_EQ(house_.shown(kZoom), storedName(2));
    house_.clickRow(QStringLiteral("lstCam"), 1); // a camera without images
    EXPECT_TRUE(isZoomed());
    EXPECT_EQ(house_.shown(kZoom), QString());
    house_.clickRow(QStringLiteral("lstCam"), 0);
    EXPECT_EQ(house_.shown(kZoom), storedName(2));
    house_.fire(QStringLiteral("TimerScan"));
    house_.settle();
    EXPECT_EQ(house_.shown(kZoom), QString());
}

TEST_F(PlancheCells, TheEnlargedImageGoesWithItsFile)
{
    house_.openOn(1);
    house_.key(QStringLiteral("LstDir"), Qt::Key_Return);
    house_.key(QStringLiteral("LstDir"), Qt::Key_Delete);
    QTest::mouseClick(house_.question()->button(QMessageBox::Yes), Qt::LeftButton);
    house_.settle();
    EXPECT_EQ(house_.find<PictureView>(kZoom).path(), QString());
}

TEST_F(PlancheCells, NoImageOfTheGroupStaysEnlargedWhenNoneIsSelectedAnyMore)
{
    house_.addImages({0, 0}, 3);
    house_.addImages({0, 2}, 2);
    house_.open();
    house_.tick(QStringLiteral("cCamera"));
    house_.press(name(2), Qt::RightButton);
    house_.tick(QStringLiteral("cAuto")); // fills the group again: no row is selected
    EXPECT_EQ(house_.shown(kZoom), QString());
}

TEST_F(PlancheCells, AnotherButtonLeavesThePressOfTheLeftOneAlone)
{
    for (const Qt::MouseButton other : {Qt::MiddleButton, Qt::RightButton}) {
        SCOPED_TRACE(static_cast<int>(other));
        BrowserWindowHouse house;
        house.openOn(30);
        QTest::mousePress(&house.cell(5), Qt::LeftButton);
        QTest::mousePress(&house.cell(5), other);
        QTest::mouseRelease(&house.cell(5), Qt::LeftButton);
        QTest::mouseRelease(&house.cell(5), other);
        house.settle();
        EXPECT_EQ(house.text(QStringLiteral("NbI")), QStringLiteral("26 / 30"));
        EXPECT_EQ(house.framed(), QList<int>{house.data.state.CadreActif()});
    }
}

TEST_F(PlancheCells, TheCellPressedIsMeantThoughAnotherButtonIsPressedAfterARefresh)
{
    house_.openOn(12);
    QTest::mousePress(&house_.cell(3), Qt::LeftButton);
    house_.house.putImage({0, 0}, storedName(40), pictureBytes(Qt::red));
    house_.keyInWindow(Qt::Key_F5); // another image is in that cell now
    QTest::mousePress(&house_.cell(3), Qt::MiddleButton);
    QTest::mouseRelease(&house_.cell(3), Qt::MiddleButton);
    QTest::mouseRelease(&house_.cell(3), Qt::LeftButton);
    house_.settle();
    EXPECT_EQ(position(), QStringLiteral("6 / 13"));
}

TEST_F(PlancheCells, TheLastCellStaysClickableBesideTheEnlargedImage)
{
    house_.openOn(30);
    house_.clickRow(QStringLiteral("LstDir"), 10);
    house_.press(name(0), Qt::RightButton);
    house_.click(name(9));
    EXPECT_EQ(position(), QStringLiteral("16 / 30"));
    EXPECT_EQ(house_.shown(kZoom), storedName(15));
}

TEST_F(PlancheCells, TheRightButtonInGroupViewEnlargesTheNewestAndSelectsItsCamera)
{
    house_.addImages({0, 0}, 3);
    house_.addImages({0, 2}, 2);
    house_.open();
    house_.tick(QStringLiteral("cCamera"));
    house_.press(name(2), Qt::RightButton);
    EXPECT_TRUE(isZoomed());
    EXPECT_EQ(house_.shown(kZoom), storedName(1));
    EXPECT_EQ(copiedSize(), kCameraSize);
    EXPECT_EQ(house_.find<QListView>(QStringLiteral("LstDirCam")).currentIndex().row(), 2);
}

TEST_F(PlancheCells, ADoubleClickOpensTheSelectedImage)
{
    house_.openOn(30);
    house_.tick(QStringLiteral("cScan"));
    ASSERT_TRUE(house_.find<QCheckBox>(QStringLiteral("cScan")).isChecked());
    doubleClick(0);
    ASSERT_EQ(house_.opener.opened.size(), 1);
    EXPECT_EQ(house_.opener.opened.first(), house_.imagePath({0, 0}, storedName(20)));
    EXPECT_FALSE(house_.find<QCheckBox>(QStringLiteral("cScan")).isChecked());
    EXPECT_EQ(house_.stored(u"Scan"), QStringLiteral("0"));
}

TEST_F(PlancheCells, TheSecondPressOfADoubleClickMovesNothing)
{
    house_.openOn(30);
    doubleClick(0);
    EXPECT_EQ(position(), QStringLiteral("21 / 30"));
    QTest::mouseRelease(&house_.cell(0), Qt::LeftButton);
    house_.settle();
    EXPECT_EQ(position(), QStringLiteral("21 / 30"));
}

TEST_F(PlancheCells, ADoubleClickOnAnEmptyCellOnlyEndsTheScan)
{
    house_.openOn(3);
    house_.tick(QStringLiteral("cScan"));
    doubleClick(7);
    EXPECT_TRUE(house_.opener.opened.isEmpty());
    EXPECT_FALSE(house_.find<QCheckBox>(QStringLiteral("cScan")).isChecked());
}

TEST_F(PlancheCells, ADoubleClickInGroupViewOpensNothingAndKeepsTheScan)
{
    house_.openOn(3);
    house_.tick(QStringLiteral("cCamera"));
    house_.tick(QStringLiteral("cScan"));
    doubleClick(0);
    EXPECT_TRUE(house_.opener.opened.isEmpty());
    EXPECT_TRUE(house_.find<QCheckBox>(QStringLiteral("cScan")).isChecked());
    EXPECT_TRUE(house_.find<QCheckBox>(QStringLiteral("cCamera")).isChecked());
}

TEST_F(PlancheCells, ThePointerShowsItsPlaceInTheCell)
{
    house_.openOn(3);
    point(4, {12, 34});
    EXPECT_EQ(house_.text(QStringLiteral("MousePos")), QStringLiteral("12:34"));
}

TEST_F(PlancheCells, ThePointerEmptiesTheToolTipInCameraView)
{
    house_.openOn(3);
    house_.cell(4).setToolTip(QStringLiteral("old"));
    point(4, {12, 34});
    EXPECT_EQ(house_.cell(4).toolTip(), QString());
}

TEST_F(PlancheCells, ThePointerNamesTheCameraInGroupViewWithoutItsPassword)
{
    house_.house.addCamera({0, 4}, QStringLiteral("http://me:secret@cam/a.jpg"));
    house_.openOn(3);
    house_.tick(QStringLiteral("cCamera"));
    point(4, {12, 34});
    EXPECT_TRUE(house_.cell(4).toolTip().contains(QStringLiteral("cam/a.jpg")));
    EXPECT_FALSE(house_.cell(4).toolTip().contains(QStringLiteral("secret")));
}

TEST_F(PlancheCells, TheFilmFollowsAClick)
{
    house_.house.settings.write(u"Control", u"Vitesse", 1000);
    house_.openOn(30);
    house_.click(QStringLiteral("bFilm"));
    house_.holdFilm();
    house_.click(name(0));
    EXPECT_EQ(house_.film.current(), 21);
    EXPECT_TRUE(house_.film.isRunning());
}

TEST_F(PlancheCells, ADoubleClickOpensTheImageUnderItThoughANewOneIsShownInBetween)
{
    house_.openOn(20);
    house_.tick(QStringLiteral("cAuto"));
    house_.browser.chooseFile(10);
    house_.settle();
    QTest::mouseClick(&house_.cell(8), Qt::LeftButton);
    house_.settle();
    ASSERT_EQ(house_.data.files.ListIndex(), 14);
    house_.house.putImage({0, 0}, storedName(20), pictureBytes(Qt::red));
    Q_EMIT house_.house.store.imageStored({0, 0}, storedName(20));
    house_.settle();
    const QPointF at = house_.cell(8).rect().center();
    QMouseEvent second(QEvent::MouseButtonDblClick, at, house_.cell(8).mapToGlobal(at),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&house_.cell(8), &second);
    ASSERT_EQ(house_.opener.opened.size(), 1);
    EXPECT_EQ(QFileInfo(house_.opener.opened.first()).fileName(), storedName(14));
}

TEST_F(PlancheCells, ADoubleClickOnTheEnlargedImageOnlyPutsItAway)
{
    house_.openOn(30);
    house_.click(name(0));
    house_.key(QStringLiteral("LstDir"), Qt::Key_Down);
    house_.tick(QStringLiteral("cScan"));
    house_.key(QStringLiteral("LstDir"), Qt::Key_Return);
    ASSERT_TRUE(isZoomed());
    doubleClickAt(house_.find<QWidget>(kZoom));
    EXPECT_FALSE(isZoomed());
    EXPECT_EQ(house_.opener.opened, QStringList());
    EXPECT_TRUE(house_.find<QCheckBox>(QStringLiteral("cScan")).isChecked());
    EXPECT_EQ(position(), QStringLiteral("22 / 30"));
}

} // namespace
} // namespace velmora::test
