#pragma once
// A module's factory as the module linked it in. Tests look their factory up
// instead of making one: the chains keep every factory for the run, and a
// second one would answer the module's numbers twice (or add its resource
// handler twice) in every later test of the process.

#include "runtime/Ref.h"

namespace chaintests {

// The one factory of class F in the chain from `head`; the null object when
// there is none or more than one.
template <class F, class Base>
rt::Ref<F> onlyInChain(const rt::Ref<Base>& head)
{
    rt::Ref<F> found;
    int count = 0;
    for (rt::Ref<Base> factory = head; factory; factory = factory->_succ)
        if (auto mine = rt::cast<F>(factory)) {
            found = mine;
            ++count;
        }
    return count == 1 ? found : rt::Ref<F>();
}

}  // namespace chaintests
