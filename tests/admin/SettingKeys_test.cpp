// Settings read and changed by commands.
#include "admin/SettingKeys.h"

#include "support/TempTree.h"

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempTree;

class SettingKeys : public testing::Test
{
protected:
    CommandResult set(const QStringList &assignments)
    {
        return setKeys(settings, paths, {assignments});
    }

    [[nodiscard]] QString get(const QString &key) const
    {
        return getKeys(settings, paths, {{key}}).out.trimmed();
    }

    TempTree tree;
    SettingsFile settings{tree.path()};
    NativePaths paths{tree.path()};
};

struct Assignment
{
    const char *name;
    QString key;
    QString value;
    QString stored; // what is read back
};

class SettingKeysValue : public SettingKeys, public testing::WithParamInterface<Assignment>
{
};

TEST_P(SettingKeysValue, IsReadBack)
{
    const Assignment &asked = GetParam();
    EXPECT_EQ(set({asked.key + u'=' + asked.value}).status, kDone);
    EXPECT_EQ(get(asked.key), asked.stored);
}

QString text(const char *latin)
{
    return QString::fromUtf8(latin);
}

INSTANTIATE_TEST_SUITE_P(
    All, SettingKeysValue,
    testing::Values(Assignment{"Tick", text("tick"), text("7"), text("7")},
                    Assignment{"TickAboveItsRange", text("tick"), text("90"), text("60")},
                    Assignment{"TickBelowItsRange", text("tick"), text("0"), text("1")},
                    Assignment{"TickBelowZero", text("tick"), text("-5"), text("5")},
                    Assignment{"Timeout", text("timeout"), text("30"), text("30")},
                    Assignment{"TimeoutBelowItsRange", text("timeout"), text("2"), text("5")},
                    Assignment{"Debug", text("debug"), text("on"), text("on")},
                    Assignment{"DebugOff", text("debug"), text("0"), text("off")},
                    Assignment{"Group", text("group.9"), text("on"), text("on")},
                    Assignment{"Storage", text("storage"), text("/srv/cams/"), text("/srv/cams")},
                    Assignment{"StorageWithSlashesTwice", text("storage"), text("//srv//cams//"),
                               text("/srv/cams")},
                    Assignment{"StorageWithBackslashes", text("storage"), text("\\srv\\cams"),
                               text("/srv/cams")},
                    Assignment{"Keep", text("camera.3:7.keep"), text("clearly:5"),
                               text("clearly:5")},
                    Assignment{"KeepDated", text("camera.3:7.keep"), text("dated"), text("dated")},
                    Assignment{"Name", text("camera.3:7.name"), text("A=b é"), text("A=b é")},
                    Assignment{"NoName", text("camera.3:7.name"), text(""), text("")},
                    Assignment{"Auto", text("camera.3:7.auto"), text("on"), text("on")},
                    Assignment{"Delete", text("camera.3:7.delete"), text("on"), text("on")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingKeys, StandInTheFileWhereTheWindowKeepsThem)
{
    ASSERT_EQ(set({text("storage=\\srv\\cams"), text("tick=7"), text("debug=on"),
                   text("group.3=on"), text("camera.3:7.auto=on"), text("camera.3:7.delete=on")})
                  .status,
              kDone);
    EXPECT_EQ(settings.read(u"Control", u"StRep"), text("\\srv\\cams\\"));
    EXPECT_EQ(settings.read(u"Control", u"Tempo"), text("7"));
    EXPECT_EQ(settings.read(u"Control", u"Debug"), text("1"));
    EXPECT_EQ(settings.read(u"Liste3", u"LstAct"), text("1"));
    EXPECT_EQ(settings.read(u"Groupe3", u"AutoDelai7"), text("1"));
    EXPECT_EQ(settings.read(u"Groupe3", u"EffM7"), text("1"));
}

struct RelativeStorage
{
    const char *name;
    QString value;
    QString stored; // below the folder that the command is given in
};

class SettingKeysRelative : public SettingKeys, public testing::WithParamInterface<RelativeStorage>
{
};

TEST_P(SettingKeysRelative, BeginsAtTheCurrentFolder)
{
    const RelativeStorage &asked = GetParam();
    tree.makeFolder(u"here");
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(tree.path(u"here")));
    ASSERT_EQ(set({text("storage=") + asked.value}).status, kDone);
    EXPECT_EQ(get(text("storage")), tree.path() + asked.stored);
}

INSTANTIATE_TEST_SUITE_P(
    All, SettingKeysRelative,
    testing::Values(RelativeStorage{"Name", text("cams"), text("/here/cams")},
                    RelativeStorage{"Levels", text("a/cams/"), text("/here/a/cams")},
                    RelativeStorage{"Here", text("."), text("/here")},
                    RelativeStorage{"BelowHere", text("./cams"), text("/here/cams")},
                    RelativeStorage{"Above", text(".."), text("")},
                    RelativeStorage{"Beside", text("../cams"), text("/cams")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingKeys, StorageBeginsAtTheHomeFolderWithATilde)
{
    ASSERT_EQ(set({text("storage=~/cams")}).status, kDone);
    EXPECT_EQ(get(text("storage")), QDir::homePath() + text("/cams"));
    ASSERT_EQ(set({text("storage=~")}).status, kDone);
    EXPECT_EQ(get(text("storage")), QDir::homePath());
}

TEST_F(SettingKeys, RefuseARelativeStorageFolderThatCannotBeOne)
{
    tree.makeFolder(u"a b");
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(tree.path(u"a b")));
    const CommandResult result = set({text("storage=cams")});
    EXPECT_EQ(result.status, kRefused);
    EXPECT_TRUE(result.error.contains(tree.path(u"a b/cams"))) << result.error.toStdString();
    EXPECT_EQ(set({text("storage=srv\\cams")}).status, kRefused);
    EXPECT_FALSE(tree.exists(u"Velmora.ini"));
}

TEST_F(SettingKeys, HaveTheWindowsDefaults)
{
    EXPECT_EQ(get(text("tick")), text("1"));
    EXPECT_EQ(get(text("timeout")), text("5"));
    EXPECT_EQ(get(text("debug")), text("off"));
    EXPECT_EQ(get(text("group.0")), text("off"));
    EXPECT_EQ(get(text("camera.0:0.keep")), text("dated"));
    EXPECT_FALSE(tree.exists(u"Velmora.ini"));
}

TEST_F(SettingKeys, RefuseWhatTheWindowRefuses)
{
    for (const char *const wrong :
         {"storage=/tmp/a b", "storage=/srv/日本", "storage=C:\\日本", "camera.0:0.keep=clearly:0",
          "camera.0:0.keep=clearly:101", "camera.0:0.name=a\tb"}) {
        EXPECT_EQ(set({text(wrong)}).status, kRefused) << wrong;
    }
    EXPECT_EQ(set({text("camera.0:0.name=") + QString(10'000, u'n')}).status, kRefused);
    EXPECT_EQ(set({text("storage=/srv/") + QString(300, u'a')}).status, kRefused);
    EXPECT_FALSE(tree.exists(u"Velmora.ini"));
}

TEST_F(SettingKeys, ShowNoPasswordOfAnAddressInThePlaceOfAFolder)
{
    for (const char *const wrong :
         {"storage=http:\\\\adm;in:secret8@h", "storage=http:/admin:secret8@h/a b",
          "storage=admin:secret8@h/a b", "storage=C:\\日本secret8@h"}) {
        const CommandResult result = set({text(wrong)});
        EXPECT_NE(result.status, kDone) << wrong;
        EXPECT_FALSE(result.error.contains(u"secret8")) << result.error.toStdString();
    }
}

TEST_F(SettingKeys, SayThatTheSettingsAreTooLarge)
{
    tree.write(u"Velmora.ini", QByteArray(qsizetype{17} * 1024 * 1024, ';'));
    const CommandResult result = set({text("tick=5")});
    EXPECT_EQ(result.status, kRefused);
    EXPECT_TRUE(result.error.contains(settings.path())) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(u"17.8 MB")) << result.error.toStdString();
}

TEST_F(SettingKeys, TakeNothingMalformed)
{
    for (const char *const wrong :
         {"tick", "foo=1", "tick=abc", "tick=", "debug=maybe", "group.10=on", "group=on",
          "camera.0:10.name=x", "camera.0:0.bogus=1", "camera.0:0.keep=often",
          "camera.0:0.keep=clearly:", "storage=http://cam/x.jpg", "camera.0:0.auto=2",
          "storage=", "=1", ""}) {
        EXPECT_EQ(set({text(wrong)}).status, kMalformed) << wrong;
    }
    EXPECT_EQ(getKeys(settings, paths, {{text("foo")}}).status, kMalformed);
}

TEST_F(SettingKeys, TakeNoLineEndBehindKeyOrValue)
{
    for (const char *const wrong : {"tick=7\n", "tick\n=7", "group.1\n=on", "camera.0:0.name\n=x",
                                    "camera.0:0.keep=clearly:5\n", "camera.0:0.keep=clearly:5 "}) {
        EXPECT_EQ(set({text(wrong)}).status, kMalformed) << wrong;
    }
    EXPECT_EQ(getKeys(settings, paths, {{text("tick\n")}}).status, kMalformed);
    EXPECT_FALSE(tree.exists(u"Velmora.ini"));
}

TEST_F(SettingKeys, AreMalformedEvenWhereNothingCanBeWritten)
{
    tree.makeFolder(u"Velmora.ini");
    EXPECT_EQ(set({text("tick=abc")}).status, kMalformed);
    EXPECT_EQ(set({text("tick=7")}).status, kRefused);
}

TEST_F(SettingKeys, RepeatNoPassword)
{
    const QString address = text("http://user:secret@cam/x");
    for (const QString &wrong :
         {address + text("=1"), text("group.0=") + address, text("camera.0:0.keep=") + address,
          text("storage=") + address, text("tick=") + address}) {
        const CommandResult result = set({wrong});
        EXPECT_EQ(result.status, kMalformed) << wrong.toStdString();
        EXPECT_FALSE(result.error.contains(text("secret"))) << result.error.toStdString();
    }
    EXPECT_FALSE(getKeys(settings, paths, {{address}}).error.contains(text("secret")));
}

TEST_F(SettingKeys, RepeatTheKeyOfACameraThatIsNone)
{
    for (const char *const wrong : {"camera.0:0.bogus", "camera.0:10.name"}) {
        const QString error = set({text(wrong) + text("=x")}).error;
        EXPECT_TRUE(error.contains(text(wrong))) << error.toStdString();
    }
}

TEST_F(SettingKeys, AreChangedTogetherOrNotAtAll)
{
    EXPECT_EQ(set({text("tick=7"), text("debug=maybe")}).status, kMalformed);
    EXPECT_EQ(get(text("tick")), text("1"));
}

TEST_F(SettingKeys, GoWithTheChoiceThatNeedsThem)
{
    ASSERT_EQ(set({text("camera.0:0.keep=differing")}).status, kDone);
    settings.write(u"Camera00", u"Digest", u"abc");
    ASSERT_EQ(set({text("camera.0:0.keep=dated")}).status, kDone);
    EXPECT_EQ(tree.read(u"Velmora.ini"), "[Camera00]\r\n");
}

TEST_F(SettingKeys, TellTheStorageFolderThatIsUsed)
{
    settings.write(u"Control", u"StRep", u"\\my srv\\cams"); // by hand
    EXPECT_EQ(get(text("storage")), text("/mysrv/cams"));
}

} // namespace
} // namespace velmora
