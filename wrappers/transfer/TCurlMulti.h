#pragma once
// A set of transfers that proceed a step at a time, so a GUI thread can poll
// them from a timer, and the bounded wait on their sockets between polls.

#include "wrappers/transfer/TCurlEasy.h"

#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace transfer {

// The result of one finished transfer.
class TCurlMultiMsg : public rt::Object {
public:
    int32_t message = 0;       // 1: a transfer is done
    rt::Ref<TCurlEasy> easy;   // Null when the transfer is not a member
    int32_t result = 0;        // its status, for message 1 only
};

class TCurlMulti : public rt::Object {
public:
    ~TCurlMulti() override;
    void Delete() override;

    // Null when libcurl cannot make a handle.
    static rt::Ref<TCurlMulti> Create();

    // Every method returns 0 or Null once the handle is gone.
    // A new member transfer; Null (and nothing added) when none can be made.
    rt::Ref<TCurlEasy> newEasy();
    int32_t multiAdd(const rt::Ref<TCurlEasy>& easy);
    // Takes the transfer out of the set; it is not cleaned up.
    int32_t multiRemove(const rt::Ref<TCurlEasy>& easy);
    // One step of every transfer; callbacks run inside. An exception a member's
    // callback raised is rethrown here, after libcurl returned.
    int32_t multiPerform(int32_t& running);
    // Waits up to `timeout` seconds for a member's socket: negative on error, 0
    // when the time ran out, positive when sockets are ready.
    int32_t multiSelect(double timeout);
    // Null, with queued 0, when no message waits.
    rt::Ref<TCurlMultiMsg> multiInfoRead(int32_t& queued);
    // Takes every member out and frees the handle; the members stay usable.
    int32_t multiCleanup();
    int32_t multiSetOptInt(int32_t option, int32_t value);

    void* multiHandlePtr = nullptr;  // libcurl's CURLM*
    rt::ListRef<rt::Ref<TCurlEasy>> easyHandles = rt::make<rt::List<rt::Ref<TCurlEasy>>>();
};

}  // namespace transfer
