// The live view: its steps in order, which stored image it shows, and how a newer camera affects an
// older one.
#include "LiveViewTest.h"

#include <sys/stat.h>

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

using Affiche = LiveViewTest;

const QString kStored = QStringLiteral("20060307_1405090714.jpg");
const QString kOther = QStringLiteral("http://cam/other.jpg");

TEST_F(Affiche, TakesItsStepsInOrder)
{
    house_.putImage(kShown, kStored);
    ScriptedReply reply = goodReply();
    reply.delay = 2500ms;
    source_.answer(cameraUrl(kShown), reply);
    show();
    EXPECT_EQ(events_.join(u'\n'), QStringLiteral("status\n"
                                                  "captions %1|Local 7\n"
                                                  "row 7 33023 0\n"
                                                  "web\n"
                                                  "captions %2|Local 7\n"
                                                  "target 20060307_1405090714.jpg\n"
                                                  "row 7 33023 2\n"
                                                  "web Target.jpg\n"
                                                  "row 7 0 2\n"
                                                  "captions %1|Local 7\n"
                                                  "status")
                                       .arg(kClick, kLoading));
}

TEST_F(Affiche, ShowsBothPictures)
{
    house_.putImage(kShown, kStored);
    show();
    EXPECT_EQ(storedPicture_, imagePath(kStored));
    EXPECT_EQ(live_.livePicture(), house_.tree.path(kTarget));
}

TEST_F(Affiche, ChangesNothingWithoutAddress)
{
    removeStorage();
    show(QString());
    EXPECT_EQ(events_, QStringList());
    EXPECT_EQ(fetches(), 0);
    EXPECT_FALSE(house_.tree.exists(u"drives/c/in"));
}

TEST_F(Affiche, LetsTheOlderOneGoOnWhenThereIsNoAddress)
{
    source_.answer(cameraUrl(kShown), delayedReply(2s));
    begin(kShown, cameraUrl(kShown));
    show(QString());
    EXPECT_EQ(events_.filter(QStringLiteral("web Target.jpg")).size(), 1);
}

TEST_F(Affiche, SaysThatItLoadsWhileItFetches)
{
    source_.answer(cameraUrl(kShown), delayedReply(2s));
    begin(kShown, cameraUrl(kShown));
    EXPECT_EQ(live_.captions(), (LiveCaptions{kLoading, QStringLiteral("Local 7")}));
    clock_.advance(2s);
    EXPECT_EQ(live_.captions(), (LiveCaptions{kClick, QStringLiteral("Local 7")}));
}

TEST_F(Affiche, StartsNoProgramForEachLetterOfAStreamsAddress)
{
    for (const char *const typed : {"rtsp://c", "rtsp://ca", "rtsp://cam"}) {
        const QString url = QString::fromLatin1(typed);
        answer(url, QByteArray(2000, 'x'));
        begin(kShown, url);
        clock_.advance(100ms);
    }
    EXPECT_EQ(fetches(), 0);
    clock_.advance(300ms);
    EXPECT_EQ(fetches(), 1);
    begin(kShown, cameraUrl(kShown));
    EXPECT_EQ(fetches(), 2) << "no other address waits";
}

TEST_F(Affiche, HidesTheLivePictureOfBeforeWhileItFetches)
{
    show();
    source_.answer(cameraUrl(kShown), delayedReply(2s));
    begin(kShown, cameraUrl(kShown));
    EXPECT_EQ(live_.livePicture(), QString());
    clock_.advance(2s);
    EXPECT_NE(live_.livePicture(), QString());
}

TEST_F(Affiche, PaintsNoRowOfAnotherGroup)
{
    add({3, 2});
    begin({3, 2}, cameraUrl({3, 2}));
    EXPECT_EQ(events_.filter(QStringLiteral("row")), QStringList());
    EXPECT_EQ(live_.captions().local, QStringLiteral("Local 2"));
}

TEST_F(Affiche, TakesTheLastAlternativeOfATemplate)
{
    answer(QStringLiteral("http://cam/b.jpg"), "picture");
    show(QStringLiteral("http://cam/<a:b>.jpg"));
    EXPECT_EQ(source_.requested(), QList<QByteArray>{"http://cam/b.jpg"});
    EXPECT_EQ(target(), "picture");
}

TEST_F(Affiche, FetchesAHostWithoutPath)
{
    show(QStringLiteral("10.0.0.5"));
    EXPECT_EQ(source_.requested(), QList<QByteArray>{"http://10.0.0.5/"});
}

