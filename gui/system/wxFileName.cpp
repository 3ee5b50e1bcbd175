// File names over the toolkit's.

#include "gui/system/wxFileName.h"

#include "gui/core/WxString.h"
#include "gui/system/SystemModules.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <climits>
#include <cstdint>

namespace gui {

namespace {

::wxPathFormat pathFormat(int32_t format)
{
    // Wraps wxWidgets file names so that callers deal in 32-bit integers, own strings and
    // reference-counted objects. Methods on a held name go through small helpers that change it,
    // ask it a yes-or-no question or fetch a text, and that settle in one place what happens when
    // no name is held. Other methods work on a path passed in and need no held name. Each wrapper
    // owns its native name, made by Create or handed over through _create, and deletes it in
    // Delete. Format numbers are cast straight to the toolkit's enumeration, so callers must pass
    // its values.
    return static_cast<::wxPathFormat>(format);
}

int32_t truth(bool value)
{
    return value ? 1 : 0;
}

// Runs `change` on the held name; every such method returns 0.
template <class Change>
int32_t change(::wxFileName* name, Change&& doIt)
{
    // A missing name is skipped silently, and the 0 returned tells the caller nothing about
    // whether the change was made.
    if (name)
        doIt(*name);
    return 0;
}

template <class Ask>
int32_t ask(::wxFileName* name, Ask&& question)
{
    // Without a held name the answer is 0, so a caller cannot tell "no" from "no name".
    return name ? truth(question(*name)) : 0;
}

template <class Text>
rt::String text(::wxFileName* name, Text&& get)
{
    return name ? fromWxString(get(*name)) : rt::String();
}

int64_t sizeValue(const ::wxULongLong& size)
{
    // The toolkit marks a failed size query with a special unsigned value; it becomes -1 here so
    // that it cannot be mistaken for a huge file.
    return size == ::wxInvalidSize ? -1 : static_cast<int64_t>(size.GetValue());
}

rt::Ref<wxFileName> owning(const ::wxFileName& name)
{
    wxFileNameModuleInit();
    // The toolkit returns names by value, so a heap copy is made for the new wrapper to own and
    // later delete.
    return wxFileName::_create(new ::wxFileName(name));
}

}  // namespace

::wxFileName* wxFileName::native() const
{
    return static_cast<::wxFileName*>(wxObjectPtr);
}

// Deletes the held name and clears the pointer, so that the helpers see no name afterwards and a
// repeated Delete frees nothing twice.
void wxFileName::Delete()
{
    delete native();
    wxObjectPtr = nullptr;
    rt::Object::Delete();
}

// Takes over the pointer: the wrapper's Delete will delete it, so it must come from new and must
// not be handed to a second wrapper.
rt::Ref<wxFileName> wxFileName::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto name = rt::make<wxFileName>();
    name->wxObjectPtr = ptr;
    return name;
}

rt::Ref<wxFileName> wxFileName::CreateFileName(const rt::String& path, const rt::String& fullName,
                                               int32_t format)
{
    // The object made here is kept alive by the temporary reference until Create has returned its
    // own.
    return rt::make<wxFileName>()->Create(path, fullName, format);
}

rt::Ref<wxFileName> wxFileName::Create(const rt::String& path, const rt::String& fullName,
                                       int32_t format)
{
    wxFileNameModuleInit();
    // Holding a reference from the start keeps this object alive through the whole replacement,
    // whatever the caller does with its own.
    rt::Ref<wxFileName> self(this);
    delete native();
    // The path is taken as a folder even without a trailing separator: "/usr/lib" with "a.txt"
    // gives "/usr/lib/a.txt".
    wxObjectPtr = new ::wxFileName(toWxString(path), toWxString(fullName), pathFormat(format));
    return self;
}

int32_t wxFileName::AppendDir(const rt::String& folder)
{
    return change(native(), [&](::wxFileName& n) { n.AppendDir(toWxString(folder)); });
}

