#pragma once
// The base of every XML tree object. A wrapper borrows one libxml2 record and
// owns nothing: records go with their document's `free` or an explicit free.

#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <string_view>

namespace xml {

class TxmlBase;
class TxmlDoc;

// Null, never empty, when nothing qualifies.
using TxmlBaseList = rt::ListRef<rt::Ref<TxmlBase>>;

class TxmlBase : public rt::Object {
public:
    explicit TxmlBase(void* record) { initBase(record); }

    void initBase(void* record) { _basePtr = record; }

    // A new wrapper of the kind the record's type calls for; Null for null.
    static rt::Ref<TxmlBase> chooseCreateFromType(void* record);

    int32_t getType() const;
    rt::String getName() const;
    // getName() == name, without decoding the record's name.
    bool isNamed(std::u16string_view name) const;
    rt::Ref<TxmlDoc> getDocument() const;
    rt::Ref<TxmlBase> nextSibling() const;
    // The next sibling of the given node type (0: any), Null when none: with
    // getFirstChild, walks the children of one type once, without a list.
    rt::Ref<TxmlBase> nextSibling(int32_t type) const;
    rt::Ref<TxmlBase> previousSibling() const;
    rt::Ref<TxmlBase> GetParent() const;
    // Children of the given node type (0: all), in document order.
    TxmlBaseList getChildren(int32_t type) const;
    rt::Ref<TxmlBase> getLastChild(int32_t type) const;
    rt::Ref<TxmlBase> getFirstChild(int32_t type) const;
    int32_t getLineNumber() const;

    // Any libxml2 record that begins with the common node header; null once
    // the wrapper freed it.
    void* _basePtr = nullptr;
};

}  // namespace xml
