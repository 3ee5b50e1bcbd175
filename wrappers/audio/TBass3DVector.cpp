// 3D vector records.

#include "wrappers/audio/TBass3DVector.h"

#include "wrappers/audio/NativeRecords.h"

namespace audio {

// Wraps one engine 3D vector that callers fill, lend to the channel 3D calls and read back. Each
// wrapper owns its heap record, and vectorOf gives out the address inside it, so what the engine
// writes shows directly in the getters. Both constructors make sure a record exists, which is why
// the accessors use vectorPtr unchecked.
void Bass3DVectorRecordFree::operator()(Bass3DVectorRecord* record) const noexcept { delete record; }

Bass3DVector* vectorOf(TBass3DVector* vector) noexcept
{
    return vector ? &vector->vectorPtr->vector : nullptr;
}

TBass3DVector::TBass3DVector() : vectorPtr(new Bass3DVectorRecord) {}

// An empty handle is replaced by a zero vector here, whereas _create answers it with the null
// object.
TBass3DVector::TBass3DVector(Bass3DVectorHandle record)
    : vectorPtr(record ? std::move(record) : Bass3DVectorHandle(new Bass3DVectorRecord))
{
}

rt::Ref<TBass3DVector> TBass3DVector::_create(Bass3DVectorHandle record)
{
    if (!record)
        return {};
    return rt::make<TBass3DVector>(std::move(record));
}

rt::Ref<TBass3DVector> TBass3DVector::CreateVector(float x, float y, float z)
{
    return rt::make<TBass3DVector>()->Create(x, y, z);
}

rt::Ref<TBass3DVector> TBass3DVector::Create(float x, float y, float z)
{
    SetXYZ(x, y, z);
    return rt::Ref<TBass3DVector>(this);
}

float TBass3DVector::GetX() const { return vectorPtr->vector.x; }
float TBass3DVector::GetY() const { return vectorPtr->vector.y; }
float TBass3DVector::GetZ() const { return vectorPtr->vector.z; }
void TBass3DVector::SetX(float x) { vectorPtr->vector.x = x; }
void TBass3DVector::SetY(float y) { vectorPtr->vector.y = y; }
void TBass3DVector::SetZ(float z) { vectorPtr->vector.z = z; }

void TBass3DVector::GetXYZ(float* x, float* y, float* z) const
{
    // Each null pointer is skipped, so a caller can ask for y alone.
    if (x)
        *x = vectorPtr->vector.x;
    if (y)
        *y = vectorPtr->vector.y;
    if (z)
        *z = vectorPtr->vector.z;
}

void TBass3DVector::SetXYZ(float x, float y, float z)
{
    vectorPtr->vector = {x, y, z};
}

}  // namespace audio