TEST_F(Affiche, FetchesHttpsAsItIsWritten)
{
    show(QStringLiteral("https://10.0.0.5/snap"));
    EXPECT_EQ(source_.requested(), QList<QByteArray>{"https://10.0.0.5/snap"});
}

TEST_F(Affiche, WaitsNoLongerThanTheTimeout)
{
    source_.answer(cameraUrl(kShown), delayedReply(1h));
    begin(kShown, cameraUrl(kShown));
    clock_.advance(4999ms);
    EXPECT_EQ(live_.captions().web, kLoading);
    clock_.advance(1ms);
    EXPECT_EQ(live_.captions().web, kClick);
    EXPECT_EQ(house_.page.row(7).loadSeconds, 5);
}

TEST_F(Affiche, ShowsTheDurationInWholeSeconds)
{
    source_.answer(cameraUrl(kShown), delayedReply(2999ms));
    show();
    EXPECT_EQ(house_.page.row(7).loadSeconds, 2);
}

TEST_F(Affiche, StoresNothingOfTheCamera)
{
    house_.setValue(u"SB", kShown, kGreen);
    house_.setValue(u"TimeLoad", kShown, QStringLiteral("9"));
    source_.answer(cameraUrl(kShown), delayedReply(2s));
    show();
    EXPECT_EQ(house_.value(u"SB", kShown), kGreen);
    EXPECT_EQ(house_.value(u"TimeLoad", kShown), QStringLiteral("9"));
    EXPECT_EQ(house_.images(kShown), QStringList());
}

TEST_F(Affiche, ShowsTheNewestStoredImage)
{
    house_.putImage(kShown, QStringLiteral("20060307_1405090714.jpg"));
    house_.putImage(kShown, QStringLiteral("20070307_1405090714.jpg"));
    house_.putImage(kShown, QStringLiteral("20060407_1405090714.jpg"));
    show();
    EXPECT_EQ(storedPicture_, imagePath(QStringLiteral("20070307_1405090714.jpg")));
}

struct StoredRow
{
    const char *name;
    QString file;
    bool isShown;
};

void PrintTo(const StoredRow &row, std::ostream *out)
{
    *out << row.name;
}

class StoredImage : public LiveViewTest, public testing::WithParamInterface<StoredRow>
{
};

TEST_P(StoredImage, IsShownWhenItsNameHasTheForm)
{
    house_.putImage(kShown, GetParam().file);
    show();
    EXPECT_EQ(storedPicture_, GetParam().isShown ? imagePath(GetParam().file) : QString());
    EXPECT_EQ(target(), goodReply().body);
}

const StoredRow kStoredRows[] = {
    {"Usual", QStringLiteral("20060307_1405090714.jpg"), true},
    {"UpperCase", QStringLiteral("20060307_1405090714.JPG"), true},
    {"AnotherKind", QStringLiteral("20060307_1405090714.png"), true},
    {"WithoutExtension", QStringLiteral("20060307_1405090714"), true},
    {"ShortForm", QStringLiteral("20060307_140509.jpg"), false},
    {"Imported", QStringLiteral("20060307_14050907141.jpg"), false},
    {"NoUnderscore", QStringLiteral("20060307-1405090714.jpg"), false},
    {"Other", QStringLiteral("readme.txt"), false},
};

