// Playlist detection and parsing.
#include "platform/audio/engine/Playlist.h"

#include "platform/audio/engine/AsciiCase.h"

#include <vector>

namespace engine {

namespace {

// Decides whether a response is a playlist and pulls one stream address out of its text. Detection
// tries the content type, then the URL's path, and only then the leading bytes. Extraction splits
// the body into lines and scans them for a PLS key, then, if there is neither that key nor a PLS
// header, for a plain M3U line. Comparisons run on lowercased copies, so a returned entry keeps
// its own case.
std::string trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string withoutBom(const std::string& text)
{
    return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text;
}

std::vector<std::string> lines(const std::string& body)
{
    std::vector<std::string> result;
    size_t start = 0;
    // The bound is inclusive, so an empty body or one ending in a newline still yields a last,
    // empty line. CRLF also gives an empty line between its two characters; firstPlaylistEntry
    // skips those.
    while (start <= body.size()) {
        size_t end = body.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = body.size();
        result.push_back(body.substr(start, end - start));
        if (end == body.size())
            break;
        start = end + 1;
    }
    return result;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool isHttpUrl(const std::string& url)
{
    std::string start = lower(url.substr(0, 8));
    return start.compare(0, 7, "http://") == 0 || start.compare(0, 8, "https://") == 0;
}

bool looksLikePlaylist(const std::string& contentType, const std::string& url, const std::string& head)
{
    std::string type = lower(trim(contentType.substr(0, contentType.find(';'))));
    if (type == "audio/x-scpls" || type == "audio/scpls" || type == "audio/x-mpegurl" || type == "audio/mpegurl")
        return true;
    // The query and fragment are cut first: "/Live.PLS?id=1" becomes "/live.pls" and matches.
    std::string path = lower(url.substr(0, url.find_first_of("?#")));
    if (endsWith(path, ".pls") || endsWith(path, ".m3u"))
        return true;
    std::string body = lower(withoutBom(head));
    return body.compare(0, 10, "[playlist]") == 0 || body.compare(0, 7, "#extm3u") == 0;
}

std::string firstPlaylistEntry(const std::string& body)
{
    std::vector<std::string> all = lines(withoutBom(body));
    bool pls = false;
    for (const std::string& raw : all) {
        std::string line = trim(raw);
        if (lower(line) == "[playlist]")
            pls = true;
        if (lower(line).compare(0, 6, "file1=") == 0)
            return trim(line.substr(6));
    }
    // A PLS body without File1= has no entry; falling through could return the "[playlist]" line
    // itself as an address.
    if (pls)
        return std::string();
    for (const std::string& raw : all) {
        std::string line = trim(raw);
        if (!line.empty() && line[0] != '#')
            return line;
    }
    return std::string();
}

}  // namespace engine
