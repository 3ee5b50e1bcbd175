#pragma once
// The file-name wrapper: owns one toolkit file name, a path split into
// volume, folders, name and extension. An operation that exists for a file
// name and for a bare path is a method here and a type function with an F in
// front for the path (FileExists and FFileExists). Formats are the toolkit's
// codes: 0 native, 1 Unix, 2 classic Macintosh, 3 DOS and Windows, 4 VMS.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxFileName;

namespace gui {

class wxFileName : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // the owned ::wxFileName*

    void Delete() override;

    static rt::Ref<wxFileName> _create(void* ptr);  // takes ownership; Null for null
    static rt::Ref<wxFileName> CreateFileName(const rt::String& path, const rt::String& fullName,
                                              int32_t format);
    // From a folder path and a name with its extension; replaces any held name.
    virtual rt::Ref<wxFileName> Create(const rt::String& path, const rt::String& fullName,
                                       int32_t format);

    virtual int32_t AppendDir(const rt::String& folder);
    virtual int32_t AssignCwd(const rt::String& volume);
    virtual int32_t AssignDir(const rt::String& folder, int32_t format);
    virtual int32_t AssignHomeDir();
    virtual int32_t Clear();  // relative, nothing in it
    virtual int32_t ClearExt();
    static int32_t DirExists(const rt::String& folder);
    static rt::Ref<wxFileName> DirName(const rt::String& folder, int32_t format);
    virtual int32_t FileExists();
    static int32_t FFileExists(const rt::String& file);
    static rt::Ref<wxFileName> FileName(const rt::String& file, int32_t format);
    static rt::String GetCwd(const rt::String& volume);
    virtual int32_t GetDirCount();
    virtual std::vector<rt::String> GetDirs();
    virtual rt::String GetExt();
    static rt::String GetForbiddenChars(int32_t format);
    static int32_t GetFormat(int32_t format);
    virtual rt::String GetFullName();
    virtual rt::String GetFullPath(int32_t format);
    static rt::String GetHomeDir();
    virtual rt::String GetLongPath();
    // Seconds since 1970 (UTC); -1 when unreadable or past 32 bits.
    virtual int32_t GetModificationTime();
    virtual rt::String GetName();
    virtual rt::String GetPath(int32_t flags, int32_t format);  // 1 volume, 2 trailing separator
    static rt::String GetPathSeparator(int32_t format);
    static rt::String GetPathSeparators(int32_t format);
    static rt::String GetPathTerminators(int32_t format);
    virtual rt::String GetPathWithSep(int32_t format);
    virtual rt::String GetShortPath();
    virtual int64_t GetSize();  // -1 when it cannot be read
    static int64_t FGetSize(const rt::String& file);
    virtual rt::String GetHumanReadableSize(const rt::String& unknown, int32_t precision);
    // A negative size is unknown.
    static rt::String FGetHumanReadableSize(int64_t size, const rt::String& unknown,
                                            int32_t precision);
    static rt::String GetTempDir();
    virtual rt::String GetVolume();
    static rt::String GetVolumeSeparator(int32_t format);
    virtual int32_t HasExt();  // also for an empty extension after SetEmptyExt
    virtual int32_t HasName();
    virtual int32_t HasVolume();
    virtual int32_t InsertDir(int32_t before, const rt::String& folder);
    virtual int32_t IsAbsolute(int32_t format);
    static int32_t IsCaseSensitive(int32_t format);
    virtual int32_t IsDirReadable();  // of the path without the name
    static int32_t FIsDirReadable(const rt::String& folder);
    virtual int32_t IsDirWritable();
    static int32_t FIsDirWritable(const rt::String& folder);
    virtual int32_t IsFileExecutable();
    static int32_t FIsFileExecutable(const rt::String& file);
    virtual int32_t IsFileReadable();
    static int32_t FIsFileReadable(const rt::String& file);
    virtual int32_t IsFileWritable();
    static int32_t FIsFileWritable(const rt::String& file);
    virtual int32_t IsOk();
    static int32_t IsPathSeparator(const rt::String& character, int32_t format);  // the first
    virtual int32_t IsRelative(int32_t format);
    virtual int32_t IsDir();  // no name and no extension
    // Folds "." and "..", expands "~" and makes the name absolute against
    // `folder` (the current folder for "").
    virtual int32_t MakeAbsolute(const rt::String& folder, int32_t format);
    virtual int32_t MakeRelativeTo(const rt::String& folder, int32_t format);
    virtual int32_t Mkdir(int32_t permissions, int32_t flags);
    static int32_t FMkdir(const rt::String& folder, int32_t permissions, int32_t flags);
    virtual int32_t Normalize(int32_t flags, const rt::String& folder, int32_t format);
    virtual int32_t PrependDir(const rt::String& folder);
    // A position without a folder removes nothing, as does RemoveLastDir
    // without folders.
    virtual int32_t RemoveDir(int32_t position);
    virtual int32_t RemoveLastDir();
    virtual int32_t Rmdir();
    static int32_t FRmdir(const rt::String& folder);
    virtual int32_t SameAs(const rt::Ref<wxFileName>& other, int32_t format);  // Null: 0
    virtual int32_t SetCwd();
    static int32_t FSetCwd(const rt::String& folder);
    virtual int32_t SetExt(const rt::String& extension);  // "" is no extension
    virtual int32_t SetEmptyExt();  // an empty one: the full name ends in a dot
    virtual int32_t SetFullName(const rt::String& fullName);
    virtual int32_t SetName(const rt::String& name);
    virtual int32_t SetVolume(const rt::String& volume);
    virtual int32_t Touch();

    ::wxFileName* native() const;
};

}  // namespace gui
