// Internet-radio streams.
#include "platform/audio/engine/UrlStream.h"

#include "platform/audio/engine/Entry.h"

namespace engine {

class UrlConnection {};

BassHStream openUrlStream(const std::string&, BassDword, BassDword, BassDownloadProc*, void*)
{
    fail(BASS_ERR_NONET);
}

BassQword urlFilePosition(Channel&, BassDword)
{
    fail(BASS_ERR_NOTAVAIL);
}

}  // namespace engine
