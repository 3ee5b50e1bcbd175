#pragma once
// The configuration store wrapper. The store is the toolkit's (a file in the
// user's home folder here); wrappers only point at it and never own it, so any
// number of them may share the global store. Only Free destroys a store.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxConfigBase;

namespace gui {

class wxConfigBase : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // the ::wxConfigBase*; null after Free

    static rt::Ref<wxConfigBase> _create(void* ptr);  // the null object for null
    // Makes `store` (none for Null) the global store; a new wrapper of the one
    // before, which the caller now owns, or Null.
    static rt::Ref<wxConfigBase> Set(const rt::Ref<wxConfigBase>& store);
    // With 1, the default store for the application's and vendor's names is
    // made when there is no global one (unless on-demand creation is off).
    // A new wrapper of the global store, or Null.
    static rt::Ref<wxConfigBase> Get(int32_t create);

    virtual int32_t DontCreateOnDemand();
    virtual int32_t DeleteAll();
    virtual int32_t DeleteEntry(const rt::String& key, int32_t deleteGroupIfEmpty);
    // "/Custom/" names the same group as "/Custom".
    virtual int32_t DeleteGroup(const rt::String& key);
    virtual int32_t Exists(const rt::String& name);
    virtual int32_t Flush(int32_t currentOnly);
    virtual rt::String GetAppName();
    virtual int32_t GetEntryType(const rt::String& name);
    // Enumeration of the current group; `found` reads 1 when a group came back.
    virtual rt::String GetFirstGroup(int32_t& index, int32_t& found);
    virtual rt::String GetNextGroup(int32_t& index, int32_t& found);
    // 1 when an entry was found; its name is left in `name`.
    virtual int32_t GetFirstEntry(rt::String& name, int32_t& index);
    virtual int32_t GetNextEntry(rt::String& name, int32_t& index);
    virtual int32_t GetNumberOfEntries(int32_t recursive);
    virtual int32_t GetNumberOfGroups(int32_t recursive);
    virtual rt::String GetPath();  // "" at the root
    virtual rt::String GetVendorName();
    virtual int32_t HasEntry(const rt::String& name);
    virtual int32_t HasGroup(const rt::String& name);  // a trailing "/" is allowed
    virtual int32_t IsExpandingEnvVars();
    virtual int32_t IsRecordingDefaults();

    // Reads give the default when the key holds no value of their type (a
    // number outside 32 bits is none); while recording defaults is on, the
    // default is written then. Keys with a path leave the current path alone.
    virtual rt::String ReadString(const rt::String& key, const rt::String& defaultValue);
    virtual int32_t ReadInt(const rt::String& key, int32_t defaultValue);
    virtual int32_t ReadBool(const rt::String& key, int32_t defaultValue);
    virtual double ReadDouble(const rt::String& key, double defaultValue);

    virtual int32_t RenameEntry(const rt::String& oldName, const rt::String& newName);
    virtual int32_t RenameGroup(const rt::String& oldName, const rt::String& newName);
    // Off: strings are read exactly as stored, "$HOME" and all.
    virtual int32_t SetExpandEnvVars(int32_t expand);
    virtual int32_t SetPath(const rt::String& path);
    virtual int32_t SetRecordDefaults(int32_t record);

    // 1 when the store took the value; missing groups of the path are made.
    virtual int32_t WriteString(const rt::String& key, const rt::String& value);
    virtual int32_t WriteInt(const rt::String& key, int32_t value);
    virtual int32_t WriteBool(const rt::String& key, int32_t value);  // as 1 or 0
    virtual int32_t WriteDouble(const rt::String& key, double value);

    // Destroys the store. The global store is first taken from the toolkit,
    // which would otherwise go on using (and at exit delete) a dead store.
    virtual int32_t Free();

    ::wxConfigBase* native() const;
};

}  // namespace gui
