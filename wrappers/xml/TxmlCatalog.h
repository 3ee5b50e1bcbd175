#pragma once
// Catalogs that map public and system identifiers and URIs to local
// resources: one catalog object, and the process-wide default catalog.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _xmlCatalog;

namespace xml {

class TxmlCatalog : public rt::Object {
public:
    explicit TxmlCatalog(_xmlCatalog* record) : _xmlCatalogPtr(record) {}

    static rt::Ref<TxmlCatalog> _create(_xmlCatalog* record);
    // An empty catalog: an SGML one when the flag is set, else an XML one.
    static rt::Ref<TxmlCatalog> newCatalog(int32_t sgml);
    // Catalog files are local; Null for a URL or a file that does not load.
    static rt::Ref<TxmlCatalog> loadCatalog(const rt::String& file);
    static int32_t loadDefaultCatalg(const rt::String& file);
    static rt::Ref<TxmlCatalog> loadSGMLSuperCatalog(const rt::String& file);
    static int32_t setDefaults(int32_t allow);
    static int32_t getDefaults();
    static int32_t setDebug(int32_t level);
    static int32_t setDefaultPrefer(int32_t prefer);
    // An empty replacement is passed as absent.
    static int32_t addDefault(const rt::String& type, const rt::String& source, const rt::String& replacement);
    static int32_t convertDefault();
    static int32_t defaultRemove(const rt::String& value);
    // "" when the catalog does not resolve the identifier.
    static rt::String defaultResolve(const rt::String& publicId, const rt::String& systemId);
    static rt::String defaultResolvePublic(const rt::String& publicId);
    static rt::String defaultResolveSystem(const rt::String& systemId);
    static rt::String defaultResolveURI(const rt::String& uri);

    int32_t add(const rt::String& type, const rt::String& source, const rt::String& replacement);
    int32_t remove(const rt::String& value);
    rt::String resolve(const rt::String& publicId, const rt::String& systemId) const;
    rt::String resolvePublic(const rt::String& publicId) const;
    rt::String resolveSystem(const rt::String& systemId) const;
    int32_t isEmpty() const;
    int32_t convertSGML();
    // Writes the catalog to standard output.
    int32_t dump() const;
    int32_t free();

    _xmlCatalog* _xmlCatalogPtr = nullptr;
};

}  // namespace xml