int32_t wxFileName::AssignCwd(const rt::String& volume)
{
    // Replaces the whole name by the current folder, so a file name or extension held before is
    // gone.
    return change(native(), [&](::wxFileName& n) { n.AssignCwd(toWxString(volume)); });
}

int32_t wxFileName::AssignDir(const rt::String& folder, int32_t format)
{
    // The whole text is read as folders: "/a/b" becomes the folders a and b with no file name, not
    // a file b in a.
    return change(native(),
                  [&](::wxFileName& n) { n.AssignDir(toWxString(folder), pathFormat(format)); });
}

int32_t wxFileName::AssignHomeDir()
{
    return change(native(), [](::wxFileName& n) { n.AssignHomeDir(); });
}

int32_t wxFileName::Clear()
{
    return change(native(), [](::wxFileName& n) { n.Clear(); });
}

int32_t wxFileName::ClearExt()
{
    // Removes the dot along with the extension: "a.txt" becomes "a". SetEmptyExt is the variant
    // that keeps the dot.
    return change(native(), [](::wxFileName& n) { n.ClearExt(); });
}

int32_t wxFileName::DirExists(const rt::String& folder)
{
    // Tests the folder passed in and not the held name, so it also works before Create.
    return truth(::wxFileName::DirExists(toWxString(folder)));
}

rt::Ref<wxFileName> wxFileName::DirName(const rt::String& folder, int32_t format)
{
    return owning(::wxFileName::DirName(toWxString(folder), pathFormat(format)));
}

int32_t wxFileName::FileExists()
{
    return ask(native(), [](::wxFileName& n) { return n.FileExists(); });
}

int32_t wxFileName::FFileExists(const rt::String& file)
{
    // The methods with a leading F take a path as argument, while their namesakes without it work
    // on the held name.
    return truth(::wxFileName::FileExists(toWxString(file)));
}

rt::Ref<wxFileName> wxFileName::FileName(const rt::String& file, int32_t format)
{
    return owning(::wxFileName::FileName(toWxString(file), pathFormat(format)));
}

rt::String wxFileName::GetCwd(const rt::String& volume)
{
    return fromWxString(::wxFileName::GetCwd(toWxString(volume)));
}

int32_t wxFileName::GetDirCount()
{
    ::wxFileName* name = native();
    // Counts folders only; a file name at the end is not included. The positions for InsertDir and
    // RemoveDir are measured against this count.
    return name ? static_cast<int32_t>(name->GetDirCount()) : 0;
}

std::vector<rt::String> wxFileName::GetDirs()
{
    ::wxFileName* name = native();
    return name ? fromWxArrayString(name->GetDirs()) : std::vector<rt::String>();
}

rt::String wxFileName::GetExt()
{
    return text(native(), [](::wxFileName& n) { return n.GetExt(); });
}

rt::String wxFileName::GetForbiddenChars(int32_t format)
{
    return fromWxString(::wxFileName::GetForbiddenChars(pathFormat(format)));
}

int32_t wxFileName::GetFormat(int32_t format)
{
    // Resolves the "native" format to the concrete one of the running platform; a concrete format
    // comes back as it was.
    return static_cast<int32_t>(::wxFileName::GetFormat(pathFormat(format)));
}

rt::String wxFileName::GetFullName()
{
    return text(native(), [](::wxFileName& n) { return n.GetFullName(); });
}

rt::String wxFileName::GetFullPath(int32_t format)
{
    return text(native(), [&](::wxFileName& n) { return n.GetFullPath(pathFormat(format)); });
}

rt::String wxFileName::GetHomeDir()
{
    return fromWxString(::wxFileName::GetHomeDir());
}

rt::String wxFileName::GetLongPath()
{
    return text(native(), [](::wxFileName& n) { return n.GetLongPath(); });
}

