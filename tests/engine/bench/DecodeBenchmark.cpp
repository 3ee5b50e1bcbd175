// What decoding costs per second of audio, for each format, from memory to
// float stereo at the output rate (the resampler included where it runs).
// The files come from KESTRUNE_BENCH_DIR (tools/bench/engine-decode makes them).
#include "platform/audio/AudioApi.h"
#include "platform/audio/engine/Decoder.h"
#include "platform/audio/engine/Resampler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Reads a whole file into memory once, then decodes it from start to end in each timed iteration,
// with a new source, decoder and, where the rates differ, resampler. The audio length of the
// passes is added up, so the result is a cost per second of audio that can be compared between
// formats. A file that no decoder accepts marks its benchmark as skipped with an error.
constexpr uint32_t kOutputRate = 44100;

// Without the variable the current folder is used. A file that cannot be opened yields an empty
// string, not an error.
std::string readFile(const std::string& name)
{
    const char* folder = std::getenv("KESTRUNE_BENCH_DIR");
    std::ifstream in(std::string(folder ? folder : ".") + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void decode(benchmark::State& state, const char* name)
{
    // Static, so the plugin is loaded once for all the captures below.
    static bool plugin = BASS_PluginLoad("bass_aac.dll", 0) != 0;
    (void)plugin;
    const std::string bytes = readFile(name);
    std::vector<float> samples(16384);
    std::vector<float> stereo;
    std::vector<float> resampled;
    double audioSeconds = 0;
    for (auto _ : state) {
        engine::PeekSource source(engine::memorySource(bytes.data(), 0, bytes.size()));
        int error = 0;
        std::unique_ptr<engine::Decoder> decoder = engine::openDecoder(source, error);
        if (!decoder) {
            state.SkipWithError(("cannot decode " + std::string(name)).c_str());
            return;
        }
        std::unique_ptr<engine::Resampler> resampler;
        if (decoder->rate() != kOutputRate)
            resampler = std::make_unique<engine::Resampler>(decoder->rate(), kOutputRate);
        uint64_t frames = 0;
        bool end = false;
        while (!end) {
            size_t got = decoder->decode(samples.data(), samples.size(), end);
            uint32_t channels = decoder->channels();
            // Back to the loop test, which ends the pass if end was set; it also avoids dividing
            // by zero channels.
            if (got == 0 || channels == 0)
                continue;
            frames += got / channels;
            if (resampler) {
                stereo.resize(got / channels * 2);
                for (size_t f = 0; f < got / channels; ++f) {
                    stereo[2 * f] = samples[f * channels];
                    // Mono is doubled, and beyond two channels only the first two are used.
                    stereo[2 * f + 1] = samples[f * channels + (channels > 1 ? 1 : 0)];
                }
                resampled.clear();
                resampler->process(stereo.data(), stereo.size() / 2, resampled);
                benchmark::DoNotOptimize(resampled.data());
            }
        }
        audioSeconds += static_cast<double>(frames) / decoder->rate();
        benchmark::DoNotOptimize(samples.data());
    }
    // The rate is audio seconds per measured second, then inverted: 300 s decoded in 1.5 s gives
    // 0.005.
    state.counters["per_audio_second"] =
        benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(decode, mp3_44k_128k, "tone-30s.mp3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, vorbis_48k_resampled, "tone-30s.ogg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, aac_lc_44k_64k, "tone-30s.aac")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
