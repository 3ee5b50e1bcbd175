// What the default device really plays, read back from SDL's disk driver.
#include "tests/engine/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

using enginetest::eventually;

namespace {

struct Sine {
    double frequency;
    double rate;
    double amplitude;
    uint64_t frames;
    std::atomic<uint64_t> at{0};
    static BassDword proc(BassHStream, void* buffer, BassDword length, void* user)
    {
        auto& sine = *static_cast<Sine*>(user);
        auto* out = static_cast<float*>(buffer);
        uint64_t start = sine.at.load();
        uint64_t count = std::min<uint64_t>(length / 8, sine.frames - start);
        for (uint64_t i = 0; i < count; ++i) {
            float value = static_cast<float>(sine.amplitude * std::sin(2 * M_PI * sine.frequency * double(start + i) / sine.rate));
            out[2 * i] = value;
            out[2 * i + 1] = value;
        }
        sine.at = start + count;
        return static_cast<BassDword>(count * 8) | (start + count >= sine.frames ? BASS_STREAMPROC_END : 0);
    }
};

struct Played {
    std::vector<float> left;  // the non-silent stretch of the left channel
};

// The left channel of what the disk device wrote so far.
std::vector<float> leftSamples(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        samples.push_back(frame[0]);
    return samples;
}

size_t firstSound(const std::vector<float>& samples)
{
    size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) < 1e-4f)
        ++first;
    return first;
}

// Plays a stereo sine through device -1 on the disk driver and reads back what was written.
Played playThroughDisk(Sine& sine, const std::filesystem::path& file)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Played played;
    EXPECT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_GetDevice(), 1u);
    enginetest::SyncCounter ended;
    BassHStream stream = BASS_StreamCreate(static_cast<BassDword>(sine.rate), 2, BASS_FLAG_FLOAT, Sine::proc, &sine);
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_END, 0, enginetest::SyncCounter::proc, &ended);
    EXPECT_TRUE(BASS_ChannelPlay(stream, 0));
    double seconds = static_cast<double>(sine.frames) / sine.rate;
    EXPECT_TRUE(eventually([&] { return ended.calls.load() == 1; }, std::chrono::milliseconds(int(seconds * 1000) + 3000)));
    // The device writes in real time, blocks behind the mixer: the tone is all
    // in the file once a tenth of a second of file follows its length.
    const size_t toneFrames = static_cast<size_t>(seconds * 44100);
    EXPECT_TRUE(eventually([&] {
        std::vector<float> samples = leftSamples(file);
        size_t first = firstSound(samples);
        return first < samples.size() && samples.size() >= first + toneFrames + 4410;
    }));
    BASS_Free();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::vector<float> samples = leftSamples(file);
    size_t first = firstSound(samples);
    size_t last = samples.size();
    while (last > first && std::fabs(samples[last - 1]) < 1e-4f)
        --last;
    played.left.assign(samples.begin() + static_cast<std::ptrdiff_t>(first), samples.begin() + static_cast<std::ptrdiff_t>(last));
    return played;
}

class DiskOutput : public testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("kestrune-disk-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// Least-squares fit of a sine at the expected frequency: what is left over is
// noise and distortion.
double toneSnrDb(const std::vector<float>& samples, double frequency, double rate)
{
    double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0, yy = 0;
    size_t skip = samples.size() / 10;  // leave out the edges, where the resampler ramps
    for (size_t i = skip; i + skip < samples.size(); ++i) {
        double s = std::sin(2 * M_PI * frequency * double(i) / rate);
        double c = std::cos(2 * M_PI * frequency * double(i) / rate);
        double y = samples[i];
        ss += s * s; cc += c * c; sc += s * c; ys += y * s; yc += y * c; yy += y * y;
    }
    double det = ss * cc - sc * sc;
    double a = (ys * cc - yc * sc) / det;
    double b = (yc * ss - ys * sc) / det;
    double signal = a * ys + b * yc;
    return 10 * std::log10(signal / std::max(yy - signal, 1e-12));
}

}  // namespace

TEST_F(DiskOutput, DefaultDeviceWritesATwoSecondTone)
{
    Sine sine{1000.0, 44100.0, 0.5, 2 * 44100};
    Played played = playThroughDisk(sine, folder / "tone.raw");
    ASSERT_GT(played.left.size(), 44100u);
    EXPECT_NEAR(static_cast<double>(played.left.size()) / 44100.0, 2.0, 0.02);
    float peak = 0;
    size_t crossings = 0;
    for (size_t i = 1; i < played.left.size(); ++i) {
        peak = std::max(peak, std::fabs(played.left[i]));
        if ((played.left[i - 1] < 0) != (played.left[i] < 0))
            ++crossings;
    }
    EXPECT_NEAR(peak, 0.5, 0.01);
    double frequency = crossings / 2.0 / (static_cast<double>(played.left.size()) / 44100.0);
    EXPECT_NEAR(frequency, 1000.0, 5.0);
}

TEST_F(DiskOutput, ResampledTonesStayClean)
{
    for (double rate : {22050.0, 32000.0, 48000.0}) {
        SCOPED_TRACE(rate);
        Sine sine{1000.0, rate, 0.5, static_cast<uint64_t>(rate * 0.4)};
        Played played = playThroughDisk(sine, folder / "resampled.raw");
        ASSERT_GT(played.left.size(), 44100u / 4);
        EXPECT_NEAR(static_cast<double>(played.left.size()) / 44100.0, 0.4, 0.02);
        EXPECT_GT(toneSnrDb(played.left, 1000.0, 44100.0), 70.0);
    }
}

// Three channels of constant level on the disk device, each with its own
// volume and pan: the first one written, the next ones added, the sum
// clamped at full scale, whatever order the mixer takes them in.
TEST_F(DiskOutput, ChannelsAddUpAndClampAtFullScale)
{
    struct Constant {
        float value;
        static BassDword proc(BassHStream, void* buffer, BassDword length, void* user)
        {
            std::fill_n(static_cast<float*>(buffer), length / 4, static_cast<Constant*>(user)->value);
            return length;
        }
    } low{0.3f}, high{0.9f}, quiet{0.5f};
    std::filesystem::path file = folder / "sum.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    std::vector<BassHStream> streams;
    for (Constant* level : {&low, &high, &quiet})
        streams.push_back(BASS_StreamCreate(44100, 2, BASS_FLAG_FLOAT, Constant::proc, level));
    ASSERT_TRUE(BASS_ChannelSetAttribute(streams[1], BASS_ATTRIB_PAN, -1.0f));  // left only
    ASSERT_TRUE(BASS_ChannelSetAttribute(streams[2], BASS_ATTRIB_VOL, 0.4f));
    for (BassHStream stream : streams)
        ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Left: 0.3 + 0.9 + 0.2, clamped; right: 0.3 + 0 + 0.2.
    auto summedFrames = [&] {
        std::ifstream in(file, std::ios::binary);
        size_t count = 0;
        float frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            EXPECT_LE(std::fabs(frame[0]), 1.0f);
            EXPECT_LE(std::fabs(frame[1]), 1.0f);
            if (frame[0] == 1.0f && std::fabs(frame[1] - 0.5f) < 1e-5f)
                ++count;
        }
        return count;
    };
    EXPECT_TRUE(eventually([&] { return summedFrames() >= 22050; }));  // half a second
    BASS_Free();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
