// A list of cameras as users bring it.
#include "admin/CameraList.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct TableForm
{
    const char *name;
    QByteArray bytes;
};

class CameraListForm : public testing::TestWithParam<TableForm>
{
};

TEST_P(CameraListForm, GivesNameAddressGroupAndRow)
{
    const CameraList list = readCameraList(GetParam().bytes);
    ASSERT_EQ(list.cameras.size(), 1U) << list.fault.toStdString();
    const ListedCamera &camera = list.cameras.front();
    EXPECT_EQ(camera.name, QStringLiteral("Garage"));
    EXPECT_EQ(camera.address, QStringLiteral("http://cam/x.jpg"));
    EXPECT_EQ(camera.group, 3);
    EXPECT_EQ(camera.row, 7);
    EXPECT_EQ(camera.fault, QString());
}

INSTANTIATE_TEST_SUITE_P(
    All, CameraListForm,
    testing::Values(
        TableForm{"Commas", "name,address,group,row\nGarage,http://cam/x.jpg,3,7\n"},
        TableForm{"Semicolons", "Name;Address;Group;Row\r\nGarage;http://cam/x.jpg;3;7"},
        TableForm{"Tabs", "name\taddress\tgroup\trow\nGarage\thttp://cam/x.jpg\t3\t7\n"},
        TableForm{"OtherOrder", "row,group,url,name\n7,3,http://cam/x.jpg,Garage\n"},
        TableForm{"WithoutHeading", "Garage,http://cam/x.jpg,3,7\n"},
        TableForm{"AddressFirst", "http://cam/x.jpg,Garage,3,7\n"},
        TableForm{"AddressFirstWithSemicolons", "http://cam/x.jpg;\"Garage\";3;7\r\n"},
        TableForm{"CommentsFirst", "# \"mine\n  # and\n\nGarage,http://cam/x.jpg,3,7\n# end\n"},
        TableForm{"CommentsBeforeTheHeading",
                  "# mine, all\nname,address,group,row\nGarage,http://cam/x.jpg,3,7\n"},
        TableForm{"Quoted", "\"Garage\";\"http://cam/x.jpg\";\"3\";\"7\"\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CameraList, TakesAddressesOneALine)
{
    const CameraList list =
        readCameraList("# my cameras\nhttp://a/x.jpg?b=1,2;c\r\n\n  rtsp://b/live\n10.0.0.5/snap");
    ASSERT_EQ(list.cameras.size(), 3U);
    EXPECT_EQ(list.cameras[0].address, QStringLiteral("http://a/x.jpg?b=1,2;c"));
    EXPECT_EQ(list.cameras[0].line, 2);
    EXPECT_EQ(list.cameras[1].address, QStringLiteral("rtsp://b/live"));
    EXPECT_EQ(list.cameras[2].line, 5);
    for (const ListedCamera &camera : list.cameras) {
        EXPECT_EQ(camera.fault, QString());
        EXPECT_FALSE(camera.group);
    }
}

TEST(CameraList, TakesANameBehindEachAddress)
{
    const CameraList list =
        readCameraList("# mine\nhttp://a/1.jpg,Garage\nhttp://b/2.jpg,\nrtsp://c/,Gate 2\n");
    ASSERT_EQ(list.cameras.size(), 3U);
    EXPECT_EQ(list.cameras[0].address, QStringLiteral("http://a/1.jpg"));
    EXPECT_EQ(list.cameras[0].name, QStringLiteral("Garage"));
    EXPECT_EQ(list.cameras[1].name, QString());
    EXPECT_EQ(list.cameras[2].address, QStringLiteral("rtsp://c/"));
    EXPECT_EQ(list.cameras[2].name, QStringLiteral("Gate 2"));
}

TEST(CameraList, TakesNoPartOfAnAddressForAName)
{
    for (const char *const address :
         {"http://cam/a,b.jpg", "http://cam/snap;user=a", "http://cam/snap,640",
          "http://cam/snap,1,2", "http://cam/a,b/c", "http://u:p,q@cam/"}) {
        const CameraList list = readCameraList(QByteArray(address) + "\nhttp://cam/plain\n");
        ASSERT_EQ(list.cameras.size(), 2U) << address;
        EXPECT_EQ(list.cameras.front().address, QString::fromLatin1(address));
        EXPECT_EQ(list.cameras.front().name, QString()) << address;
        EXPECT_EQ(readCameraList(address).cameras.front().address, QString::fromLatin1(address));
    }
}

TEST(CameraList, TakesNoSeparatorInAnAddressForThatOfTheTable)
{
    for (const char *const line : {"Gate,http://cam/a;b,3,7", "Gate;http://cam/a\tb;3;7"}) {
        const CameraList list = readCameraList(line);
        ASSERT_EQ(list.cameras.size(), 1U) << line;
        EXPECT_EQ(list.cameras.front().name, QStringLiteral("Gate")) << line;
        EXPECT_EQ(list.cameras.front().row, 7) << line;
    }
}

TEST(CameraList, KnowsTheLineEndsOfAllPlatforms)
{
    const CameraList list = readCameraList("http://a/\r# none\rhttp://b/\r\nhttp://c/\n\r\nd.jpg");
    ASSERT_EQ(list.cameras.size(), 4U);
    EXPECT_EQ(list.cameras[1].address, QStringLiteral("http://b/"));
    EXPECT_EQ(list.cameras[1].line, 3);
    EXPECT_EQ(list.cameras[3].line, 6);
    EXPECT_EQ(list.cameras[3].fault, QString());
}

struct WrongLine
{
    const char *name;
    QByteArray line;
    QString word; // found in the fault
};

class CameraListFault : public testing::TestWithParam<WrongLine>
{
};

TEST_P(CameraListFault, IsExplainedInWords)
{
    const CameraList list = readCameraList("name,address,group,row\n" + GetParam().line + "\n");
    ASSERT_EQ(list.cameras.size(), 1U);
    EXPECT_TRUE(list.cameras.front().fault.contains(GetParam().word))
        << list.cameras.front().fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    All, CameraListFault,
    testing::Values(
        WrongLine{"NoAddress", "Garage,,0,0", QStringLiteral("no address")},
        WrongLine{"TooLong", "G,http://" + QByteArray(300, 'a'), QStringLiteral("255")},
        WrongLine{"NotInTheCodePage", "G,http://\xE4\xB8\xAD/", QStringLiteral("Western European")},
        WrongLine{"LineBreak", "G,\"http://a\nb\"", QStringLiteral("control")},
        WrongLine{"GroupTooLarge", "G,http://a/,10,0", QStringLiteral("group")},
        WrongLine{"GroupWithASign", "G,http://a/,+1,0", QStringLiteral("group")},
        WrongLine{"RowIsNoNumber", "G,http://a/,0,x", QStringLiteral("row")},
        WrongLine{"NameTooLong", QByteArray(10'000, 'n') + ",http://a/", QStringLiteral("60")},
        WrongLine{"NameTurnsTheLine",
                  "a\xE2\x80\xAE"
                  "b,http://a/",
                  QStringLiteral("character set")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CameraList, RepeatsNoPasswordOfWhatIsNotAnAddress)
{
    const CameraList list = readCameraList("http://admin:" + QByteArray(80, 'g') +
                                           "@10.0.0.5/a.jpg Front door\n"
                                           "admin:geheim@cam Back door\n");
    ASSERT_EQ(list.cameras.size(), 2U);
    EXPECT_EQ(list.cameras[0].fault,
              QStringLiteral("\"http://10.0.0.5/a.jpg Front door\" is not an address"));
    EXPECT_EQ(list.cameras[1].fault, QStringLiteral("\"cam Back door\" is not an address"));
}

TEST(CameraList, RefusesWhatIsNoListAsAWhole)
{
    EXPECT_FALSE(readCameraList(QByteArray("\0\1\2\3\4", 5)).fault.isEmpty());
    EXPECT_FALSE(readCameraList(QByteArray("http://a/\n").repeated(1'000'000)).fault.isEmpty());
    EXPECT_FALSE(readCameraList(QByteArray("a.b\n").repeated(20'000)).fault.isEmpty());
    EXPECT_TRUE(readCameraList({}).cameras.empty());
}

TEST(CameraList, IsReadBackAsItWasWritten)
{
    const std::vector<ListedCamera> cameras{
        {0, QStringLiteral("Gate, \"north\""), QStringLiteral("http://a/?b,c"), 0, 3, {}},
        {0, QStringLiteral("#1 Garage"), QStringLiteral("cam1"), 0, 4, {}},
        {0, QStringLiteral("'#2'"), QStringLiteral("http://cam/my snap"), 0, 5, {}},
        {0, QString(), QStringLiteral("#7"), 0, 6, {}},
        {0, QString(), QStringLiteral("http://é/"), 9, 9, {}}};
    const CameraList list = readCameraList(cameraListText(cameras));
    ASSERT_EQ(list.cameras.size(), cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        EXPECT_EQ(list.cameras[i].fault, QString());
        EXPECT_EQ(list.cameras[i].name, cameras[i].name);
        EXPECT_EQ(list.cameras[i].address, cameras[i].address);
        EXPECT_EQ(list.cameras[i].group, cameras[i].group);
        EXPECT_EQ(list.cameras[i].row, cameras[i].row);
    }
}

} // namespace
} // namespace velmora
