// Internet-radio streams: the connection, headers, ICY metadata and the
// download ring, driven by the one network thread.
#pragma once

#include "platform/audio/AudioApi.h"

#include <string>

namespace engine {

class Channel;

// Blocks until the headers are in and the format is known. Throws Failure.
BassHStream openUrlStream(const std::string& url, BassDword offset, BassDword flags, BassDownloadProc* proc, void* user);
BassQword urlFilePosition(Channel& channel, BassDword mode);
// Drops every connection and joins the network thread (BASS_Free).
void shutdownNetwork();

}  // namespace engine
