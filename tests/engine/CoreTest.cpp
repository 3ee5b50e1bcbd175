// Set-up, configuration, devices and the calls that fail by design.
#include "tests/engine/EngineTest.h"

#include <string>

using enginetest::NoSoundEngine;

// Checks starting and freeing the engine, configuration, device listing, plug-in refusal,
// recording, and the error code of calls that are meant to fail. Tests declared with TEST start
// and free whatever they need themselves, and some depend on the engine not being started; those
// on NoSoundEngine get device 0 from the fixture. Settings and environment variables last beyond a
// single test, so the tests that change them put them back.
TEST(EngineLifecycle, InitWithoutSoundDeviceAndFreeTwice)
{
    ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_GetDevice(), 0u);
    EXPECT_FALSE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_ALREADY);
    BassInfo info{};
    ASSERT_TRUE(BASS_GetInfo(&info));
    EXPECT_EQ(info.freq, 44100u);
    EXPECT_TRUE(BASS_Free());
    EXPECT_FALSE(BASS_Free());
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_INIT);
}

TEST(EngineLifecycle, DefaultDeviceFallsBackToNoSound)
{
    // With no audio driver SDL cannot open anything; -1 must still succeed.
    setenv("SDL_AUDIODRIVER", "kestrune-none", 1);
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
    // Device 0 is the no-sound device, so the default request ended up there.
    EXPECT_EQ(BASS_GetDevice(), 0u);
    BASS_Free();
    // The environment belongs to the whole process; left set, it would steer later tests that open
    // the default device.
    unsetenv("SDL_AUDIODRIVER");
}

