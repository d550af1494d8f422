// Cameras added, removed and listed by commands.
#include "admin/CameraCommands.h"

#include "base/UniqueFd.h"
#include "support/RefusedCalls.h"
#include "support/TempTree.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::Call;
using test::RefusedCall;
using test::TempTree;

class CameraCommands : public testing::Test
{
protected:
    CommandResult add(const QString &address, std::optional<CameraAddress> camera = {},
                      const QString &name = {}, KeepChoice keep = {})
    {
        return addCamera(settings, {address, camera, name, keep});
    }

    [[nodiscard]] QJsonArray listed() const
    {
        return QJsonDocument::fromJson(listCameras(settings, {ListForm::Json}).out.toUtf8())
            .array();
    }

    CommandResult import(QByteArrayView list)
    {
        tree.write(u"list.txt", list);
        return importList(settings, {tree.path(u"list.txt")});
    }

    TempTree tree;
    SettingsFile settings{tree.path()};
};

TEST_F(CameraCommands, AddTakesTheFirstFreeRow)
{
    EXPECT_EQ(add(QStringLiteral("http://a/")).out, QStringLiteral("0:0\n"));
    EXPECT_EQ(add(QStringLiteral("http://b/"), CameraAddress{0, 2}).out, QStringLiteral("0:2\n"));
    EXPECT_EQ(add(QStringLiteral("http://c/")).out, QStringLiteral("0:1\n"));
    EXPECT_EQ(add(QStringLiteral("http://d/")).out, QStringLiteral("0:3\n"));
    EXPECT_EQ(settings.read(u"Liste0", u"lst1"), QStringLiteral("http://c/"));
}

TEST_F(CameraCommands, ListTellsWhatWasAddedWithoutPasswords)
{
    ASSERT_EQ(add(QStringLiteral("http://user:secret@cam/x.jpg"), {}, QStringLiteral("Garage"),
                  {Keep::Differing})
                  .status,
              kDone);
    settings.write(u"Liste0", u"LstAct", u"1");
    const QJsonObject expected{{QStringLiteral("group"), 0},
                               {QStringLiteral("row"), 0},
                               {QStringLiteral("address"), QStringLiteral("http://cam/x.jpg")},
                               {QStringLiteral("name"), QStringLiteral("Garage")},
                               {QStringLiteral("on"), true},
                               {QStringLiteral("keep"), QStringLiteral("differing")}};
    EXPECT_EQ(listed(), QJsonArray{expected});
    EXPECT_FALSE(listCameras(settings, {}).out.contains(QStringLiteral("secret")));
}

TEST_F(CameraCommands, AddRefusesAndStoresNothing)
{
    ASSERT_EQ(add(QStringLiteral("http://a/")).status, kDone);
    const QByteArray before = tree.read(u"Velmora.ini");
    const std::vector<CommandResult> refused{
        add(QStringLiteral("http://b/"), CameraAddress{0, 0}),
        add(QString(256, u'a')),
        add(QString(255, u'a')),
        add(QStringLiteral("http://中/")),
        add(QStringLiteral("http://a/\nb")),
        add(QStringLiteral("http://b/"), {}, QString(61, u'n')),
        add(QStringLiteral("http://b/"), {}, QStringLiteral("a\nb")),
        add(QStringLiteral("http://b/"), {}, QStringLiteral("\u202Eegarag")),
        add(QStringLiteral("http://b/"), {}, {}, {Keep::Clearly, 0}),
        add(QStringLiteral("http://b/"), {}, {}, {Keep::Clearly, 101})};
    for (const CommandResult &result : refused) {
        EXPECT_EQ(result.status, kRefused) << result.out.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(result.changed);
    }
    EXPECT_EQ(tree.read(u"Velmora.ini"), before);
}

TEST_F(CameraCommands, AddRefusesWhenAllRowsAreTaken)
{
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(add(QStringLiteral("http://cam/%1").arg(i)).status, kDone);
    }
    EXPECT_EQ(add(QStringLiteral("http://more/")).status, kRefused);
}

TEST_F(CameraCommands, KeepAName)
{
    for (const QString &name : {QStringLiteral("\"quoted\""), QStringLiteral("Löffel € ; # ="),
                                QString(60, u'n'), QStringLiteral("'")}) {
        ASSERT_EQ(add(QStringLiteral("http://a/"), CameraAddress{0, 0}, name).status, kDone);
        EXPECT_EQ(listed().first()[QStringLiteral("name")].toString(), name);
        ASSERT_EQ(removeCamera(settings, {{0, 0}}).status, kDone);
    }
}

