// The layering rules and the scan that holds the tree to them.
//
// Dependencies point one way: player -> gui and wrappers -> runtime;
// wrappers/audio -> platform/audio. The binding's own floors, lowest first:
//   core, drawing, windows, controls, then resources and system side by side;
// a floor includes only itself and the floors below it. The player sees no
// library header at all, not even through one of our headers.

#include "tests/layering/IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace layering {

namespace fs = std::filesystem;

namespace {

enum class Room {
    Runtime,
    Engine,
    AudioWrapper,
    OtherWrapper,
    GuiCore,
    GuiDrawing,
    GuiWindows,
    GuiControls,
    GuiResources,
    GuiSystem,
    Player,
    EmbeddedFiles,
    TestsOrTools,
};

struct RoomPrefix {
    std::string_view prefix;
    Room room;
};

constexpr std::array kRooms{
    RoomPrefix{"runtime/", Room::Runtime},
    RoomPrefix{"platform/audio/", Room::Engine},
    RoomPrefix{"wrappers/audio/", Room::AudioWrapper},
    RoomPrefix{"wrappers/", Room::OtherWrapper},
    RoomPrefix{"gui/core/", Room::GuiCore},
    RoomPrefix{"gui/drawing/", Room::GuiDrawing},
    RoomPrefix{"gui/windows/", Room::GuiWindows},
    RoomPrefix{"gui/controls/", Room::GuiControls},
    RoomPrefix{"gui/resources/", Room::GuiResources},
    RoomPrefix{"gui/system/", Room::GuiSystem},
    RoomPrefix{"player/", Room::Player},
    RoomPrefix{"resources/", Room::EmbeddedFiles},
    RoomPrefix{"tests/", Room::TestsOrTools},
    RoomPrefix{"tools/", Room::TestsOrTools},
};

// The one arrow that runs up on purpose. A dialog's standard button sizer holds
// buttons the toolkit makes itself, with no wrapper of ours behind them, so
// the dialog module must set up the buttons' events before any control of
// ours exists: nothing above would have the chance to do it.
struct Sanctioned {
    std::string_view file;
    std::string_view included;
};

constexpr std::array kSanctioned{
    Sanctioned{"gui/windows/DialogModule.cpp", "gui/controls/ControlsModule.h"},
};

bool isSanctioned(std::string_view file, std::string_view included)
{
    return std::any_of(kSanctioned.begin(), kSanctioned.end(), [&](const Sanctioned& arrow) {
        return arrow.file == file && arrow.included == included;
    });
}

// The folders whose files are held to the rules.
constexpr std::array<std::string_view, 5> kScanned{"runtime", "platform/audio", "wrappers", "gui",
                                                   "player"};

std::optional<Room> roomOf(std::string_view path)
{
    for (const RoomPrefix& entry : kRooms)
        if (path.starts_with(entry.prefix))
            return entry.room;
    return std::nullopt;
}

bool isGui(Room room) { return room >= Room::GuiCore && room <= Room::GuiSystem; }
bool isWrapper(Room room) { return room == Room::AudioWrapper || room == Room::OtherWrapper; }

// Why an include of one of our rooms from another is refused; empty when allowed.
std::string roomRule(Room from, Room to)
{
    if (to == Room::TestsOrTools)
        return "the program never includes tests or tools";
    if (from == to || to == Room::Runtime)
        return "";
    switch (from) {
    case Room::Runtime:
        return "the runtime includes nothing of ours above it";
    case Room::Engine:
        return "the engine includes no wrapper, binding or player header";
    case Room::AudioWrapper:
    case Room::OtherWrapper:
        if (isWrapper(to))
            return "";
        if (to == Room::Engine)
            return from == Room::AudioWrapper ? "" : "only the audio wrapper includes the engine";
        if (isGui(to))
            return "the wrappers and the binding never include each other";
        return to == Room::Player ? "the wrappers never include the player"
                                  : "the wrappers include nothing above them";
    case Room::Player:
        if (to == Room::Engine)
            return "the player includes no engine header";
        return "";
    case Room::EmbeddedFiles:
    case Room::TestsOrTools:
        return "";
    default:
        break;
    }
    // A binding floor.
    if (isWrapper(to) || to == Room::Engine)
        return "the wrappers and the binding never include each other";
    if (!isGui(to))
        return to == Room::Player ? "the binding includes no player header"
                                  : "the binding includes nothing above it";
    if ((from == Room::GuiResources && to == Room::GuiSystem) ||
        (from == Room::GuiSystem && to == Room::GuiResources))
        return "the resources and system floors stand side by side";
    if (to > from)
        return "a binding floor includes no floor above it";
    return "";
}

struct LibraryPrefix {
    std::string_view prefix;
    std::string_view library;
};

constexpr std::array kLibraries{
    LibraryPrefix{"wx/", "toolkit"},
    LibraryPrefix{"curl/", "transfer"},
    LibraryPrefix{"libxml/", "XML"},
    LibraryPrefix{"cairo", "drawing-library"},
    LibraryPrefix{"ft2build.h", "drawing-library"},
    LibraryPrefix{"freetype/", "drawing-library"},
};

// The standard library's headers carry neither a folder nor an extension.
bool isStandardHeader(std::string_view name)
{
    return name.find('/') == std::string_view::npos && name.find('.') == std::string_view::npos;
}

// Why the player may not see this header, which is not one of ours; empty when it may.
std::string libraryRule(std::string_view included, bool angled)
{
    for (const LibraryPrefix& entry : kLibraries)
        if (included.starts_with(entry.prefix))
            return "the player includes no " + std::string(entry.library) + " header";
    if (angled && !isStandardHeader(included))
        return "the player includes only our headers and the standard library's";
    return "";
}

struct Include {
    int line;
    std::string path;
    bool angled;
};

std::string_view skipBlanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

// The included name of one line, if it is an #include of a quoted or
// bracketed name; a macro include (FT_FREETYPE_H) follows the header that
// defines it, which is seen.
std::optional<Include> includeOn(std::string_view line, int number)
{
    line = skipBlanks(line);
    if (!line.starts_with('#'))
        return std::nullopt;
    line = skipBlanks(line.substr(1));
    if (!line.starts_with("include"))
        return std::nullopt;
    line = skipBlanks(line.substr(7));
    if (line.empty() || (line[0] != '"' && line[0] != '<'))
        return std::nullopt;
    const char close = line[0] == '"' ? '"' : '>';
    size_t end = line.find(close, 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return Include{number, std::string(line.substr(1, end - 1)), close == '>'};
}

// Every #include outside a comment. A block comment is one that opens a line,
// the only kind the tree writes across lines.
std::vector<Include> includesOf(const fs::path& file)
{
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    bool inComment = false;
    for (int number = 1; std::getline(in, text); ++number) {
        std::string_view line(text);
        size_t from = 0;
        if (!inComment && skipBlanks(line).starts_with("/*")) {
            inComment = true;
            from = line.find("/*") + 2;
        }
        if (inComment) {
            size_t close = line.find("*/", from);
            if (close == std::string_view::npos)
                continue;
            inComment = false;
            line.remove_prefix(close + 2);
        }
        if (std::optional<Include> include = includeOn(line, number))
            found.push_back(*include);
    }
    return found;
}

bool isSource(const fs::path& file)
{
    static const std::set<std::string> kExtensions{".h", ".hpp", ".c", ".cc", ".cpp", ".inl"};
    return kExtensions.count(file.extension().string()) != 0;
}

class Scan {
public:
    explicit Scan(fs::path root) : root(std::move(root)) {}

    std::vector<Refusal> run()
    {
        for (std::string_view folder : kScanned) {
            fs::path top = root / folder;
            if (!fs::is_directory(top))
                continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(top))
                if (entry.is_regular_file() && isSource(entry.path()))
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files)
                checkFile(file.lexically_relative(root).generic_string());
        }
        return std::move(refusals);
    }

private:
    // A quoted include of ours, as a path from the root; a quoted name that is
    // none of ours is resolved beside the including file.
    std::optional<std::string> ourPath(const std::string& from, const Include& include) const
    {
        if (include.angled)
            return std::nullopt;
        if (roomOf(include.path))
            return include.path;
        fs::path beside = (fs::path(from).parent_path() / include.path).lexically_normal();
        std::string relative = beside.generic_string();
        if (!relative.starts_with("..") && fs::exists(root / beside))
            return relative;
        return std::nullopt;
    }