// Gives the time of last change in whole seconds since 1970, or -1 when there is no name, no file
// or no fitting value. The toolkit counts milliseconds: 1500000000000 becomes 1500000000.
int32_t wxFileName::GetModificationTime()
{
    ::wxFileName* name = native();
    if (!name)
        return -1;
    ::wxLogNull quiet;  // a missing file is an answer here, not an error
    ::wxDateTime time = name->GetModificationTime();
    if (!time.IsValid())
        return -1;
    int64_t seconds = time.GetValue().GetValue() / 1000;
    // Seconds above 2147483647, reached in January 2038, do not fit the result and give -1 instead
    // of wrapping round to a date in the past.
    return seconds < INT32_MIN || seconds > INT32_MAX ? -1 : static_cast<int32_t>(seconds);
}

rt::String wxFileName::GetName()
{
    return text(native(), [](::wxFileName& n) { return n.GetName(); });
}

rt::String wxFileName::GetPath(int32_t flags, int32_t format)
{
    // The flags decide whether the volume and a closing separator are part of the result; with 0
    // it has neither.
    return text(native(), [&](::wxFileName& n) { return n.GetPath(flags, pathFormat(format)); });
}

rt::String wxFileName::GetPathSeparator(int32_t format)
{
    // The toolkit returns a single character here, so it is first made into a string.
    return fromWxString(::wxString(::wxFileName::GetPathSeparator(pathFormat(format))));
}

rt::String wxFileName::GetPathSeparators(int32_t format)
{
    return fromWxString(::wxFileName::GetPathSeparators(pathFormat(format)));
}

rt::String wxFileName::GetPathTerminators(int32_t format)
{
    return fromWxString(::wxFileName::GetPathTerminators(pathFormat(format)));
}

rt::String wxFileName::GetPathWithSep(int32_t format)
{
    // Calls GetPath with both flags fixed: "/usr/lib/a.txt" gives "/usr/lib/", ready to have a
    // file name appended.
    return GetPath(::wxPATH_GET_VOLUME | ::wxPATH_GET_SEPARATOR, format);
}

rt::String wxFileName::GetShortPath()
{
    return text(native(), [](::wxFileName& n) { return n.GetShortPath(); });
}

int64_t wxFileName::GetSize()
{
    ::wxFileName* name = native();
    // Both -1 cases look the same to the caller: no name held, or a file whose size could not be
    // read.
    return name ? sizeValue(name->GetSize()) : -1;
}

int64_t wxFileName::FGetSize(const rt::String& file)
{
    return sizeValue(::wxFileName::GetSize(toWxString(file)));
}

rt::String wxFileName::GetHumanReadableSize(const rt::String& unknown, int32_t precision)
{
    return text(native(), [&](::wxFileName& n) {
        // The unknown text is what the toolkit returns when it cannot get the size; without a held
        // name the result is an empty string instead.
        return n.GetHumanReadableSize(toWxString(unknown), precision);
    });
}

rt::String wxFileName::FGetHumanReadableSize(int64_t size, const rt::String& unknown,
                                             int32_t precision)
{
    // Catches the -1 that GetSize and FGetSize return on failure. The unsigned cast below would
    // otherwise turn it into 18446744073709551615 and format it as a real size.
    if (size < 0)
        return unknown;
    return fromWxString(::wxFileName::GetHumanReadableSize(
        ::wxULongLong(static_cast<uint64_t>(size)), toWxString(unknown), precision));
}

rt::String wxFileName::GetTempDir()
{
    return fromWxString(::wxFileName::GetTempDir());
}

rt::String wxFileName::GetVolume()
{
    return text(native(), [](::wxFileName& n) { return n.GetVolume(); });
}

rt::String wxFileName::GetVolumeSeparator(int32_t format)
{
    return fromWxString(::wxFileName::GetVolumeSeparator(pathFormat(format)));
}

int32_t wxFileName::HasExt()
{
    return ask(native(), [](::wxFileName& n) { return n.HasExt(); });
}

int32_t wxFileName::HasName()
{
    return ask(native(), [](::wxFileName& n) { return n.HasName(); });
}

int32_t wxFileName::HasVolume()
{
    return ask(native(), [](::wxFileName& n) { return n.HasVolume(); });
}