TEST_F(CameraCommands, RemoveTakesAllOfACamera)
{
    add(QStringLiteral("http://a/"), CameraAddress{4, 5}, QStringLiteral("Gate"),
        {Keep::Differing});
    settings.write(u"Groupe4", u"lNew5", u"7");
    EXPECT_EQ(removeCamera(settings, {{4, 5}}).status, kDone);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(tree.read(u"Velmora.ini").contains("Gate"));
    EXPECT_EQ(settings.read(u"Groupe4", u"lNew5"), QString());
    EXPECT_EQ(removeCamera(settings, {{4, 5}}).status, kRefused);
}

TEST_F(CameraCommands, ImportStoresAListWithItsNames)
{
    const CommandResult result =
        import("name,address,group,row\nGarage,http://u:p@a/x.jpg,3,7\n,http://b/,,\n");
    EXPECT_EQ(result.status, kDone);
    EXPECT_EQ(result.out, QStringLiteral("3:7 http://a/x.jpg\n0:0 http://b/\n"));
    EXPECT_EQ(settings.read(u"Liste3", u"lst7"), QStringLiteral("http://u:p@a/x.jpg"));
    EXPECT_EQ(settings.read(u"Camera37", u"Name"), QStringLiteral("Garage"));
}

TEST_F(CameraCommands, ImportStoresAllOrNothing)
{
    const CommandResult result = import("http://a/\nnothing\n");
    EXPECT_EQ(result.status, kRefused);
    EXPECT_TRUE(result.error.contains(QStringLiteral("line 2")));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(importList(settings, {tree.path(u"missing")}).status, kRefused);
}

// The settings file takes the quotes off.
TEST_F(CameraCommands, ImportKnowsAnAddressInQuotesAgain)
{
    for (const char *const list :
         {"\"http://a/\"\n'http://b/'\n", "address,row,group\n\"\"\"http://c/\"\"\",,\n"}) {
        ASSERT_EQ(import(list).status, kDone);
        const QJsonArray before = listed();
        EXPECT_EQ(import(list).out, QString());
        EXPECT_EQ(listed(), before);
    }
    EXPECT_EQ(listed().first()[QStringLiteral("address")], QStringLiteral("http://a/"));
}

TEST_F(CameraCommands, AnAddressInThePlaceOfAFileShowsNoPassword)
{
    for (const char16_t *const address :
         {u"http://me:secret8@h/a", u"http:/secret8@h/a", u"http:\\\\adm;in:secret8@h/a",
          u"http:admin:a@secret8@h/a", u"admin:secret8@h/a"}) {
        const QString file = QString::fromUtf16(address);
        for (const CommandResult &result :
             {importList(settings, {file}), exportList(settings, {file})}) {
            EXPECT_EQ(result.status, kRefused);
            EXPECT_FALSE(result.error.contains(u"secret8")) << result.error.toStdString();
        }
    }
    const QString folder = tree.path(u"a=b@c"); // a path that is there is shown as it is
    tree.makeFolder(u"a=b@c");
    EXPECT_TRUE(importList(settings, {folder}).error.contains(folder));
}

TEST_F(CameraCommands, SayThatTheSettingsAreTooLarge)
{
    tree.write(u"Velmora.ini", QByteArray(qsizetype{17} * 1024 * 1024, ';'));
    const QString why = addCamera(settings, {QStringLiteral("http://cam/"), {}, {}, {}}).error;
    EXPECT_TRUE(why.startsWith(u"The settings file cannot be written. ")) << why.toStdString();
    EXPECT_TRUE(why.contains(settings.path())) << why.toStdString();
    EXPECT_TRUE(why.contains(u"17.8 MB")) << why.toStdString();
}

// Half a list must not pass for the whole one, with its last address cut.
TEST_F(CameraCommands, ImportStoresNothingOfAListThatCannotBeReadToItsEnd)
{
    tree.write(u"list.txt", QByteArray("http://cam/a.jpg\n").repeated(20));
    const RefusedCall refused(Call::Read, EIO, 1);
    const CommandResult result = importList(settings, {tree.path(u"list.txt")});
    EXPECT_EQ(result.status, kRefused);
    EXPECT_TRUE(result.error.contains(u"cannot be read: Input/output error"))
        << result.error.toStdString();
    EXPECT_FALSE(tree.exists(u"Velmora.ini"));
}

