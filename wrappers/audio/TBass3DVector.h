#pragma once
// A 3D vector record for the audio library's 3D calls.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <memory>

namespace audio {

struct Bass3DVectorRecord;
struct Bass3DVectorRecordFree { void operator()(Bass3DVectorRecord* record) const noexcept; };
using Bass3DVectorHandle = std::unique_ptr<Bass3DVectorRecord, Bass3DVectorRecordFree>;

class TBass3DVector : public rt::Object {
public:
    Bass3DVectorHandle vectorPtr;  // x, y, z as the library reads them

    // A new record at 0, 0, 0.
    TBass3DVector();
    explicit TBass3DVector(Bass3DVectorHandle record);

    // Takes ownership of a record made elsewhere; the null object for none.
    static rt::Ref<TBass3DVector> _create(Bass3DVectorHandle record);
    static rt::Ref<TBass3DVector> CreateVector(float x, float y, float z);
    // Sets the receiver's values and returns it.
    rt::Ref<TBass3DVector> Create(float x, float y, float z);

    float GetX() const;
    float GetY() const;
    float GetZ() const;
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    void GetXYZ(float* x, float* y, float* z) const;
    void SetXYZ(float x, float y, float z);
};

}  // namespace audio
