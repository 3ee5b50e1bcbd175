#pragma once
// A real Icecast server on loopback for tests labelled "peer", run through the
// tests/support/icecast-peer script: MP3 (/mp3), Ogg Vorbis (/ogg) and AAC
// ADTS (/aac) mounts fed with a generated tone, and /chain.ogg, Ogg Vorbis
// links of 2 s taking turns, each a new logical stream with the TITLE comment
// "Chain Link One" or "Chain Link Two".

#include <cstdint>
#include <memory>
#include <string>

namespace testsupport {

// The constructor starts the server and its sources and returns once
// every mount is up; it throws std::runtime_error when that fails (a missing
// icecast2 or ffmpeg is a failure, not a skip). The destructor stops all of it.
class IcecastPeer {
public:
    IcecastPeer();
    ~IcecastPeer();
    IcecastPeer(const IcecastPeer&) = delete;
    IcecastPeer& operator=(const IcecastPeer&) = delete;

    uint16_t port() const { return portNumber; }
    std::string url(const std::string& mount) const;  // "http://127.0.0.1:PORT/mp3"
    const std::string& name() const { return streamName; }    // the mounts' icy-name
    const std::string& genre() const { return streamGenre; }  // the mounts' icy-genre

    // Sets the mount's title through the admin interface; listeners that asked
    // for metadata see it in a following block. Throws std::runtime_error on failure.
    void setTitle(const std::string& mount, const std::string& title);

private:
    std::string folder;  // the script's run folder: config, logs, env file
    uint16_t portNumber = 0;
    std::string streamName;
    std::string streamGenre;
};

// Starts a peer for a whole test suite. A peer that cannot start gives null
// and its reason in `error`, so every test can fail with it: thrown from a
// suite's set-up, GoogleTest would report the tests as skipped instead.
std::unique_ptr<IcecastPeer> startIcecastPeer(std::string& error);

}  // namespace testsupport
