// Toolkit key codes -> the runtime's key codes (the virtual-key numbering).

#include "gui/core/CoreFunctions.h"

namespace gui {

namespace {

struct KeyRange {
    int32_t first;    // toolkit code
    int32_t last;     // inclusive
    int32_t runtime;  // runtime code of `first`; the rest follow in order
};

constexpr KeyRange kKeyRanges[] = {
    {8, 9, 8},       {13, 13, 13},    {27, 27, 27},    {32, 32, 32},    {48, 57, 48},
    {65, 90, 65},    {91, 91, 219},   {92, 92, 226},   {93, 93, 221},   {96, 96, 192},
    {127, 127, 46},  {305, 305, 12},  {306, 306, 160}, {307, 307, 164}, {308, 308, 162},
    {310, 311, 19},  {312, 317, 35},  {318, 322, 41},  {323, 323, 47},  {324, 333, 96},
    {340, 351, 112}, {364, 365, 144}, {366, 367, 33},  {387, 388, 106}, {390, 392, 109},
    {396, 396, 91},
};

}  // namespace

int32_t mapToolkitKey(int32_t keyCode)
{
    for (const KeyRange& range : kKeyRanges) {
        if (keyCode >= range.first && keyCode <= range.last)
            return range.runtime + (keyCode - range.first);
    }
    return 0;
}

}  // namespace gui
