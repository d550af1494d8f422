// Users and passwords in addresses: whatever happens to a camera, they appear in no log and no
// caption.
#include "CaptureTest.h"

namespace velmora::test {
namespace {

constexpr CameraAddress kCamera{0, 3};

class CaptureHides : public CaptureTest, public testing::WithParamInterface<const char *>
{
protected:
    CaptureHides()
    {
        house_.log.setOn(true);
        house_.addCamera(kCamera, url_);
        house_.showGroup(0);
    }

    void tickWith(const ScriptedReply &reply)
    {
        source_.answer(url_, reply);
        house_.tick();
        EXPECT_EQ(fetches(), 1);
    }

    void expectNothingTold() const
    {
        const QString told = house_.logText() + house_.allTexts().join(u'\n');
        EXPECT_FALSE(told.contains(QStringLiteral("alice"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("s3c"))) << told.toStdString();
    }

    const QString url_ = QString::fromUtf8(GetParam());
};

TEST_P(CaptureHides, UserAndPasswordOfAGoodCamera)
{
    tickWith(goodReply());
    EXPECT_EQ(house_.stored(), QStringList{QStringLiteral("0:3")});
    expectNothingTold();
}

TEST_P(CaptureHides, UserAndPasswordOfABadCamera)
{
    tickWith(failedReply());
    EXPECT_EQ(house_.failed(), QStringList{QStringLiteral("0:3")});
    expectNothingTold();
}

TEST_P(CaptureHides, UserAndPasswordOfACameraWhosePictureCannotBeStored)
{
    house_.tree.write(u"drives/c/in/tmp", "in the way");
    tickWith(goodReply());
    EXPECT_EQ(house_.failed(), QStringList{QStringLiteral("0:3")});
    expectNothingTold();
}

INSTANTIATE_TEST_SUITE_P(
    Credentials, CaptureHides,
    testing::Values("http://alice:s3cret@cam/a.jpg", "https://alice:s3cret@cam:8443/snap",
                    "http://cam/snap.cgi?user=alice&pwd=s3cret",
                    "http://cam/snap.cgi?user=alice&pwd=x.s3cret",
                    "http://cam/snap.cgi?loginuse=alice&loginpas=s3cret",
                    "http://alice:x#s3cret@cam/a.jpg", "http://alice:x/s3cret@cam/a.jpg",
                    "http://alice:x?s3cret@cam/a.jpg", "http:/alice:s3cret@cam/snap",
                    "[http://alice:s3cret@cam/a.jpg]",
                    "http://cam/snap.cgi?u=alice&access_token=s3cret",
                    "http://cam/snap.cgi;user=alice;password=s3cret",
                    "http://cam/user=alice/password=s3cret/a.jpg"));

} // namespace
} // namespace velmora::test
