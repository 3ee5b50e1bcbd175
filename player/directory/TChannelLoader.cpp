// The directory client's requests: the blocking genre list at start-up, and
// the station lists and the Icecast directory that the search dialog's timer
// polls a step at a time.

#include "player/directory/TChannelLoader.h"

#include "wrappers/transfer/CurlNumbers.h"
#include "wrappers/transfer/TCurlEasy.h"
#include "wrappers/transfer/TCurlMulti.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlNumbers.h"

namespace player {
namespace {

// The first window waits for the genre list, so a host that accepts and
// never answers may delay it by a few seconds only; the list is a few
// kilobytes.
constexpr int32_t kGenresConnectTimeout = 3;
constexpr int32_t kGenresTimeout = 4;
constexpr int32_t kIcecastConnectTimeout = 5;
constexpr int32_t kStationListConnectTimeout = 30;
// A polled request keeps every later one out while it runs, so even a
// server that keeps trickling bytes ends it: the Icecast directory is a few
// megabytes, a station list far less.
constexpr int32_t kIcecastTimeout = 60;
constexpr int32_t kStationListTimeout = 30;
// A polled request keeps every later one out while it runs, so a server that
// stops sending for this long ends it; a slow but moving download goes on.
constexpr int32_t kStalledSeconds = 30;

}  // namespace

const rt::String TChannelLoader::URL_GENRES = u"http://yp.shoutcast.com/sbin/newxml.phtml";
const rt::String TChannelLoader::URL_SEARCH = URL_GENRES + u"?";
const rt::String TChannelLoader::URL_PLAY = u"http://yp.shoutcast.com/sbin/tunein-station.pls?id=";
const rt::String TChannelLoader::ICE_LIST = u"http://dir.xiph.org/yp.xml";

int32_t TChannelLoader::GetGenres()
{
    rt::Ref<transfer::TCurlEasy> easy = transfer::TCurlEasy::Create();
    if (!easy)
        return 0;
    easy->setOptInt(transfer::CURLOPT_FOLLOWLOCATION, 1);
    easy->setOptInt(transfer::CURLOPT_CONNECTTIMEOUT, kGenresConnectTimeout);
    easy->setOptInt(transfer::CURLOPT_TIMEOUT, kGenresTimeout);
    easy->setWriteString();
    easy->setOptString(transfer::CURLOPT_URL, URL_GENRES);
    easy->perform();  // a failed transfer leaves a text that does not parse
    easy->cleanup();

    rt::Ref<xml::TxmlDoc> doc = xml::TxmlDoc::parseDownloadedDoc(easy->data);
    if (!doc)
        return 0;
    rt::Ref<xml::TxmlNode> root = doc->getRootElement();
    if (root && root->getName() == u"genrelist") {
        auto names = rt::make<GenreList>();
        if (xml::TxmlBaseList children = root->getChildren(xml::XML_ELEMENT_NODE)) {
            for (const rt::Ref<xml::TxmlBase>& child : *children)
                names->addLast(rt::cast<xml::TxmlNode>(child)->getAttribute(u"name"));
        }
        genres = names;
    }
    doc->free();
    return 0;
}

int32_t TChannelLoader::GetStationList(const rt::String& url, DirectoryProgress progressFn,
                                       rt::Ref<rt::Object> data, int32_t type, const rt::String& text)
{
    if (retrieving != 0)
        return 0;
    retrieving = 1;
    fetching = type;

    rt::String target;
    int32_t connectTimeout = 0;
    int32_t timeout = 0;
    if (type == TYPE_ICECAST) {
        search = rt::make<TSearchHistory>();
        target = ICE_LIST;
        connectTimeout = kIcecastConnectTimeout;
        timeout = kIcecastTimeout;
    } else {
        search = TSearchHistory::NewSearch(text, type);
        target = URL_SEARCH + url;
        connectTimeout = kStationListConnectTimeout;
        timeout = kStationListTimeout;
    }

    multi = transfer::TCurlMulti::Create();  // the previous set goes, and with it its transfers
    rt::Ref<transfer::TCurlEasy> easy = multi ? multi->newEasy() : rt::Ref<transfer::TCurlEasy>();
    if (easy) {
        easy->setOptString(transfer::CURLOPT_URL, target);
        easy->setWriteString();
        easy->setOptInt(transfer::CURLOPT_CONNECTTIMEOUT, connectTimeout);
        easy->setOptInt(transfer::CURLOPT_TIMEOUT, timeout);
        easy->setOptInt(transfer::CURLOPT_LOW_SPEED_LIMIT, 1);
        easy->setOptInt(transfer::CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
        easy->setProgressCallback(std::move(progressFn), std::move(data));
        do {
            status = multi->multiPerform(running);
        } while (status == transfer::CURLM_CALL_MULTI_PERFORM);
    } else {
        // No transfer could be made: the next poll ends the request without an answer.
        status = transfer::CURLM_OUT_OF_MEMORY;
        running = 0;
    }

    if (type == TYPE_GENRE) {
        auto found = iceMap.find(rt::toLowerAscii(text));
        iceResults = found != iceMap.end() ? found->second : rt::Ref<ChannelList>();
    } else if (type == TYPE_SEARCH) {
        iceResults = DoSearchIce(rt::toLowerAscii(text));
    }
    return 0;
}

rt::Ref<TSearchHistory> TChannelLoader::Monitor()
{
    if (retrieving == 0)
        return {};
    if (running != 0 && status == 0) {
        if (multi->multiSelect(1.0) < 0)
            return {};
        do {
            status = multi->multiPerform(running);
        } while (status == transfer::CURLM_CALL_MULTI_PERFORM);
        return {};
    }

    rt::Ref<TSearchHistory> answer;
    if (status == 0) {
        int32_t queued = 0;
        while (rt::Ref<transfer::TCurlMultiMsg> message = multi->multiInfoRead(queued)) {
            if (!message->easy)
                continue;
            if (message->message == transfer::CURLMSG_DONE && message->result == 0) {
                search->raw = message->easy->data;
                answer = search;
            }
            multi->multiRemove(message->easy);
            message->easy->cleanup();
        }
        multi->multiCleanup();
    }
    retrieving = 0;
    return answer;
}

}  // namespace player