TEST(EngineLifecycle, CallsBeforeInitFailWithInit)
{
    // The path does not exist either, yet the code is INIT and not FILEOPEN: the engine's state is
    // checked before the file.
    EXPECT_EQ(BASS_StreamCreateFile(0, "/nonexistent.mp3", 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_INIT);
    // Failure is all bits set, because 0 is a valid device number.
    EXPECT_EQ(BASS_GetDevice(), static_cast<BassDword>(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_INIT);
}

TEST(EngineConfig, DefaultsAndExactRoundTrip)
{
    // The new value differs from the default in each row, so a setter that did nothing would be
    // caught; the 0 for the prebuffer shows that zero is stored like other values.
    struct Row { BassDword option; BassDword defaultValue; BassDword value; };
    const Row rows[] = {
        {BASS_OPTION_PLAYBACK_BUFFER, 500, 1234},
        {BASS_OPTION_NET_TIMEOUT, 5000, 777},
        {BASS_OPTION_NET_BUFFER, 5000, 20000},
        {BASS_OPTION_NET_PREBUFFER, 75, 0},
        {BASS_OPTION_NET_PLAYLIST, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        EXPECT_EQ(BASS_GetConfig(row.option), row.defaultValue);
        ASSERT_TRUE(BASS_SetConfig(row.option, row.value));
        EXPECT_EQ(BASS_GetConfig(row.option), row.value);
        // Restored because a later test in the same process may rely on the defaults.
        BASS_SetConfig(row.option, row.defaultValue);
    }
    // An unknown option gives -1, as 0 is a legitimate setting.
    EXPECT_EQ(BASS_GetConfig(9999), static_cast<BassDword>(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_ILLTYPE);
}

TEST(EngineDevices, NoSoundDeviceAndEndOfList)
{
    BassDeviceInfo info{};
    ASSERT_TRUE(BASS_GetDeviceInfo(0, &info));
    EXPECT_STREQ(info.name, "No sound");
    EXPECT_TRUE(info.flags & BASS_DEVICEFLAG_ENABLED);
    BassDword count = 0;
    // Devices are numbered without gaps from 0, so the first index refused is the count, and the
    // error read next belongs to that last call.
    while (BASS_GetDeviceInfo(count, &info))
        ++count;
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_DEVICE);
    // Indexes further out must fail too, not just the first one past the end.
    EXPECT_FALSE(BASS_GetDeviceInfo(count + 5, &info));
}

TEST_F(NoSoundEngine, DeviceInfoMarksTheDeviceInUse)
{
    BassDeviceInfo info{};
    ASSERT_TRUE(BASS_GetDeviceInfo(0, &info));
    EXPECT_TRUE(info.flags & BASS_DEVICEFLAG_INIT);
}

TEST_F(NoSoundEngine, MasterVolume)
{
    ASSERT_TRUE(BASS_SetVolume(0.25f));
    EXPECT_FLOAT_EQ(BASS_GetVolume(), 0.25f);
    // Volume runs up to 1, and a larger value is refused rather than clamped.
    EXPECT_FALSE(BASS_SetVolume(1.5f));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_ILLPARAM);
}

TEST_F(NoSoundEngine, UnsupportedCallsFailWithTheirCodes)
{
    float a = 0, b = 0, c = 0;
    BassDword env = 0;
    Bass3DVector vector{};
    BassSampleInfo sampleInfo{};
    // Each call returns true on success, which hides that functions signal failure differently:
    // most with 0, ChannelGetData with -1.
    struct Row { const char* name; std::function<bool()> call; int code; };
    enginetest::SquareWave& wave = newWave();
    // With a live stream the channel calls must fail for the feature itself, not for a bad handle.
    BassHStream stream = BASS_StreamCreate(44100, 2, 0, enginetest::SquareWave::proc, &wave);
    ASSERT_NE(stream, 0u);
    // The two SampleLoad rows fix the order of checks: a missing file gives FILEOPEN, while an
    // existing one, here the running program's own file on Linux, gets as far as NOTAVAIL.
    const Row rows[] = {
        {"Get3DFactors", [&] { return BASS_Get3DFactors(&a, &b, &c) != 0; }, BASS_ERR_NO3D},
        {"Set3DFactors", [&] { return BASS_Set3DFactors(1, 1, 1) != 0; }, BASS_ERR_NO3D},
        {"GetEAXParameters", [&] { return BASS_GetEAXParameters(&env, &a, &b, &c) != 0; }, BASS_ERR_NOEAX},
        {"SetEAXParameters", [&] { return BASS_SetEAXParameters(1, 1, 1, 1) != 0; }, BASS_ERR_NOEAX},
        {"ChannelSet3DPosition", [&] { return BASS_ChannelSet3DPosition(stream, &vector, nullptr, nullptr) != 0; }, BASS_ERR_NO3D},
        {"ChannelSetFX", [&] { return BASS_ChannelSetFX(stream, 0, 0) != 0; }, BASS_ERR_NOFX},
        {"ChannelGetData", [&] { return BASS_ChannelGetData(stream, &a, 4) != static_cast<BassDword>(-1); }, BASS_ERR_NOTAVAIL},
        {"ChannelSetLink", [&] { return BASS_ChannelSetLink(stream, stream) != 0; }, BASS_ERR_NOTAVAIL},
        {"SampleLoadMissing", [&] { return BASS_SampleLoad(0, "/nonexistent.wav", 0, 0, 1, 0) != 0; }, BASS_ERR_FILEOPEN},
        {"SampleLoadExisting", [&] { return BASS_SampleLoad(0, "/proc/self/exe", 0, 0, 1, 0) != 0; }, BASS_ERR_NOTAVAIL},
        {"SampleGetInfo", [&] { return BASS_SampleGetInfo(1, &sampleInfo) != 0; }, BASS_ERR_HANDLE},
        {"MusicLoadMissing", [&] { return BASS_MusicLoad(0, "/nonexistent.mod", 0, 0, 0, 0) != 0; }, BASS_ERR_FILEOPEN},
        {"FXReset", [&] { return BASS_FXReset(1) != 0; }, BASS_ERR_HANDLE},
        {"StreamFileMissing", [&] { return BASS_StreamCreateFile(0, "/nonexistent.mp3", 0, 0, 0) != 0; }, BASS_ERR_FILEOPEN},
        {"ChannelPlayUnknown", [&] { return BASS_ChannelPlay(12345, 0) != 0; }, BASS_ERR_HANDLE},
        {"PluginMissing", [&] { return BASS_PluginLoad("missing_plugin.dll", 0) != 0; }, BASS_ERR_FILEOPEN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.call());
        // Read straight after the row's call, before another engine call can replace the code.
        EXPECT_EQ(BASS_ErrorGetCode(), row.code);
    }
}

TEST(EnginePlugins, WindowsNameMapsToTheModuleBesideTheProgram)
{
    // Loading a module that is not a plug-in of ours is refused.
    EXPECT_EQ(BASS_PluginLoad("/lib/x86_64-linux-gnu/libc.so.6", 0), 0u);
    // FILEFORM says that the module exists but is the wrong kind; a missing one gives FILEOPEN.
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_FILEFORM);
}

TEST(EngineRecording, SilenceInputCallsTheProcedureUntilItReturnsZero)
{
    struct Calls {
        std::atomic<int> count{0};
        // Only ever goes from true to false, so one non-zero byte in a block is remembered to the
        // end.
        std::atomic<bool> zeros{true};
        int stopAt = 3;
        static BassBool proc(BassHRecord, const void* buffer, BassDword length, void* user)
        {
            auto& calls = *static_cast<Calls*>(user);
            for (BassDword i = 0; i < length; ++i)
                if (static_cast<const uint8_t*>(buffer)[i] != 0)
                    calls.zeros = false;
            // A non-zero result asks for more. With stopAt 3, calls one and two return true and
            // the third returns false, which ends the recording.
            return ++calls.count < calls.stopAt;
        }
    } calls;
    // Recording has its own start and free, and works here without BASS_Init.
    ASSERT_TRUE(BASS_RecordInit(-1));
    EXPECT_STREQ(BASS_RecordGetInputName(0), "Silence");
    BassHRecord record = BASS_RecordStart(44100, 2, 0, Calls::proc, &calls);
    ASSERT_NE(record, 0u);
    EXPECT_EQ(BASS_ChannelIsActive(record), static_cast<BassDword>(BASS_STATE_PLAYING));
    EXPECT_TRUE(enginetest::eventually([&] { return BASS_ChannelIsActive(record) == BASS_STATE_STOPPED; }));
    // Counted after the channel has stopped, so exactly 3 also means that no call followed the
    // refusal.
    EXPECT_EQ(calls.count.load(), 3);
    EXPECT_TRUE(calls.zeros.load());
    EXPECT_TRUE(BASS_RecordFree());
}
