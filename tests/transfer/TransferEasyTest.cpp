// Single transfers against the loopback fixture server.

#include "wrappers/transfer/TCurlEasy.h"
#include "wrappers/transfer/TCurlFormData.h"
#include "wrappers/transfer/TCurlInfo.h"

#include "tests/support/http/FixtureServer.h"
#include "tests/transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace transfertest;
using transfer::TCurlEasy;

// Drives one transfer object at a time through its whole life: set options, perform, read the
// result and the info object, clean up. Most tests register an answer on a loopback server,
// perform synchronously and compare libcurl's status, the received text and what the server
// recorded. Text crosses into libcurl one byte per character, keeping the low byte, and comes back
// the same way. Statuses are libcurl's own numbers, and exceptions from callbacks surface from
// perform. Info must be fetched before cleanup, which releases the handle it reads.
rt::String wide(const std::string& text) { return rt::fromBytes(text); }

// A transfer that downloads `url` into its string; performed by the caller.
rt::Ref<TCurlEasy> stringTransfer(const std::string& url)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    // Chooses the string as the target before perform; without it toString would have nothing to
    // return.
    easy->setWriteString();
    easy->setOptString(kUrl, wide(url));
    return easy;
}

TEST(EasyDownload, BodyComesBackOneCharacterPerByte)
{
    testsupport::FixtureServer server;
    // C3 A9 is one character in UTF-8, so decoding would shorten the text. With all 256 byte
    // values after it the body has 258 bytes, among them a NUL that must not end the string.
    std::string body = "\xC3\xA9";
    for (int byte = 0; byte < 256; ++byte)
        body += static_cast<char>(byte);
    server.addDocument("/body", body, "text/xml");

    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/body"));
    ASSERT_EQ(easy->perform(), 0);
    rt::String text = easy->toString();
    ASSERT_EQ(text.size(), body.size());
    EXPECT_EQ(text.substr(0, 2), u"\u00C3\u00A9");
    // The cast is needed where char is signed: byte FF would otherwise compare as -1 against the
    // character 255.
    for (size_t i = 0; i < body.size(); ++i)
        ASSERT_EQ(text[i], static_cast<unsigned char>(body[i])) << "at " << i;

    // Taken while the handle is alive, because getInfo gives null after cleanup. The same object
    // is asked again below to show that it reads the handle at each call.
    rt::Ref<transfer::TCurlInfo> info = easy->getInfo();
    EXPECT_EQ(info->responseCode(), 200);
    EXPECT_EQ(info->contentType(), u"text/xml");
    EXPECT_EQ(info->effectiveURL(), wide(server.url("/body")));
    EXPECT_EQ(info->sizeDownload(), static_cast<double>(body.size()));
    EXPECT_EQ(info->errorCode(), 0);

    easy->cleanup();
    EXPECT_EQ(easy->toString(), text);  // cleanup keeps what was received
    EXPECT_EQ(info->responseCode(), 0);  // and the handle it read is gone
    EXPECT_NE(info->errorCode(), 0);
}

TEST(EasyDownload, HttpErrorStatusIsACompletedTransfer)
{
    testsupport::FixtureServer server;
    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/missing"));
    // The status from perform covers only the transport, so callers must look at responseCode to
    // notice a 404.
    EXPECT_EQ(easy->perform(), 0);
    EXPECT_EQ(easy->getInfo()->responseCode(), 404);
}

struct FailureCase {
    const char* name;
    // A function rather than a string, because the server and its port exist only once the test
    // body runs, long after the cases are listed.
    std::function<std::string(testsupport::FixtureServer&)> url;
    int32_t status;
};

class EasyFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(EasyFailure, PerformReturnsLibraryStatus)
{
    testsupport::FixtureServer server;
    server.addStall("/stall-headers", testsupport::Stall::BeforeHeaders);
    server.addStall("/stall-body", testsupport::Stall::AfterHeaders);
    rt::Ref<TCurlEasy> easy = stringTransfer(GetParam().url(server));
    // One second for the whole transfer. It applies to every case but decides only the stalled
    // ones, which would otherwise hang.
    easy->setOptInt(kTimeout, 1);
    EXPECT_EQ(easy->perform(), GetParam().status);
}

