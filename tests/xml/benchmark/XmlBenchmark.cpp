// Times what the directory reader does with an Icecast directory (parse the
// downloaded text, read every entry's five fields, free) against
// `xmllint --noout` on the same file. Usage: kestrune_xml_benchmark [ENTRIES]

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlModule.h"

#include "tests/support/directory/DirectoryDocuments.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Compares parsing, walking and freeing a generated directory through the wrapper with an xmllint
// run on the same bytes. main writes the document to a temporary file for xmllint and gives the
// same text in memory to parseAndWalk. Both go through bestMilliseconds, and a failed run makes
// that time -1, which main turns into exit status 1.
constexpr int kRuns = 5;

double bestMilliseconds(const std::function<bool()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        auto start = std::chrono::steady_clock::now();
        if (!run())
            return -1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The fastest run is the one least disturbed by other load on the machine.
    return *std::min_element(times.begin(), times.end());
}

bool isField(const rt::String& name)
{
    return name == u"server_name" || name == u"listen_url" || name == u"bitrate" || name == u"genre" ||
           name == u"current_song";
}

bool parseAndWalk(const rt::String& text, size_t expected)
{
    rt::Ref<xml::TxmlDoc> doc = xml::TxmlDoc::parseDoc(text);
    if (!doc)
        return false;
    size_t entries = 0;
    size_t fields = 0;
    xml::TxmlBaseList all = doc->getRootElement()->getChildren(1);
    for (const auto& entry : *all) {
        ++entries;
        xml::TxmlBaseList children = entry->getChildren(1);
        for (const auto& child : *children) {
            if (isField(child->getName()) && !rt::cast<xml::TxmlNode>(child)->getContent().empty())
                ++fields;
        }
    }
    doc->free();
    // With the default 10000 entries the walk must count 50000 non-empty fields. A shortfall fails
    // the run, so a parse that lost data cannot pass as a fast one.
    return entries == expected && fields == expected * 5;
}

}  // namespace

int main(int argc, char** argv)
{
    const size_t entries = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    xml::libxmlModuleInit();
    const std::string bytes = testsupport::generatedIcecastDirectory(entries);
    const std::string path = (std::filesystem::temp_directory_path() / "kestrune-benchmark-yp.xml").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before xmllint opens it.
    std::ofstream(path, std::ios::binary) << bytes;

    // The downloaded text holds one character per byte, as the reader gets it.
    const rt::String text = rt::fromBytes(bytes);
    const double wrapper = bestMilliseconds([&] { return parseAndWalk(text, entries); });
    const std::string command = "xmllint --noout '" + path + "'";
    // This time also covers starting a shell and the xmllint process and reading the file, none of
    // which the wrapper's time includes.
    const double xmllint = bestMilliseconds([&] { return std::system(command.c_str()) == 0; });
    std::filesystem::remove(path);

    std::printf("entries: %zu\n", entries);
    std::printf("bytes: %zu\n", bytes.size());
    std::printf("wrapper parse and walk (best of %d): %.1f ms\n", kRuns, wrapper);
    std::printf("xmllint --noout (best of %d): %.1f ms\n", kRuns, xmllint);
    return wrapper < 0 || xmllint < 0 ? 1 : 0;
}
