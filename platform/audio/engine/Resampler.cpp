// A polyphase windowed-sinc filter: linear interpolation between phases keeps
// the table small while the image rejection stays well beyond 16-bit noise.
#include "platform/audio/engine/Resampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Converts stereo frames from one rate to another by weighting 32 input frames around each output
// instant. The constructor fills a table of filter rows, one per fractional position; process
// appends input to a pending buffer, emits outputs while enough later frames are there, then drops
// what has been passed. The pending frames and the fractional time carry over between calls, so
// input may arrive in chunks of any size. flush belongs after the last chunk, as it puts silence
// into that same state.
Resampler::Resampler(uint32_t fromRate, uint32_t toRate)
    : step(static_cast<double>(fromRate) / toRate), table((kPhases + 1) * 2 * kHalfTaps), time(kHalfTaps)
{
    // Below the lower Nyquist frequency, with a little room for the transition.
    double cutoff = std::min(1.0, static_cast<double>(toRate) / fromRate) * 0.93;
    // One row beyond kPhases, for a fraction of 1, so that the last phase also has a row above it
    // to blend with.
    for (int phase = 0; phase <= kPhases; ++phase) {
        double frac = static_cast<double>(phase) / kPhases;
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            double x = (k - kHalfTaps + 1) - frac;
            double sinc = x == 0 ? 1.0 : std::sin(M_PI * cutoff * x) / (M_PI * cutoff * x);
            double w = x / kHalfTaps;
            double window = std::fabs(w) >= 1 ? 0.0 : 0.42 + 0.5 * std::cos(M_PI * w) + 0.08 * std::cos(2 * M_PI * w);
            table[static_cast<size_t>(phase * 2 * kHalfTaps + k)] = static_cast<float>(cutoff * sinc * window);
        }
    }
    pending.assign(2 * kHalfTaps, 0.0f);  // silence before the first frame
}

void Resampler::process(const float* input, size_t frames, std::vector<float>& out)
{
    pending.insert(pending.end(), input, input + 2 * frames);
    size_t available = pending.size() / 2;
    // The filter reaches from base - 15 to base + 16, so frame base + 16 must already be there.
    while (static_cast<size_t>(time) + kHalfTaps < available) {
        size_t base = static_cast<size_t>(time);
        // A time of 20.3 gives base 20 and position 0.3 * 512 = 153.6: row 153 blended 0.6 of the
        // way to row 154.
        double position = (time - static_cast<double>(base)) * kPhases;
        int phase = static_cast<int>(position);
        float blend = static_cast<float>(position - phase);
        const float* low = &table[static_cast<size_t>(phase * 2 * kHalfTaps)];
        const float* high = low + 2 * kHalfTaps;
        const float* at = &pending[2 * (base - kHalfTaps + 1)];
        float left = 0;
        float right = 0;
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            float c = low[k] + blend * (high[k] - low[k]);
            left += c * at[2 * k];
            right += c * at[2 * k + 1];
        }
        out.push_back(left);
        out.push_back(right);
        time += step;
    }
    // Keeps the 15 frames before base that the next output needs. With time 100.5, 85 frames go
    // and time becomes 15.5, so the whole part never falls below 15 and the index above stays in
    // range. The clamp matters when a large step has carried time past the buffered input.
    size_t drop = std::min(available, static_cast<size_t>(time) + 1 - kHalfTaps);
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(2 * drop));
    time -= static_cast<double>(drop);
}

void Resampler::flush(std::vector<float>& out)
{
    // Sixteen silent frames are just enough for outputs up to the last real frame.
    std::vector<float> silence(2 * kHalfTaps, 0.0f);
    process(silence.data(), kHalfTaps, out);
}

}  // namespace engine
