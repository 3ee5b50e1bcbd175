#pragma once
// Paper sizes in points, made from millimetres, and the module's table of them.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <vector>

namespace drawing {

class TCairoPaperDimension : public rt::Object {
public:
    // Millimetres to points, each rounded up to a whole point.
    static rt::Ref<TCairoPaperDimension> Set(double widthMm, double heightMm);

    double width = 0;
    double height = 0;
};

class TCairoPaperSize : public rt::Object {};

struct NamedPaper {
    rt::String name;
    rt::Ref<TCairoPaperDimension> size;
};

// The 54 sizes: ISO A0-A10, B0-B10, C0-C10, then 21 further sizes named by
// their millimetres. Filled by cairoModuleInit.
const std::vector<NamedPaper>& cairoPaperSizes();

}  // namespace drawing
