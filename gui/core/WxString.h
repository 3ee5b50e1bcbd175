#pragma once
// Text and arrays across the toolkit boundary. The toolkit's strings hold
// UTF-32 here; ours are UTF-16, so pairs are combined on the way in and split
// on the way out. Embedded zero characters are carried both ways.

#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxString;
class wxArrayString;
class wxArrayInt;
class wxArrayDouble;

namespace gui {

// A lone surrogate cannot be held by the toolkit's string; it becomes U+FFFD.
::wxString toWxString(const rt::String& text);
rt::String fromWxString(const ::wxString& text);

::wxArrayString toWxArrayString(const std::vector<rt::String>& items);
std::vector<rt::String> fromWxArrayString(const ::wxArrayString& items);

::wxArrayInt toWxArrayInt(const std::vector<int32_t>& items);
std::vector<int32_t> fromWxArrayInt(const ::wxArrayInt& items);

::wxArrayDouble toWxArrayDouble(const std::vector<double>& items);

}  // namespace gui
