// Library set-up through TBass: devices, output information and plug-ins.

#include "wrappers/audio/TBass.h"

#include "wrappers/audio/TBassStream.h"

#include "tests/audio/AudioTest.h"
#include "tests/support/http/FixtureServer.h"

using namespace audiotest;
using namespace audio;

// Checks the library's static set-up calls, first with no initialised library and then on the
// NoSoundTest fixture, which is expected to start it at 44100 Hz. Failures come back as null
// references or a zero handle, with the reason left in ErrorGetCode.
TEST(TBassSetUp, GetInfoIsNullBeforeInit)
{
    EXPECT_TRUE(TBass::GetInfo().isNull());
}

TEST(TBassSetUp, DevicesEndInTheNullObject)
{
    int32_t count = 0;
    while (rt::Ref<TBassDeviceInfo> device = TBass::GetDeviceInfo(count)) {
        EXPECT_NE(device->GetFlags(), 0);
        ++count;
        // Turns a device list that never reaches its null entry into a failure instead of an
        // endless loop.
        ASSERT_LT(count, 1000);
    }
    EXPECT_GE(count, 1) << "the no-sound device is always listed";
    // count is already the first index that gave null, so this probes one further, and the next
    // line probes below zero.
    EXPECT_TRUE(TBass::GetDeviceInfo(count + 1).isNull());
    EXPECT_TRUE(TBass::GetDeviceInfo(-1).isNull());
}

TEST_F(NoSoundTest, GetInfoReportsTheInitRate)
{
    rt::Ref<TBassInfo> info = TBass::GetInfo();
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(info->GetFreq(), 44100);
}

TEST_F(NoSoundTest, DeviceNameOutlivesTheLibrary)
{
    rt::Ref<TBassDeviceInfo> device = TBass::GetDeviceInfo(kNoSoundDevice);
    ASSERT_FALSE(device.isNull());
    const rt::String name = device->GetName();
    EXPECT_FALSE(name.empty());
    // The name is read again after Free, so the record has to answer without relying on memory the
    // library has released.
    TBass::Free();
    EXPECT_EQ(device->GetName(), name);
}

// The plug-in stays loaded for the process, so a second load in one run is
// refused as already done; either way AAC opens afterwards.
TEST_F(NoSoundTest, PluginLoad)
{
    EXPECT_EQ(TBass::PluginLoad(u"no-such-plugin.dll", 0), 0);
    EXPECT_EQ(TBass::ErrorGetCode(), kErrorFileOpen);

    const int32_t plugin = TBass::PluginLoad(u"bass_aac.dll", 0);
    EXPECT_TRUE(plugin != 0 || TBass::ErrorGetCode() == kErrorAlready) << TBass::ErrorGetCode();
    const std::string aac = testsupport::fixturePath("tone-44k.aac");
    EXPECT_FALSE(TBassStream::StreamCreateFile(rt::fromUtf8(aac), 0, 0, 0).isNull()) << TBass::ErrorGetCode();
}
