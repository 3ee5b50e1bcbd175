#pragma once
// ASCII case folding for the protocol words the engine compares: header keys,
// content types, playlist markers. Bytes outside A-Z pass through untouched.

#include <string>

namespace engine {

inline std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace engine
