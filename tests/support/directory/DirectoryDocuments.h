#pragma once
// The three directory documents the player reads, as a server sends them (raw
// bytes), shaped to hold the cases the readers must get right. Shared by the
// XML wrapper's tests and the player's directory tests.

#include <cstddef>
#include <string>

namespace testsupport {

// Root "genrelist": element children carry "name"; a comment and text sit
// between them, one child has another element name, one has no "name", and
// "Rock" appears twice.
inline const std::string& genreListDocument()
{
    static const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<genrelist>\n"
        "  <genre name=\"Rock\"/>\n"
        "  <!-- the directory's own note -->\n"
        "  <genre name=\"Jazz\"/>\n"
        "  <other name=\"Ambient\"/>\n"
        "  <genre/>\n"
        "  <genre name=\"Rock\"/>\n"
        "</genrelist>\n";
    return doc;
}

// Root "stationlist": "station" elements with name, mt, id, br, lc, ct. One of
// each content type the player keeps or drops, a non-"station" element with
// every attribute, a station with no attributes, an unparsable bit rate and a
// UTF-8 "é" (bytes C3 A9) in a name.
inline const std::string& stationListDocument()
{
    static const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<stationlist>\n"
        "  <tunein base=\"/sbin/tunein-station.pls\"/>\n"
        "  <station name=\"Mpeg One\" mt=\"audio/mpeg\" id=\"101\" br=\"128\" lc=\"42\" ct=\"Song A\"/>\n"
        "  <station name=\"Ogg Two\" mt=\"application/ogg\" id=\"102\" br=\"96\" lc=\"7\" ct=\"Song B\"/>\n"
        "  <station name=\"Aac Three\" mt=\"audio/aacp\" id=\"103\" br=\"64\" lc=\"3\" ct=\"Song C\"/>\n"
        "  <station name=\"Video Four\" mt=\"video/mp4\" id=\"104\" br=\"500\" lc=\"1\" ct=\"Clip\"/>\n"
        "  <notstation name=\"Impostor\" mt=\"audio/mpeg\" id=\"105\" br=\"128\" lc=\"9\" ct=\"No\"/>\n"
        "  <station name=\"Caf\xC3\xA9 Six\" mt=\"audio/mpeg\" id=\"106\" br=\"fast\" lc=\"\" ct=\"\"/>\n"
        "  <station/>\n"
        "</stationlist>\n";
    return doc;
}

// Root "directory": one entry per station with server_name, listen_url,
// bitrate, genre and current_song as element children. Covers a genre with a
// word repeated in another case after two spaces, words of two characters or
// fewer, an entry without server_name, an entry with no children, an unknown
// child, and a field given twice (the later one counts).
inline const std::string& icecastDirectoryDocument()
{
    static const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<directory>\n"
        "  <entry>\n"
        "    <server_name>Ice Rock</server_name>\n"
        "    <listen_url>http://ice.invalid/rock</listen_url>\n"
        "    <bitrate>192</bitrate>\n"
        "    <genre>Rock  rock Jazz</genre>\n"
        "    <current_song>Riff</current_song>\n"
        "  </entry>\n"
        "  <entry>\n"
        "    <listen_url>http://ice.invalid/nameless</listen_url>\n"
        "    <bitrate>x</bitrate>\n"
        "    <genre>uk 80 Electronic</genre>\n"
        "    <current_song/>\n"
        "    <server_type>audio/mpeg</server_type>\n"
        "  </entry>\n"
        "  <entry/>\n"
        "  <entry>\n"
        "    <server_name>First</server_name>\n"
        "    <server_name>Second</server_name>\n"
        "    <listen_url>http://ice.invalid/twice</listen_url>\n"
        "    <bitrate>128</bitrate>\n"
        "    <genre>jazz</genre>\n"
        "    <current_song>Caf\xC3\xA9</current_song>\n"
        "  </entry>\n"
        "</directory>\n";
    return doc;
}

// A directory-sized Icecast document: `entries` stations with every field
// filled and distinct, as a real directory of that size would be.
inline std::string generatedIcecastDirectory(std::size_t entries)
{
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<directory>\n";
    doc.reserve(entries * 360);
    static const char* const genres[] = {"Rock Classic", "Jazz Smooth", "Electronic House",
                                         "Talk News", "Pop Top40 Hits"};
    for (std::size_t i = 0; i < entries; ++i) {
        std::string n = std::to_string(i);
        doc += "<entry>\n<server_name>Generated Station " + n +
               " &amp; Friends</server_name>\n<listen_url>http://stream" + n +
               ".example.invalid:8000/live.mp3</listen_url>\n<server_type>audio/mpeg</server_type>\n"
               "<bitrate>" + std::to_string(32 + (i % 10) * 32) +
               "</bitrate>\n<channels>2</channels>\n<samplerate>44100</samplerate>\n<genre>" +
               genres[i % 5] + "</genre>\n<current_song>Artist " + n + " - Title " + n +
               " (Extended Mix)</current_song>\n</entry>\n";
    }
    doc += "</directory>\n";
    return doc;
}

}  // namespace testsupport
