// Recognises PLS and M3U playlists and picks the stream they point at.
#pragma once

#include <string>

namespace engine {

// By content type, by the URL's path, or by the first bytes of the body.
bool looksLikePlaylist(const std::string& contentType, const std::string& url, const std::string& head);
// The first entry (PLS File1=, else the first non-comment line); empty when none.
std::string firstPlaylistEntry(const std::string& body);
// True for an http:// or https:// URL (scheme in any case).
bool isHttpUrl(const std::string& url);

}  // namespace engine