// libcurl's numbers: 7 is no connection, 3 a malformed or absent URL, 28 a timeout. Both stalls
// give 28, since the limit covers the wait for headers as well as for the body.
INSTANTIATE_TEST_SUITE_P(Cases, EasyFailure, testing::Values(
    FailureCase{"ClosedPort", [](auto&) { return closedPortUrl(); }, 7},
    FailureCase{"EmptyUrl", [](auto&) { return std::string(); }, 3},
    FailureCase{"StalledBeforeHeaders", [](auto& s) { return s.url("/stall-headers"); }, 28},
    FailureCase{"StalledAfterHeaders", [](auto& s) { return s.url("/stall-body"); }, 28}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EasyDownload, OversizedBodyStopsAtTheLimitWithAWriteError)
{
    testsupport::FixtureServer server;
    server.addOversized("/endless", 0);
    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/endless"));
    // 23 is libcurl's write error, raised when the receiving side takes less than it was offered.
    EXPECT_EQ(easy->perform(), 23);
    EXPECT_LE(easy->toString().size(), TCurlEasy::kWriteStringLimit);
    // What arrived before the stop is kept. The exact size depends on how the data was chunked, so
    // only a range is checked: above half the limit, at most the limit.
    EXPECT_GT(easy->toString().size(), TCurlEasy::kWriteStringLimit / 2);
}

TEST(EasyDownload, StringDownloadHoldsNoReferenceToItself)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    easy->setWriteString();
    // Only ours: a transfer that is dropped without cleanup is still released.
    EXPECT_EQ(easy->refCount(), 1);
}

TEST(EasyProgress, CalledDuringTransferAndNonZeroAborts)
{
    testsupport::FixtureServer server;
    server.addSlow("/slow", std::string(2000, 'x'), 4000);
    // An object with no content of its own; only its identity counts, to show that the callback
    // receives the very object that was registered.
    rt::Ref<rt::Object> marker = rt::make<rt::Object>();

    int calls = 0;
    rt::Object* seen = nullptr;
    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/slow"));
    easy->setProgressCallback(
        [&](rt::Ref<rt::Object> data, double, double, double, double) {
            ++calls;
            seen = data.get();
            // Zero lets the transfer go on; the second transfer below returns 1 to stop it.
            return 0;
        },
        marker);
    EXPECT_EQ(easy->perform(), 0);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(seen, marker.get());
    EXPECT_EQ(easy->toString().size(), 2000u);

    rt::Ref<TCurlEasy> aborted = stringTransfer(server.url("/slow"));
    aborted->setProgressCallback([](rt::Ref<rt::Object>, double, double, double, double) { return 1; },
                                 nullptr);
    // 42 is libcurl's status for a transfer aborted by a callback.
    EXPECT_EQ(aborted->perform(), 42);
}

TEST(EasyCallbacks, ExceptionAbortsTransferAndIsRethrownAfterPerform)
{
    testsupport::FixtureServer server;
    server.addSlow("/slow", std::string(2000, 'x'), 4000);

    rt::Ref<TCurlEasy> progress = stringTransfer(server.url("/slow"));
    int calls = 0;
    progress->setProgressCallback(
        [&](rt::Ref<rt::Object>, double, double, double, double) -> int32_t {
            ++calls;
            throw std::runtime_error("progress failed");
        },
        nullptr);
    EXPECT_THROW(progress->perform(), std::runtime_error);
    EXPECT_EQ(calls, 1);  // aborted at once, not called again
    // The abort leaves only part of the 2000 bytes, at most.
    EXPECT_LT(progress->toString().size(), 2000u);

    rt::Ref<TCurlEasy> write = TCurlEasy::Create();
    write->setOptString(kUrl, wide(server.url("/slow")));
    write->setWriteCallback([](uint8_t*, int32_t, rt::Ref<rt::Object>) -> int32_t {
        throw std::runtime_error("write failed");
    }, nullptr);
    EXPECT_THROW(write->perform(), std::runtime_error);
    // The error was taken: the transfer runs again normally.
    write->setWriteString();
    // Replacing the throwing callback is not enough by itself: an error still held from the first
    // run would be thrown again here.
    EXPECT_EQ(write->perform(), 0);
    EXPECT_EQ(write->toString().size(), 2000u);
}

