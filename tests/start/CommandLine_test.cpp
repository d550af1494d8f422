// The options of the command line.
#include "start/CommandLine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

StartRequest parse(const QStringList &options)
{
    return parseCommandLine(QStringList{QStringLiteral("velmora")} + options);
}

TEST(CommandLine, WithoutOptionsRunsWithWindows)
{
    const auto run = std::get<RunRequest>(parse({}));
    EXPECT_FALSE(run.headless);
    EXPECT_TRUE(run.programFolder.isEmpty());
    EXPECT_FALSE(run.passes);
}

TEST(CommandLine, TakesTheProgramFolder)
{
    EXPECT_EQ(
        std::get<RunRequest>(parse({QStringLiteral("--program-folder"), QStringLiteral("/a b")}))
            .programFolder,
        QStringLiteral("/a b"));
    EXPECT_EQ(std::get<RunRequest>(parse({QStringLiteral("--program-folder=/x")})).programFolder,
              QStringLiteral("/x"));
}

TEST(CommandLine, TakesCaptureAndPasses)
{
    const auto run = std::get<RunRequest>(
        parse({QStringLiteral("--capture"), QStringLiteral("--passes"), QStringLiteral("3")}));
    EXPECT_TRUE(run.headless);
    EXPECT_EQ(run.passes, 3);
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const QString text = std::get<PrintRequest>(parse({QStringLiteral("--help")})).text;
    EXPECT_FALSE(text.contains(QStringLiteral("executable_name")));
    for (const char *const option :
         {"--program-folder", "--capture", "--passes", "--help", "--version", "--add", "--camera",
          "--name", "--keep", "--remove", "--list", "--status", "--json", "--import-list",
          "--export-list", "--set", "--get"}) {
        EXPECT_TRUE(text.contains(QLatin1String(option))) << option;
    }
}

AdminCommand command(const QStringList &options)
{
    return std::get<AdminRequest>(parse(options)).command;
}

QStringList words(const char *options)
{
    return QString::fromUtf8(options).split(u' ', Qt::SkipEmptyParts);
}

TEST(CommandLine, TakesACameraToAdd)
{
    const auto plain = std::get<AddCommand>(command(words("--add http://cam/x.jpg")));
    EXPECT_EQ(plain.address, QStringLiteral("http://cam/x.jpg"));
    EXPECT_FALSE(plain.camera);
    EXPECT_FALSE(plain.keep);
    const auto whole = std::get<AddCommand>(
        command(words("--add rtsp://cam/ --camera 3:7 --name Garage --keep clearly:5")));
    EXPECT_EQ(whole.camera, (CameraAddress{3, 7}));
    EXPECT_EQ(whole.name, QStringLiteral("Garage"));
    EXPECT_EQ(whole.keep, (KeepChoice{Keep::Clearly, 5}));
}

TEST(CommandLine, TakesTheOtherCommands)
{
    EXPECT_EQ(std::get<RemoveCommand>(command(words("--remove 3:7"))).camera,
              (CameraAddress{3, 7}));
    EXPECT_EQ(std::get<ListCommand>(command(words("--list"))).form, ListForm::Plain);
    EXPECT_EQ(std::get<ListCommand>(command(words("--list --json"))).form, ListForm::Json);
    EXPECT_EQ(std::get<StatusCommand>(command(words("--status --json"))).form, ListForm::Json);
    EXPECT_EQ(std::get<ImportListCommand>(command(words("--import-list a"))).file,
              QStringLiteral("a"));
    EXPECT_EQ(std::get<ExportListCommand>(command(words("--export-list a"))).file,
              QStringLiteral("a"));
    EXPECT_EQ(std::get<SetCommand>(command(words("--set a=1 --set b=2"))).assignments,
              words("a=1 b=2"));
    EXPECT_EQ(std::get<GetCommand>(command(words("--get a --get b"))).keys, words("a b"));
    EXPECT_EQ(std::get<AdminRequest>(parse(words("--list --program-folder /x"))).programFolder,
              QStringLiteral("/x"));
}

TEST(CommandLine, RefusesCommandsThatAreMalformed)
{
    for (const char *const wrong : {"--add",
                                    "--add=",
                                    "--add http://a/ --camera 10:0",
                                    "--add http://a/ --camera a",
                                    "--add http://a/ --keep often",
                                    "--add http://a/ --keep clearly:x",
                                    "--add http://a/ --keep clearly:+5",
                                    "--add --list",
                                    "--add -",
                                    "--remove 0",
                                    "--remove",
                                    "--json",
                                    "--camera 0:0",
                                    "--name x",
                                    "--list --keep dated",
                                    "--list --status",
                                    "--set",
                                    "--get",
                                    "--set a=1 --json",
                                    "--import-list",
                                    "--import-list=",
                                    "--export-list=",
                                    "--export-list --json",
                                    "--import-list --list",
                                    "--list --capture",
                                    "--list extra"}) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(parse(words(wrong)))) << wrong;
    }
}

TEST(CommandLine, TakesADashForStandardInputAndOutput)
{
    for (const char *const options : {"--import-list -", "--export-list -"}) {
        EXPECT_TRUE(std::holds_alternative<AdminRequest>(parse(words(options)))) << options;
    }
}

