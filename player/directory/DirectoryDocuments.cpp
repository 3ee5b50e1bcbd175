// What the directory client reads out of the documents: station rows from a
// station list, the Icecast directory with its genre-word index and local
// search, and the filling of the channel list.

#include "player/directory/TChannelLoader.h"

#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxListItem.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlNumbers.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace player {
namespace {

constexpr size_t kShortestGenreWord = 3;

// The element children of a node, in document order; Null when it has none.
xml::TxmlBaseList elementsOf(const rt::Ref<xml::TxmlNode>& node)
{
    return node->getChildren(xml::XML_ELEMENT_NODE);
}

// The row a station-list element gives, or Null when it is no station or its
// content type is one we cannot play.
rt::Ref<TChannelInfo> stationRow(const rt::Ref<xml::TxmlNode>& element)
{
    if (element->getName() != u"station")
        return {};
    const rt::String type = element->getAttribute(u"mt");
    const bool playable = type == u"audio/mpeg" || type == u"application/ogg" ||
                          (type == u"audio/aacp" && aacSupported == 1);
    if (!playable)
        return {};
    return TChannelInfo::Create(element->getAttribute(u"name"), element->getAttribute(u"id"),
                                rt::toInt(element->getAttribute(u"br")),
                                rt::toInt(element->getAttribute(u"lc")), element->getAttribute(u"ct"));
}

// Reads an entry's fields in one walk over its element children, without a
// wrapper for each.
rt::Ref<TChannelInfo> icecastRow(const rt::Ref<xml::TxmlNode>& entry)
{
    static constexpr std::u16string_view kFields[] = {u"server_name", u"listen_url", u"bitrate", u"genre",
                                                      u"current_song"};
    rt::String values[std::size(kFields)];
    entry->contentsOfChildren(kFields, values);
    auto row = rt::make<TChannelInfo>();
    row->isIce = 1;
    row->name = std::move(values[0]);
    row->sortName = TChannelInfo::sortKeyOf(row->name);
    row->id = std::move(values[1]);
    row->br = rt::toInt(values[2]);
    row->genre = std::move(values[3]);
    row->ct = std::move(values[4]);
    return row;
}

// Inserts one row where the active sort direction wants it, the row object
// held by the line.
void insertRow(const rt::Ref<gui::wxListCtrl>& list, const rt::Ref<gui::wxListItem>& item,
               const rt::Ref<TChannelInfo>& row, int32_t& count)
{
    const bool atTop = sortColumn >= 0 && sortColumn < 4 && sortFlags[sortColumn] != 0;
    item->SetId(atTop ? 0 : count);
    item->SetText(row->name);
    const int32_t line = list->InsertItem(item);
    if (line < 0)
        return;
    list->SetItemData(line, row);
    list->SetStringItem(line, 1, rt::toString(static_cast<int64_t>(row->br)), -1);
    list->SetStringItem(line, 2, rt::toString(static_cast<int64_t>(row->lc)), -1);
    list->SetStringItem(line, 3, row->ct, -1);
    ++count;
}

void beginFill(const rt::Ref<gui::wxListCtrl>& list)
{
    list->DeleteAllItems();
    list->Hide();  // no repaint for every row while it fills
}

void endFill(const rt::Ref<gui::wxListCtrl>& list)
{
    list->EnsureVisible(0);
    list->Show(1);
    list->SortItems(TChannelLoader::sortCallback, {});
}

}  // namespace

// The index lists a genre text files its row under, each once however often
// the text names the word; makes the missing ones and offers each new word in
// the form first seen.
std::vector<ChannelList*> TChannelLoader::genreLists(const rt::String& genre,
                                                     std::map<rt::String, rt::String>& genreNames)
{
    std::vector<ChannelList*> lists;
    for (const rt::String& piece : rt::split(genre, u" ")) {
        rt::String word = rt::trim(piece);
        if (word.size() < kShortestGenreWord)
            continue;
        rt::String key = rt::toLowerAscii(word);
        rt::Ref<ChannelList>& filed = iceMap[key];
        if (!filed)
            filed = rt::make<ChannelList>();
        if (std::find(lists.begin(), lists.end(), filed.get()) == lists.end())
            lists.push_back(filed.get());
        genreNames.try_emplace(std::move(key), std::move(word));  // the first form wins
    }
    return lists;
}

