// kestrune-driver fetch and xml, run as a program against the fixture server.

#ifdef KESTRUNE_DRIVER

#include "tests/support/directory/DirectoryDocuments.h"
#include "tests/support/http/CommandRun.h"
#include "tests/support/http/FixtureServer.h"
#include "tests/transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DriverRun = testsupport::CommandRun;

// Builds a shell command for the driver program, runs it and checks its exit status and printed
// lines. The tests start a loopback fixture server, register documents there and pass their URLs
// as arguments. Standard error is discarded, so assertions see only standard output, and arguments
// go in unquoted, so they must hold no characters special to the shell.
DriverRun driver(const std::string& arguments)
{
    return testsupport::runCommand(std::string(KESTRUNE_DRIVER) + " " + arguments + " 2>/dev/null");
}

TEST(DriverFetch, BlockingAndPolledDownloadsReportProgressAndBytes)
{
    testsupport::FixtureServer server;
    const std::string& doc = testsupport::stationListDocument();
    // Slow delivery matters: an answer that arrived at once could end before a second progress
    // line.
    server.addSlow("/sbin/newxml.phtml", doc, doc.size() * 4, "text/xml");

    for (const char* mode : {"", " --multi"}) {
        SCOPED_TRACE(mode);
        DriverRun run = driver("fetch " + server.url("/sbin/newxml.phtml") + mode);
        EXPECT_EQ(run.status, 0);
        EXPECT_GT(run.countStarting("progress: "), 1u);
        EXPECT_TRUE(run.has("bytes: " + std::to_string(doc.size())));
        EXPECT_TRUE(run.has("response: 200"));
    }

    DriverRun refused = driver("fetch " + transfertest::closedPortUrl());
    EXPECT_EQ(refused.status, 1);
    // 7 is libcurl's failure to connect; the space after it keeps longer numbers such as 70 from
    // matching.
    EXPECT_EQ(refused.countStarting("status: 7 "), 1u);
}

TEST(DriverXml, PrintsRootChildrenAndFields)
{
    testsupport::FixtureServer server;
    server.addDocument("/yp.xml", testsupport::icecastDirectoryDocument(), "text/xml");

    DriverRun run = driver("xml " + server.url("/yp.xml"));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.has("root: directory"));
    EXPECT_EQ(run.countStarting("child: entry"), 4u);
    EXPECT_TRUE(run.has("  server_name: Ice Rock"));
    // Whitespace inside the field must survive, including the double space.
    EXPECT_TRUE(run.has("  genre: Rock  rock Jazz"));
    EXPECT_TRUE(run.has("children: 4"));

    server.addDocument("/list", testsupport::stationListDocument(), "text/xml");
    DriverRun list = driver("xml " + server.url("/list"));
    EXPECT_TRUE(list.has("child: station name=\"Ogg Two\" mt=\"application/ogg\" id=\"102\" br=\"96\" lc=\"7\" ct=\"Song B\""));
    EXPECT_TRUE(list.has("children: 8"));

    // The download succeeds but the text ends inside a tag, so exit status 1 comes from parsing.
    server.addDocument("/bad", "<stationlist><station", "text/xml");
    DriverRun bad = driver("xml " + server.url("/bad"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.has("document: not well formed"));
}

}  // namespace

#endif