TEST(CommandLine, RepeatsNoPasswordOfWhatItRefuses)
{
    const char *const address = "http://user:secret@cam/x";
    for (const char *const options :
         {"", "--add http://ok/", "--remove", "--add http://ok/ --camera"}) {
        const StartRequest asked = parse(words(options) << QString::fromLatin1(address));
        ASSERT_TRUE(std::holds_alternative<UsageError>(asked)) << options;
        const QString text = std::get<UsageError>(asked).text;
        EXPECT_TRUE(text.contains(QStringLiteral("http://cam/x"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("secret"))) << text.toStdString();
    }
}

TEST(CommandLine, RefusesWhatIsGivenTwice)
{
    for (const char *const wrong :
         {"--add http://a/ --add http://b/", "--add http://a/ --camera 3:3 --camera 4:4",
          "--add http://a/ --name x --name x", "--add http://a/ --keep dated --keep differing",
          "--remove 0:0 --remove 0:1", "--import-list a --import-list b",
          "--export-list a --export-list b", "--list --list", "--status --json --json",
          "--set a=1 --program-folder /a --program-folder /b", "--capture --passes 2 --passes 3",
          "--film 0:0 2006-03-07 2006-03-07 a.mp4 --fps 5 --fps 6"}) {
        const StartRequest asked = parse(words(wrong));
        ASSERT_TRUE(std::holds_alternative<UsageError>(asked)) << wrong;
        EXPECT_TRUE(std::get<UsageError>(asked).text.contains(QStringLiteral("only once")))
            << wrong;
    }
}

TEST(CommandLine, VersionNamesTheProgram)
{
    EXPECT_TRUE(std::get<PrintRequest>(parse({QStringLiteral("--version")}))
                    .text.startsWith(QStringLiteral("Velmora ")));
}

TEST(CommandLine, LeavesTheToolkitItsOptions)
{
    const auto run =
        std::get<RunRequest>(parse({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                    QStringLiteral("--program-folder"), QStringLiteral("/x"),
                                    QStringLiteral("-style"), QStringLiteral("fusion")}));
    EXPECT_EQ(run.programFolder, QStringLiteral("/x"));
    EXPECT_FALSE(run.headless);
}

TEST(CommandLine, LeavesTheToolkitWhatItTakesInAnyForm)
{
    for (const char *const options :
         {"-geometry 800x600", "-qwindowgeometry 800x600", "-title x", "-qwindowtitle x", "-icon x",
          "-qwindowicon x", "-visual 33", "-style=fusion", "-stylesheet=x", "-reverse", "-nograb",
          "-dograb", "-widgetcount", "-reverse -style fusion -geometry 800x600"}) {
        const StartRequest asked = parse(words(options) << words("--program-folder /x"));
        ASSERT_TRUE(std::holds_alternative<RunRequest>(asked)) << options;
        EXPECT_EQ(std::get<RunRequest>(asked).programFolder, QStringLiteral("/x")) << options;
    }
}

TEST(CommandLine, RefusesAToolkitsOptionWithoutItsValue)
{
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse(words("-style"))));
}

TEST(CommandLine, LeavesTheToolkitTheSessionThatADesktopRestores)
{
    const auto run = std::get<RunRequest>(
        parse({QStringLiteral("-session"), QStringLiteral("10b1f-8d2c_1700000000_1")}));
    EXPECT_FALSE(run.headless);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow)
{
    const QList<QStringList> wrong{{QStringLiteral("--bogus")},
                                   {QStringLiteral("-bogus")},
                                   {QStringLiteral("file")},
                                   {QStringLiteral("--program-folder")},
                                   {QStringLiteral("--program-folder=")},
                                   {QStringLiteral("--program-folder"), QStringLiteral("--status")},
                                   {QStringLiteral("--program-folder"), QStringLiteral("-v")},
                                   {QStringLiteral("--capture"), QStringLiteral("--passes=0")},
                                   {QStringLiteral("--capture"), QStringLiteral("--passes=-1")},
                                   {QStringLiteral("--capture"), QStringLiteral("--passes=abc")},
                                   {QStringLiteral("--passes=2")}};
    for (const QStringList &options : wrong) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        ASSERT_TRUE(std::holds_alternative<UsageError>(parse(options)));
        EXPECT_TRUE(std::get<UsageError>(parse(options)).text.contains(QStringLiteral("--help")));
    }
}

TEST(CommandLine, RefusesWhatSaysHowAFilmIsToBeWithoutOne)
{
    for (const char *const options : {"--hours 6-20", "--every 2", "--seconds 3", "--fps 5",
                                      "--size 10x10", "--stamp", "--capture --stamp"}) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(parse(words(options)))) << options;
    }
}

TEST(CommandLine, TakesAFilmWithNoOtherCommand)
{
    const QStringList film = words("--film 0:0 2006-03-07 2006-03-07 a.mp4");
    EXPECT_TRUE(std::holds_alternative<FilmRequest>(parse(film)));
    for (const char *const options :
         {"--capture", "--passes 3", "--list", "--name x", "--json", "--program-folder="}) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(parse(film + words(options)))) << options;
    }
}

} // namespace
} // namespace velmora