TEST(EasyCallbacks, HeaderAndDebugFunctionsSeeTheExchange)
{
    testsupport::FixtureServer server;
    server.addDocument("/doc", "body", "text/plain", 200, {{"icy-name", "Fixture"}});
    rt::Ref<rt::Object> marker = rt::make<rt::Object>();
    std::vector<std::string> headers;
    bool sawRequest = false;

    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/doc"));
    easy->setHeaderCallback(
        [&](uint8_t* buffer, int32_t length, rt::Ref<rt::Object> data) {
            EXPECT_EQ(data.get(), marker.get());
            // The buffer is raw bytes without a terminating NUL, so the length has to be passed
            // along.
            headers.emplace_back(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
            return length;
        },
        marker);
    easy->setDebugCallback(
        [&](rt::Ref<rt::Object>, int32_t type, rt::String text) {
            if (type == 2 && rt::startsWith(text, u"GET /doc"))  // the request's header text
                sawRequest = true;
            return 0;
        },
        nullptr);
    easy->setOptInt(kVerbose, 1);  // libcurl calls the debug function only then
    ASSERT_EQ(easy->perform(), 0);
    ASSERT_FALSE(headers.empty());
    // The status line comes through the header function too, as the first entry. The search from
    // position 0 makes this a prefix test.
    EXPECT_EQ(headers[0].rfind("HTTP/1.", 0), 0u);
    // Each call delivers one complete line with its line ending, hence the \r\n in the comparison.
    EXPECT_NE(std::find(headers.begin(), headers.end(), "icy-name: Fixture\r\n"), headers.end());
    EXPECT_TRUE(sawRequest);
    // Watching headers does not divert the body, which still lands in the string.
    EXPECT_EQ(easy->toString(), u"body");

    // A header function that takes less than it was given stops the transfer.
    rt::Ref<TCurlEasy> refused = stringTransfer(server.url("/doc"));
    refused->setHeaderCallback([](uint8_t*, int32_t, rt::Ref<rt::Object>) { return 0; }, nullptr);
    EXPECT_EQ(refused->perform(), 23);
}

TEST(EasyOptions, StringCopiesAreKeptPerOptionAndFreed)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    easy->setOptString(kUserAgent, u"first");
    // U+0101 does not fit in a byte; its low byte 01 is what gets stored.
    easy->setOptString(kUserAgent, u"second\u0101");
    ASSERT_EQ(easy->stringMap.size(), 1u);
    // Entries are keyed by the option number in decimal. Setting an option again replaces its
    // entry, so the map stays at one.
    const rt::Ref<transfer::TCurlInt>& kept = easy->stringMap.at(u"10018");
    EXPECT_EQ(kept->opt, kUserAgent);
    EXPECT_STREQ(kept->s, "second\x01");

    // An empty string unsets the option: the entry remains, but its pointer becomes null.
    easy->setOptString(kUserAgent, u"");
    EXPECT_EQ(easy->stringMap.at(u"10018")->s, nullptr);

    easy->cleanup();
    EXPECT_TRUE(easy->stringMap.empty());
    easy->cleanup();  // a second cleanup only finds empty lists
    EXPECT_EQ(easy->easyHandlePtr, nullptr);
}

TEST(EasyOptions, HeaderListReachesServerAndEmptyListClearsIt)
{
    testsupport::FixtureServer server;
    server.addDocument("/doc", "ok");
    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/doc"));
    easy->httpHeader({u"X-Kestrune: one", u"X-Other: two"});
    ASSERT_EQ(easy->perform(), 0);
    // libcurl keeps custom headers from one perform to the next, so without this call the second
    // request would carry them again.
    easy->httpHeader({});
    ASSERT_EQ(easy->perform(), 0);

    std::vector<testsupport::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("X-Kestrune"), "one");
    EXPECT_EQ(requests[0].header("X-Other"), "two");
    EXPECT_EQ(requests[1].header("X-Kestrune"), "");
}

TEST(EasyOptions, PrivateObjectIsCountedAndReadBack)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    EXPECT_TRUE(easy->getInfo()->privateData().isNull());

    rt::Ref<rt::Object> object = rt::make<rt::Object>();
    easy->setPrivate(object);
    // One reference is ours and one belongs to the transfer, which gives it up in cleanup.
    EXPECT_EQ(object->refCount(), 2);
    EXPECT_EQ(easy->getInfo()->privateData().get(), object.get());
    easy->cleanup();
    EXPECT_EQ(object->refCount(), 1);
}

TEST(EasyOptions, MethodsAfterCleanupDoNothing)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    easy->cleanup();
    // Zero here means that nothing was done, not that a transfer succeeded. A caller cannot tell
    // the two apart from the status.
    EXPECT_EQ(easy->perform(), 0);
    EXPECT_EQ(easy->setOptString(kUrl, u"http://127.0.0.1/"), 0);
    EXPECT_TRUE(easy->stringMap.empty());
    EXPECT_EQ(easy->escape(u"a b"), u"");
    // Null instead of an empty info object, so a caller must check before chaining a call on it.
    EXPECT_TRUE(easy->getInfo().isNull());
}

struct EscapeCase {
    const char* name;
    std::u16string text;
    std::u16string escaped;
};

class EasyEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(EasyEscape, EscapesTheLowBytes)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    EXPECT_EQ(easy->escape(GetParam().text), GetParam().escaped);
    // Escaping loses the high byte, so the original cannot always be restored. U+0101 becomes %01
    // and returns as U+0001; the expected value goes through bytes to lose the same part.
    EXPECT_EQ(easy->unEscape(GetParam().escaped), rt::fromBytes(rt::toBytes(GetParam().text)));
}

// Characters are escaped from their low byte, not from UTF-8: U+00E9 gives %E9 rather than %C3%A9.
// Spaces become %20, not a plus sign.
INSTANTIATE_TEST_SUITE_P(Cases, EasyEscape, testing::Values(
    EscapeCase{"Empty", u"", u""},
    EscapeCase{"Space", u" ", u"%20"},
    EscapeCase{"Ampersand", u"rock & roll", u"rock%20%26%20roll"},
    EscapeCase{"AboveByteKeepsLowByte", u"\u0101", u"%01"},
    EscapeCase{"Latin1", u"caf\u00E9", u"caf%E9"},
    EscapeCase{"Unreserved", u"a-Z_0.9~", u"a-Z_0.9~"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EasyEscapeNul, UnescapeKeepsDecodedNul)
{
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    // The length is given because the literal would otherwise stop at the NUL and compare as a
    // single "a".
    EXPECT_EQ(easy->unEscape(u"a%00b"), std::u16string(u"a\0b", 3));
}

TEST(EasyStreams, UploadFromStreamAndDownloadIntoStream)
{
    testsupport::FixtureServer server;
    server.addDocument("/post", "stored");
    std::string payload = "name=value&more=\xFF";
    auto source = rt::make<rt::MemoryStream>(std::vector<uint8_t>(payload.begin(), payload.end()));
    auto sink = rt::make<rt::MemoryStream>();

    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    easy->setOptString(kUrl, wide(server.url("/post")));
    easy->setOptInt(kPost, 1);
    // With a read stream libcurl cannot know the length in advance, so it is told here: 17 bytes,
    // counting the final FF.
    easy->setOptLong(kPostFieldSizeLarge, static_cast<int64_t>(payload.size()));
    // Streams are handed over as plain pointers; the local references keep both alive until after
    // the checks.
    easy->setReadStream(source.get());
    easy->setWriteStream(sink.get());
    ASSERT_EQ(easy->perform(), 0);

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].body, payload);
    EXPECT_EQ(std::string(sink->data().begin(), sink->data().end()), "stored");
}

TEST(EasyForm, PartsArePosted)
{
    testsupport::FixtureServer server;
    server.addDocument("/form", "ok");
    rt::Ref<transfer::TCurlFormData> form = transfer::TCurlFormData::Create();
    form->addContent(u"station", u"Caf\u00E9 Radio", u"", {});
    form->addContent(u"genre", u"Jazz", u"text/plain", {});
    static const char buffer[] = "raw-bytes";
    // 9 is the length of the text without its terminating NUL.
    form->addBuffer(u"file", u"list.pls", buffer, 9, {});
    // Three parts give 7, so count is not the number of parts.
    EXPECT_EQ(form->count, 7);

    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/form"));
    easy->httpPost(form);
    form.reset();  // the transfer keeps the form it posts
    ASSERT_EQ(easy->perform(), 0);

    ASSERT_EQ(server.requests().size(), 1u);
    const std::string body = server.requests()[0].body;
    // The boundary between parts differs from run to run, so the body is searched for pieces
    // instead of compared whole.
    EXPECT_NE(body.find("name=\"station\""), std::string::npos);
    EXPECT_NE(body.find("Caf\xE9 Radio"), std::string::npos);
    EXPECT_NE(body.find("Content-Type: text/plain"), std::string::npos);
    EXPECT_NE(body.find("filename=\"list.pls\""), std::string::npos);
    EXPECT_NE(body.find("raw-bytes"), std::string::npos);
}

TEST(EasyInfo, CookieListComesBackAsStrings)
{
    testsupport::FixtureServer server;
    server.addDocument("/cookie", "ok", "text/plain", 200, {{"Set-Cookie", "session=abc; Path=/"}});
    rt::Ref<TCurlEasy> easy = stringTransfer(server.url("/cookie"));
    easy->setOptString(kCookieFile, u"/nonexistent/kestrune-cookies");  // engine on, no file
    ASSERT_EQ(easy->perform(), 0);
    std::vector<rt::String> cookies = easy->getInfo()->cookieList();
    ASSERT_EQ(cookies.size(), 1u);
    // libcurl returns a cookie as a tab-separated line with domain, path and more, so only the
    // name is looked for.
    EXPECT_NE(rt::find(cookies[0], u"session"), -1);
}

}  // namespace