int32_t wxFileName::InsertDir(int32_t before, const rt::String& folder)
{
    return change(native(), [&](::wxFileName& n) {
        // A position equal to the count is allowed and appends: with three folders, 0 to 3 are
        // valid. The sign is tested first because a negative number cast to size_t would become
        // huge. Other positions leave the name unchanged.
        if (before >= 0 && static_cast<size_t>(before) <= n.GetDirCount())
            n.InsertDir(before, toWxString(folder));
    });
}

int32_t wxFileName::IsAbsolute(int32_t format)
{
    return ask(native(), [&](::wxFileName& n) { return n.IsAbsolute(pathFormat(format)); });
}

int32_t wxFileName::IsCaseSensitive(int32_t format)
{
    return truth(::wxFileName::IsCaseSensitive(pathFormat(format)));
}

int32_t wxFileName::IsDirReadable()
{
    return ask(native(), [](::wxFileName& n) { return n.IsDirReadable(); });
}

int32_t wxFileName::FIsDirReadable(const rt::String& folder)
{
    return truth(::wxFileName::IsDirReadable(toWxString(folder)));
}

int32_t wxFileName::IsDirWritable()
{
    return ask(native(), [](::wxFileName& n) { return n.IsDirWritable(); });
}

int32_t wxFileName::FIsDirWritable(const rt::String& folder)
{
    return truth(::wxFileName::IsDirWritable(toWxString(folder)));
}

int32_t wxFileName::IsFileExecutable()
{
    return ask(native(), [](::wxFileName& n) { return n.IsFileExecutable(); });
}

int32_t wxFileName::FIsFileExecutable(const rt::String& file)
{
    return truth(::wxFileName::IsFileExecutable(toWxString(file)));
}

int32_t wxFileName::IsFileReadable()
{
    return ask(native(), [](::wxFileName& n) { return n.IsFileReadable(); });
}

int32_t wxFileName::FIsFileReadable(const rt::String& file)
{
    return truth(::wxFileName::IsFileReadable(toWxString(file)));
}

int32_t wxFileName::IsFileWritable()
{
    return ask(native(), [](::wxFileName& n) { return n.IsFileWritable(); });
}

int32_t wxFileName::FIsFileWritable(const rt::String& file)
{
    return truth(::wxFileName::IsFileWritable(toWxString(file)));
}

int32_t wxFileName::IsOk()
{
    return ask(native(), [](::wxFileName& n) { return n.IsOk(); });
}

int32_t wxFileName::IsPathSeparator(const rt::String& character, int32_t format)
{
    // Needed before reading the first character below. Of a longer string only that first
    // character is tested.
    if (character.empty())
        return 0;
    return truth(::wxFileName::IsPathSeparator(static_cast<::wxChar>(character[0]),
                                               pathFormat(format)));
}

int32_t wxFileName::IsRelative(int32_t format)
{
    return ask(native(), [&](::wxFileName& n) { return n.IsRelative(pathFormat(format)); });
}

int32_t wxFileName::IsDir()
{
    return ask(native(), [](::wxFileName& n) { return n.IsDir(); });
}

int32_t wxFileName::MakeAbsolute(const rt::String& folder, int32_t format)
{
    // Resolves "." and "..", expands a leading "~" and makes the name absolute, starting from the
    // folder: "../a.txt" with "/x/y" gives "/x/a.txt".
    return Normalize(::wxPATH_NORM_DOTS | ::wxPATH_NORM_TILDE | ::wxPATH_NORM_ABSOLUTE, folder,
                     format);
}

int32_t wxFileName::MakeRelativeTo(const rt::String& folder, int32_t format)
{
    return ask(native(), [&](::wxFileName& n) {
        // Changes the held name itself, and only when a relative path exists; between different
        // volumes there is none and the answer is 0.
        return n.MakeRelativeTo(toWxString(folder), pathFormat(format));
    });
}

int32_t wxFileName::Mkdir(int32_t permissions, int32_t flags)
{
    // Creates the folder part of the held name. Permissions and flags go through as the toolkit's
    // numbers, and its flag for full paths decides whether missing parent folders are made too.
    return ask(native(), [&](::wxFileName& n) { return n.Mkdir(permissions, flags); });
}

