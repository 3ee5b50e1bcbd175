// Library set-up through TBass: devices, output information and plug-ins.

#include "wrappers/audio/TBass.h"

#include "tests/audio/AudioTest.h"

using namespace audiotest;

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
        ASSERT_LT(count, 1000);
    }
    EXPECT_GE(count, 1) << "the no-sound device is always listed";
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
    TBass::Free();
    EXPECT_EQ(device->GetName(), name);
}

TEST_F(NoSoundTest, PluginLoad)
{
    struct Case { const char16_t* file; bool loads; };
    for (const Case& c : {Case{u"no-such-plugin.dll", false}, Case{u"bass_aac.dll", true}}) {
        SCOPED_TRACE(rt::toUtf8(c.file));
        const int32_t plugin = TBass::PluginLoad(c.file, 0);
        if (c.loads) {
            EXPECT_NE(plugin, 0) << TBass::ErrorGetCode();
        } else {
            EXPECT_EQ(plugin, 0);
            EXPECT_EQ(TBass::ErrorGetCode(), kErrorFileOpen);
        }
    }
}
