// Windowed-sinc rate conversion of stereo float frames, on a decode thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Resampler {
public:
    Resampler(uint32_t fromRate, uint32_t toRate);
    // Appends the converted frames of input to out.
    void process(const float* input, size_t frames, std::vector<float>& out);
    // The input's last frames, padded with silence.
    void flush(std::vector<float>& out);

private:
    static constexpr int kHalfTaps = 16;
    static constexpr int kPhases = 512;
    double step;  // input frames per output frame
    std::vector<float> table;  // (kPhases + 1) rows of 2 * kHalfTaps taps
    std::vector<float> pending;  // stereo input not yet passed
    double time;  // of the next output, in frames from pending's start
};

}  // namespace engine