int32_t wxFileName::FMkdir(const rt::String& folder, int32_t permissions, int32_t flags)
{
    return truth(::wxFileName::Mkdir(toWxString(folder), permissions, flags));
}

int32_t wxFileName::Normalize(int32_t flags, const rt::String& folder, int32_t format)
{
    return ask(native(), [&](::wxFileName& n) {
        // An empty folder stands for the current working folder, so the result then depends on
        // where the process is at the time of the call.
        return n.Normalize(flags, toWxString(folder), pathFormat(format));
    });
}

int32_t wxFileName::PrependDir(const rt::String& folder)
{
    return change(native(), [&](::wxFileName& n) { n.PrependDir(toWxString(folder)); });
}

int32_t wxFileName::RemoveDir(int32_t position)
{
    return change(native(), [&](::wxFileName& n) {
        // Unlike InsertDir the count itself is out of range here, as there is no folder at that
        // position: with three folders, 0 to 2 are valid.
        if (position >= 0 && static_cast<size_t>(position) < n.GetDirCount())
            n.RemoveDir(position);
    });
}

int32_t wxFileName::RemoveLastDir()
{
    return change(native(), [](::wxFileName& n) {
        // With no folders left the call is skipped, so repeated calls stop at an empty list
        // instead of removing from it.
        if (n.GetDirCount() > 0)
            n.RemoveLastDir();
    });
}

int32_t wxFileName::Rmdir()
{
    return ask(native(), [](::wxFileName& n) { return n.Rmdir(); });
}

int32_t wxFileName::FRmdir(const rt::String& folder)
{
    return truth(::wxFileName::Rmdir(toWxString(folder)));
}

int32_t wxFileName::SameAs(const rt::Ref<wxFileName>& other, int32_t format)
{
    ::wxFileName* theirs = other ? other->native() : nullptr;
    // A missing name on either side gives 0, so two wrappers without a name do not count as the
    // same.
    if (!theirs)
        return 0;
    return ask(native(), [&](::wxFileName& n) { return n.SameAs(*theirs, pathFormat(format)); });
}

int32_t wxFileName::SetCwd()
{
    // Changes the working folder of the whole process, which affects every relative path resolved
    // afterwards, not just this name.
    return ask(native(), [](::wxFileName& n) { return n.SetCwd(); });
}

int32_t wxFileName::FSetCwd(const rt::String& folder)
{
    return truth(::wxFileName::SetCwd(toWxString(folder)));
}

int32_t wxFileName::SetExt(const rt::String& extension)
{
    // The extension is given without its dot: "txt" and not ".txt". An empty one removes the
    // extension, as ClearExt does.
    return change(native(), [&](::wxFileName& n) { n.SetExt(toWxString(extension)); });
}

int32_t wxFileName::SetEmptyExt()
{
    // Leaves an extension that is present but empty, so "a.txt" becomes "a." with the dot kept.
    return change(native(), [](::wxFileName& n) { n.SetEmptyExt(); });
}

int32_t wxFileName::SetFullName(const rt::String& fullName)
{
    // Splits the text into name and extension and replaces both; the folders stay as they are.
    return change(native(), [&](::wxFileName& n) { n.SetFullName(toWxString(fullName)); });
}

int32_t wxFileName::SetName(const rt::String& name)
{
    // Replaces the part before the extension only: "b" turns "a.txt" into "b.txt".
    return change(native(), [&](::wxFileName& n) { n.SetName(toWxString(name)); });
}

int32_t wxFileName::SetVolume(const rt::String& volume)
{
    return change(native(), [&](::wxFileName& n) { n.SetVolume(toWxString(volume)); });
}

int32_t wxFileName::Touch()
{
    // Acts on the disk, not on the held name: the file's times are set to now, and 0 means that
    // failed or no name is held.
    return ask(native(), [](::wxFileName& n) { return n.Touch(); });
}

}  // namespace gui