int32_t TChannelLoader::GetIceCastList(const rt::String& text)
{
    rt::Ref<xml::TxmlDoc> doc = xml::TxmlDoc::parseDownloadedDoc(text);
    if (!doc)
        return 0;
    rt::Ref<xml::TxmlNode> root = doc->getRootElement();
    if (!root || root->getName() != u"directory") {
        doc->free();
        return 0;
    }

    // Lower-cased word -> the form offered; the SHOUTcast genres' forms come first.
    std::map<rt::String, rt::String> genreNames;
    for (const rt::String& genre : *genres)
        genreNames.try_emplace(rt::toLowerAscii(genre), genre);

    // A directory repeats a few genre texts over and over: each distinct text
    // is split and lowered once, into the lists its rows go to.
    std::unordered_map<rt::String, std::vector<ChannelList*>> filedBy;
    icecastList = rt::make<ChannelList>();
    for (rt::Ref<xml::TxmlNode> entry = root->getFirstChild(xml::XML_ELEMENT_NODE); entry;
         entry = entry->nextNode(xml::XML_ELEMENT_NODE)) {
        rt::Ref<TChannelInfo> row = icecastRow(entry);
        auto [lists, fresh] = filedBy.try_emplace(row->genre);
        if (fresh)
            lists->second = genreLists(row->genre, genreNames);
        for (ChannelList* filed : lists->second)
            filed->addLast(row);
        icecastList->addLast(row);
    }

    auto offered = rt::make<GenreList>();
    for (const auto& [key, name] : genreNames)
        offered->addLast(name);
    genres = offered;
    doc->free();
    return 0;
}

rt::Ref<ChannelList> TChannelLoader::DoSearchIce(const rt::String& text)
{
    if (!icecastList)
        return {};
    rt::Ref<ChannelList> found;
    for (const rt::Ref<TChannelInfo>& row : *icecastList) {
        if (row->genre.find(text) == rt::String::npos && row->sortName.find(text) == rt::String::npos)
            continue;
        if (!found)
            found = rt::make<ChannelList>();
        found->addLast(row);
    }
    return found;
}

rt::Ref<ChannelList> TChannelLoader::updateChannels(const rt::Ref<gui::wxListCtrl>& list,
                                                    const rt::String& document)
{
    beginFill(list);
    rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
    rt::Ref<ChannelList> shown;
    int32_t count = 0;
    auto add = [&](const rt::Ref<TChannelInfo>& row) {
        if (!shown)
            shown = rt::make<ChannelList>();
        shown->addLast(row);
        insertRow(list, item, row, count);
    };

    if (!document.empty()) {
        if (rt::Ref<xml::TxmlDoc> doc = xml::TxmlDoc::parseDownloadedDoc(document)) {
            rt::Ref<xml::TxmlNode> root = doc->getRootElement();
            if (root && root->getName() == u"stationlist") {
                if (xml::TxmlBaseList stations = elementsOf(root)) {
                    for (const rt::Ref<xml::TxmlBase>& station : *stations) {
                        if (rt::Ref<TChannelInfo> row = stationRow(rt::cast<xml::TxmlNode>(station)))
                            add(row);
                    }
                }
            }
            doc->free();
        }
    }
    // The Icecast rows were chosen when the request started; they show even
    // when the station list did not arrive whole.
    if (iceResults) {
        for (const rt::Ref<TChannelInfo>& row : *iceResults)
            add(row);
    }
    endFill(list);
    return shown;
}

rt::Ref<ChannelList> TChannelLoader::updateChannels(const rt::Ref<gui::wxListCtrl>& list,
                                                    const rt::Ref<ChannelList>& rows)
{
    beginFill(list);
    if (rows) {
        rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
        int32_t count = 0;
        for (const rt::Ref<TChannelInfo>& row : *rows)
            insertRow(list, item, row, count);
    }
    endFill(list);
    return rows;
}

}  // namespace player
