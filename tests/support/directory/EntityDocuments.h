#pragma once
// Directory documents that declare one large internal entity and reference it
// over and over: small as downloaded, gigabytes once every reference is read.
// A reader must refuse them as documents that do not parse.

#include <cstddef>
#include <string>

namespace testsupport {

// A DOCTYPE declaring `name` as `size` characters of genre-like words.
inline std::string entityDoctype(const std::string& root, const std::string& name, std::size_t size)
{
    std::string words;
    while (words.size() < size)
        words += "Rock Pop Jazz ";
    words.resize(size);
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [<!ENTITY " + name + " \"" + words +
           "\">]>\n";
}

inline std::string repeated(const std::string& text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// An Icecast directory of 175 KB whose entries each name a 40 KB entity as
// their station name and genre.
inline std::string entityIcecastDirectory()
{
    std::string doc = entityDoctype("directory", "big", 40000) + "<directory>\n";
    const std::string entry =
        "<entry><server_name>&big;</server_name><genre>&big;</genre><bitrate>1</bitrate></entry>\n";
    while (doc.size() < 175000)
        doc += entry;
    return doc + "</directory>\n";
}

// A 65 KB station list whose stations' names are made of references to a
// 4 KB entity.
inline std::string entityStationList()
{
    std::string doc = entityDoctype("stationlist", "n", 4000) + "<stationlist>\n";
    const std::string station = "<station name=\"" + repeated("&n;", 150) +
                                "\" mt=\"audio/mpeg\" id=\"1\" br=\"128\" lc=\"1\" ct=\"x\"/>\n";
    while (doc.size() < 65000)
        doc += station;
    return doc + "</stationlist>\n";
}

// A 40 KB genre list whose genres' names are made of references to a 10 KB
// entity.
inline std::string entityGenreList()
{
    std::string doc = entityDoctype("genrelist", "g", 10000) + "<genrelist>\n";
    const std::string genre = "<genre name=\"" + repeated("&g;", 100) + "\"/>\n";
    while (doc.size() < 40000)
        doc += genre;
    return doc + "</genrelist>\n";
}

}  // namespace testsupport
