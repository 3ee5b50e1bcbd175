// fetch URL [--multi]: downloads a document into a string, blocking or polled
// through a multi set with the one-second socket wait, and reports progress.

#include "DriverCommand.h"

#ifdef KESTRUNE_DRIVER_FETCH

#include "wrappers/transfer/CurlModule.h"
#include "wrappers/transfer/TCurlEasy.h"
#include "wrappers/transfer/TCurlInfo.h"
#include "wrappers/transfer/TCurlMulti.h"

#include <cstdio>

namespace {

// Downloads one URL into memory and prints progress, status, response code, content type and size.
// fetch makes the easy handle alone or from a multi set, prepare gives it the same options in both
// modes, and fetchBlocking or fetchPolled then runs the transfer. Either way 0 means success and
// decides the exit status.
constexpr int32_t kUrl = 10002;
constexpr int32_t kFollowLocation = 52;
constexpr int32_t kConnectTimeout = 78;

// Prints a line each time the downloaded count changes, not on every call.
int32_t printProgress(double total, double downloaded)
{
    // Starting at -1 makes the first call print even when nothing has arrived yet.
    static double last = -1;
    if (downloaded != last) {
        last = downloaded;
        std::printf("progress: %.0f of %.0f\n", downloaded, total);
    }
    // A non-zero return would ask libcurl to abort the transfer.
    return 0;
}

void prepare(transfer::TCurlEasy& easy, const std::string& url)
{
    easy.setOptString(kUrl, rt::fromUtf8(url));
    easy.setOptInt(kFollowLocation, 1);
    // This limits only the connection phase to 30 seconds, not the whole download.
    easy.setOptInt(kConnectTimeout, 30);
    easy.setWriteString();
    easy.setProgressCallback(
        [](rt::Ref<rt::Object>, double total, double downloaded, double, double) {
            return printProgress(total, downloaded);
        },
        nullptr);
}

int32_t fetchBlocking(const rt::Ref<transfer::TCurlEasy>& easy)
{
    return easy->perform();
}

int32_t fetchPolled(const rt::Ref<transfer::TCurlMulti>& multi, const rt::Ref<transfer::TCurlEasy>& easy)
{
    int32_t running = 0;
    int32_t status;
    // A status of -1 is libcurl's request to perform again at once, before waiting on sockets.
    do {
        status = multi->multiPerform(running);
    } while (status == -1);
    int polls = 0;
    while (running != 0 && status == 0) {
        ++polls;
        if (multi->multiSelect(1.0) == -1)
            continue;
        do {
            status = multi->multiPerform(running);
        } while (status == -1);
    }
    std::printf("polls: %d\n", polls);
    if (status != 0) {
        std::printf("multi-status: %d\n", status);
        return -1;
    }
    // Stays -1, and so counts as a failure, if no message for this handle turns up.
    int32_t result = -1;
    int32_t queued = 0;
    while (rt::Ref<transfer::TCurlMultiMsg> message = multi->multiInfoRead(queued)) {
        // The multi status speaks only for the set. A refused connection leaves that at 0 and
        // shows up in the message's own result.
        if (message->easy.get() == easy.get())
            result = message->result;
        // The handle leaves the set before the set is cleaned up; fetch still reads its details
        // and text afterwards.
        multi->multiRemove(message->easy);
    }
    multi->multiCleanup();
    return result;
}

int fetch(const std::vector<std::string>& args)
{
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--multi")) {
        std::fprintf(stderr, "usage: kestrune-driver fetch URL [--multi]\n");
        return 2;
    }
    transfer::libcurlModuleInit();
    transfer::curlGlobalInit(3);
    const bool polled = args.size() == 2;
    std::printf("url: %s\n", args[0].c_str());
    std::printf("mode: %s\n", polled ? "multi" : "blocking");

    rt::Ref<transfer::TCurlMulti> multi;
    rt::Ref<transfer::TCurlEasy> easy;
    if (polled) {
        multi = transfer::TCurlMulti::Create();
        // A null set gives a null handle, so the one check below covers both failures.
        easy = multi ? multi->newEasy() : rt::Ref<transfer::TCurlEasy>();
    } else {
        easy = transfer::TCurlEasy::Create();
    }
    if (!easy) {
        std::printf("status: no transfer\n");
        return 1;
    }
    prepare(*easy, args[0]);
    const int32_t status = polled ? fetchPolled(multi, easy) : fetchBlocking(easy);
    std::printf("status: %d (%s)\n", status, rt::toUtf8(transfer::curlEasyStrError(status)).c_str());
    // The status describes the transfer, not the HTTP answer: libcurl by itself counts a 404 page
    // that arrives whole as a success. The details are read before cleanup ends the handle.
    std::printf("response: %d\n", easy->getInfo()->responseCode());
    std::printf("content-type: %s\n", rt::toUtf8(easy->getInfo()->contentType()).c_str());
    std::printf("bytes: %zu\n", easy->toString().size());
    easy->cleanup();
    return status == 0 ? 0 : 1;
}

const driver::Registration registration("fetch", "URL [--multi]", fetch);

}  // namespace

#endif