TEST_F(CameraCommands, ImportWaitsForAPipe)
{
    const QByteArray pipe = QFile::encodeName(tree.path(u"pipe"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        const UniqueFd into(::open(pipe.constData(), O_WRONLY | O_CLOEXEC));
        ::_exit(::write(into.get(), "http://cam/a.jpg\n", 17) == 17 ? 0 : 1);
    }
    EXPECT_EQ(importList(settings, {tree.path(u"pipe")}).status, kDone);
    EXPECT_EQ(::waitpid(writer, nullptr, 0), writer);
    EXPECT_EQ(settings.read(u"Liste0", u"lst0"), QStringLiteral("http://cam/a.jpg"));
}

TEST_F(CameraCommands, ExportIsWhatImportReads)
{
    add(QStringLiteral("http://u:p@a/?x,y"), CameraAddress{1, 2}, QStringLiteral("A \"b\", c"));
    add(QStringLiteral("rtsp://b/live"));
    const QString file = tree.path(u"out.csv");
    ASSERT_EQ(exportList(settings, {file}).status, kDone);
    struct stat info = {};
    ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    const QJsonArray before = listed();
    ASSERT_EQ(removeCamera(settings, {{1, 2}}).status, kDone);
    ASSERT_EQ(removeCamera(settings, {{0, 0}}).status, kDone);
    ASSERT_EQ(importList(settings, {file}).status, kDone);
    EXPECT_EQ(listed(), before);
}

// A user who may make files beside a device could put one in its place.
TEST_F(CameraCommands, ExportWritesIntoWhatIsNoOrdinaryFile)
{
    add(QStringLiteral("http://a/"));
    const QByteArray pipe = QFile::encodeName(tree.path(u"pipe"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const UniqueFd reader(::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_EQ(exportList(settings, {tree.path(u"pipe")}).status, kDone);
    std::array<char, 200> text{};
    EXPECT_GT(::read(reader.get(), text.data(), text.size()), 20);
    struct stat info = {};
    ASSERT_EQ(::stat(pipe.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(CameraCommands, RepeatNoPasswordOfAFileThatIsAnAddress)
{
    const QString address = QStringLiteral("http://user:secret@cam/list.csv");
    for (const QString &error :
         {importList(settings, {address}).error, exportList(settings, {address}).error}) {
        EXPECT_TRUE(error.contains(QStringLiteral("http://cam/list.csv"))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("secret"))) << error.toStdString();
    }
}

TEST_F(CameraCommands, AddKeepsWhatWasChosenForTheEmptyRow)
{
    settings.write(u"Camera02", u"Name", u"Garage");
    settings.write(u"Camera02", u"Keep", u"differing");
    ASSERT_EQ(
        addCamera(settings, {QStringLiteral("http://a/"), CameraAddress{0, 2}, {}, {}}).status,
        kDone);
    EXPECT_EQ(listed().first()[QStringLiteral("name")], QStringLiteral("Garage"));
    EXPECT_EQ(listed().first()[QStringLiteral("keep")], QStringLiteral("differing"));
}

TEST_F(CameraCommands, WhatAddChoosesCountsForMoreThanWhatTheEmptyRowHas)
{
    settings.write(u"Camera02", u"Name", u"Garage");
    settings.write(u"Camera02", u"Keep", u"differing");
    ASSERT_EQ(
        add(QStringLiteral("http://a/"), CameraAddress{0, 2}, QStringLiteral("Gate"), KeepChoice{})
            .status,
        kDone);
    EXPECT_EQ(listed().first()[QStringLiteral("name")], QStringLiteral("Gate"));
    EXPECT_EQ(listed().first()[QStringLiteral("keep")], QStringLiteral("dated"));
}

TEST_F(CameraCommands, ImportTellsWhichGroupsAreOff)
{
    settings.write(u"Liste1", u"LstAct", u"1");
    const CommandResult result =
        import("address,group\nhttp://a/,3\nhttp://b/,0\nhttp://c/,3\nhttp://d/,1\n");
    EXPECT_EQ(result.status, kDone);
    EXPECT_EQ(result.error, QStringLiteral("Group 0 is off; --set group.0=on switches it on\n"
                                           "Group 3 is off; --set group.3=on switches it on"));
    EXPECT_EQ(import("address,group\nhttp://e/,1\n").error, QString());
}

TEST_F(CameraCommands, SayThatTheSettingsCannotBeWritten)
{
    tree.makeFolder(u"Velmora.ini");
    EXPECT_EQ(add(QStringLiteral("http://a/")).status, kRefused);
}

} // namespace
} // namespace velmora