    void checkFile(const std::string& file)
    {
        const Room from = *roomOf(file);
        for (const Include& include : includesOf(root / file)) {
            std::string reason;
            if (std::optional<std::string> ours = ourPath(file, include)) {
                if (std::optional<Room> to = roomOf(*ours))
                    reason = roomRule(from, *to);
            } else if (from == Room::Player) {
                reason = libraryRule(include.path, include.angled);
            }
            if (!reason.empty() && !isSanctioned(file, include.path))
                refusals.push_back({file, include.line, include.path, reason});
        }
        if (from == Room::Player)
            checkReach(file);
    }

    // The player must not see a library header through one of ours either;
    // each header it reaches outside player/ is looked at once per file.
    void checkReach(const std::string& file)
    {
        std::set<std::string> seen{file};
        std::vector<std::pair<std::string, std::string>> pending;  // header, the player's include
        for (const Include& include : includesOf(root / file))
            if (std::optional<std::string> ours = ourPath(file, include);
                ours && roomOf(*ours) != Room::Player)
                pending.emplace_back(*ours, include.path);
        while (!pending.empty()) {
            auto [header, through] = pending.back();
            pending.pop_back();
            if (!seen.insert(header).second || !fs::exists(root / header))
                continue;
            for (const Include& include : includesOf(root / header)) {
                if (std::optional<std::string> ours = ourPath(header, include)) {
                    if (roomOf(*ours) == Room::Engine)
                        refuse(file, through, "the player reaches an engine header through " + header);
                    else
                        pending.emplace_back(*ours, through);
                } else if (std::string why = libraryRule(include.path, include.angled); !why.empty()) {
                    refuse(file, through, "the player reaches <" + include.path + "> through " + header);
                }
            }
        }
    }

    void refuse(const std::string& file, const std::string& through, std::string reason)
    {
        int line = 0;
        for (const Include& include : includesOf(root / file))
            if (include.path == through)
                line = include.line;
        refusals.push_back({file, line, through, std::move(reason)});
    }

    fs::path root;
    std::vector<Refusal> refusals;
};

}  // namespace

std::vector<Refusal> checkTree(const fs::path& root)
{
    return Scan(root).run();
}

std::string describe(const Refusal& refusal)
{
    return refusal.file + ":" + std::to_string(refusal.line) + ": \"" + refusal.included +
           "\": " + refusal.reason;
}

}  // namespace layering
