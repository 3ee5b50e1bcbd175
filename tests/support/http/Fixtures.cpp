// Where the committed audio fixtures live, and their bytes.

#include "tests/support/http/FixtureServer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

std::string fixturePath(const std::string& name)
{
    return std::string(KESTRUNE_FIXTURES_DIR) + "/" + name;
}

std::string fixtureBytes(const std::string& name)
{
    std::ifstream in(fixturePath(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read fixture " + fixturePath(name));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace testsupport