INSTANTIATE_TEST_SUITE_P(LiveView, StoredImage, testing::ValuesIn(kStoredRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Affiche, TakesNoFolderAndNoPipeForAnImage)
{
    house_.putImage(kShown, kStored);
    const QByteArray folder = QFile::encodeName(imagePath(QString()));
    ASSERT_EQ(::mkdir((folder + "20070307_1405090714.jpg").constData(), 0755), 0);
    ASSERT_EQ(::mkfifo((folder + "20080307_1405090714.jpg").constData(), 0644), 0);
    show();
    EXPECT_EQ(storedPicture_, imagePath(kStored));
}

TEST_F(Affiche, ShowsTheImagesOfTheStoredAddress)
{
    house_.putImage(kShown, kStored);
    answer(kOther, "picture");
    show(kOther); // typed, but the box has not been left
    EXPECT_EQ(storedPicture_, imagePath(kStored));
    EXPECT_EQ(target(), "picture");
}

TEST_F(Affiche, ShowsNoStoredImageOfARowWithoutStoredAddress)
{
    house_.table.setUrl(kShown, QString());
    house_.tree.write(u"drives/c/in/20060307_1405090714.jpg", "x");
    show();
    EXPECT_EQ(storedPicture_, QString());
    EXPECT_EQ(target(), goodReply().body);
}

TEST_F(Affiche, ClearsTheStoredImageOfTheCameraBefore)
{
    add({0, 1});
    house_.putImage({0, 1}, kStored);
    begin({0, 1}, cameraUrl({0, 1}));
    ASSERT_NE(storedPicture_, QString());
    show();
    EXPECT_EQ(storedPicture_, QString());
    EXPECT_EQ(events_.filter(QStringLiteral("target")).last(), QStringLiteral("target"));
}

// The storage folder changes while a camera is on show.
class OtherStorage : public LiveViewTest
{
protected:
    OtherStorage()
    {
        house_.putImage(kShown, kStored);
        house_.tree.makeFolder(u"drives/c/other");
    }

    void use(const QString &folder)
    {
        house_.storage.edit(folder);
        house_.storage.putInForce();
        clock_.advance(0ms);
    }

    [[nodiscard]] QString otherFolder() const
    {
        return house_.folder(kShown).replace(QStringLiteral("/in/"), QStringLiteral("/other/"));
    }

    [[nodiscard]] QString putThere(const QString &name) const
    {
        const QString file = otherFolder() + u'/' + name;
        house_.tree.write(file, "other");
        return house_.tree.path(file);
    }
};

TEST_F(OtherStorage, ShowsItsNewestStoredImage)
{
    show();
    ASSERT_EQ(storedPicture_, imagePath(kStored));
    const QString newest = putThere(QStringLiteral("20260307_1405090714.jpg"));
    static_cast<void>(putThere(QStringLiteral("20260306_1405090714.jpg")));
    use(QStringLiteral("C:\\other"));
    EXPECT_EQ(storedPicture_, newest);
    EXPECT_EQ(fetches(), 1);
    EXPECT_EQ(target(), goodReply().body);
    EXPECT_EQ(live_.livePicture(), house_.tree.path(kTarget));
}

TEST_F(OtherStorage, ShowsNoStoredImageWhereItHasNone)
{
    show();
    use(QStringLiteral("C:\\other"));
    EXPECT_EQ(storedPicture_, QString());
    use(QStringLiteral("C:\\in"));
    EXPECT_EQ(storedPicture_, imagePath(kStored));
}

TEST_F(OtherStorage, ShowsItsStoredImageWhileTheLiveOneIsFetched)
{
    source_.answer(cameraUrl(kShown), delayedReply(3s));
    begin(kShown, cameraUrl(kShown));
    ASSERT_EQ(storedPicture_, imagePath(kStored));
    const QString newest = putThere(kStored);
    use(QStringLiteral("C:\\other"));
    EXPECT_EQ(storedPicture_, newest);
    EXPECT_EQ(live_.captions().web, kLoading);
    clock_.advance(10s);
    EXPECT_EQ(storedPicture_, newest);
    EXPECT_TRUE(house_.tree.exists(u"drives/c/other/tmp/Target.jpg"));
    EXPECT_EQ(target(), "-");
}

TEST_F(OtherStorage, ShowsItsStoredImageWhenAReadingOfTheFormerOneIsUnderWay)
{
    constexpr int kImages = 3000;
    for (int i = 0; i < kImages; ++i) {
        house_.putImage(kShown, QStringLiteral("20270307_%1.jpg").arg(i, 10, 10, QLatin1Char('0')));
    }
    const QString newest = putThere(kStored);
    live_.Affiche(kShown, cameraUrl(kShown));
    use(QStringLiteral("C:\\other"));
    clock_.advance(10s);
    EXPECT_EQ(storedPicture_, newest);
}

TEST_F(OtherStorage, IsNotLookedIntoWhileItsBoxIsEditedNorForNoCamera)
{
    show();
    events_.clear();
    house_.storage.edit(QStringLiteral("C:\\other"));
    clock_.advance(1s);
    EXPECT_EQ(events_.filter(QStringLiteral("target")), QStringList());
    live_.clear();
    events_.clear();
    house_.storage.putInForce();
    clock_.advance(1s);
    EXPECT_EQ(events_.filter(QStringLiteral("target")), QStringList());
}

TEST_F(OtherStorage, ThatIsNoneLeavesTheStoredImageAsItIs)
{
    show();
    events_.clear();
    house_.storage.beginEdit();
    house_.storage.putInForce();
    house_.storage.testSA();
    clock_.advance(1s);
    EXPECT_EQ(events_.filter(QStringLiteral("target")), QStringList());
}

class Newer : public LiveViewTest
{
protected:
    Newer()
    {
        add({0, 1}, delayedReply(3s));
        answer(kOther, "newer");
        begin({0, 1}, cameraUrl({0, 1}));
        clock_.advance(1s);
        events_.clear();
        show(kOther);
        clock_.advance(10s);
    }
};

TEST_F(Newer, EndsTheFetchOfTheOlder)
{
    EXPECT_EQ(source_.stopped(), QList<QByteArray>{cameraUrl({0, 1}).toUtf8()});
    EXPECT_EQ(house_.scope.running(), 0);
}

TEST_F(Newer, IsAllThatIsShown)
{
    EXPECT_EQ(events_.filter(QStringLiteral("web Target.jpg")).size(), 1);
    EXPECT_EQ(events_.filter(QStringLiteral("row 1")),
              QStringList{QStringLiteral("row 1 255 0")}); // its lamp is restored
    EXPECT_EQ(target(), "newer");
    EXPECT_EQ(live_.captions(), (LiveCaptions{kClick, QStringLiteral("Local 7")}));
}

TEST_F(Affiche, OfManyKeystrokesShowsTheLast)
{
    QString typed = QStringLiteral("cam/");
    for (int key = 0; key < 50; ++key) {
        typed += u'x';
        answer(QStringLiteral("http://") + typed, QByteArray::number(key));
        live_.Affiche(kShown, typed);
    }
    clock_.advance(1s);
    EXPECT_EQ(target(), "49");
    EXPECT_EQ(events_.filter(QStringLiteral("web Target.jpg")).size(), 1);
    EXPECT_EQ(house_.scope.running(), 0);
}

TEST_F(Affiche, IsGivenUpWithTheProgram)
{
    source_.answer(cameraUrl(kShown), delayedReply(3s));
    begin(kShown, cameraUrl(kShown));
    house_.scope.requestStop();
    clock_.advance(0ms);
    EXPECT_EQ(house_.scope.running(), 0);
    EXPECT_EQ(source_.stopped().size(), 1);
    EXPECT_EQ(live_.livePicture(), QString());
}

TEST_F(Affiche, DoesNotBeginAtTheEndOfTheProgram)
{
    house_.scope.requestStop();
    show();
    EXPECT_EQ(fetches(), 0);
    EXPECT_EQ(events_, QStringList());
}

TEST_F(Affiche, IsClearedByASwitchOfTheGroup)
{
    house_.putImage(kShown, kStored);
    show();
    house_.showGroup(1);
    EXPECT_EQ(storedPicture_, QString());
    EXPECT_EQ(live_.livePicture(), QString());
    EXPECT_EQ(events_.last(), QStringLiteral("web"));
}

TEST_F(Affiche, IsGivenUpByASwitchOfTheGroup)
{
    source_.answer(cameraUrl(kShown), delayedReply(3s));
    begin(kShown, cameraUrl(kShown));
    house_.showGroup(1);
    clock_.advance(10s);
    EXPECT_EQ(events_.filter(QStringLiteral("web Target.jpg")), QStringList());
    EXPECT_EQ(live_.captions().web, kClick);
    EXPECT_EQ(source_.stopped().size(), 1);
}

TEST_F(Affiche, LetsEventsRunWhileItReadsAFullFolder)
{
    house_.putImage(kShown, kStored);
    const QByteArray folder = QFile::encodeName(imagePath(QString()));
    for (int number = 0; number < 10000; ++number) {
        addName(folder + kStored.toUtf8(), folder + "one of many " + QByteArray::number(number));
    }
    busy_.setCost(8ms); // so long does a piece of the folder take
    show();
    EXPECT_GT(busy_.yields(), 2);
    EXPECT_EQ(storedPicture_, imagePath(kStored));
}

TEST_F(Affiche, IsGivenUpWhileItReadsAFullFolder)
{
    house_.putImage(kShown, kStored);
    busy_.setCost(8ms);
    live_.Affiche(kShown, cameraUrl(kShown));
    live_.clear();
    clock_.advance(1s);
    EXPECT_EQ(events_.filter(QStringLiteral("target 2006")), QStringList());
    EXPECT_EQ(fetches(), 0);
}

TEST_F(Affiche, KeepsCredentialsToItself)
{
    const auto secret = QStringLiteral("http://me:geheim@cam/snap?pwd=geheim");
    putTarget("old");
    source_.answer(secret, failedReply());
    show(secret);
    source_.answer(secret, goodReply());
    removeStorage();
    show(secret);
    house_.storage.testSA();
    show(secret);
    ASSERT_EQ(fetches(), 3);
    const QString all = (events_ + house_.allTexts()).join(u'\n') + house_.logText();
    EXPECT_FALSE(all.contains(QStringLiteral("geheim"))) << all.toStdString();
}

} // namespace
} // namespace velmora::test
