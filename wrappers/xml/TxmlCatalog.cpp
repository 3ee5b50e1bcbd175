// libxml2's catalogs.

#include "wrappers/xml/TxmlCatalog.h"

#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"

#include <libxml/catalog.h>

#include <cstdio>

namespace xml {

using detail::OptArg;
using detail::Utf8Arg;

// Gives access to libxml2's catalogs, which map public ids, system ids and URIs to replacements.
// One group of methods works on the library's global default catalog, so its effects reach every
// user of libxml2 in the process; the other works on the catalog this wrapper points at and
// returns a fixed value when there is none. The loaders check the path before libxml2 sees it.
// Resolved names arrive as newly allocated strings and therefore go through takeString.
rt::Ref<TxmlCatalog> TxmlCatalog::_create(_xmlCatalog* record)
{
    return record ? rt::make<TxmlCatalog>(record) : rt::Ref<TxmlCatalog>();
}

rt::Ref<TxmlCatalog> TxmlCatalog::newCatalog(int32_t sgml)
{
    return _create(xmlNewCatalog(sgml));
}

rt::Ref<TxmlCatalog> TxmlCatalog::loadCatalog(const rt::String& file)
{
    // A path that isLocalPath turns down gives Null, just as a failed load does. The converted
    // bytes are a temporary that lasts until the call has returned.
    return detail::isLocalPath(file) ? _create(xmlLoadACatalog(rt::toBytes(file).c_str())) : rt::Ref<TxmlCatalog>();
}

int32_t TxmlCatalog::loadDefaultCatalg(const rt::String& file)
{
    // libxml2 also reports a failed load as -1, so callers handle a rejected path and an
    // unreadable catalog alike.
    return detail::isLocalPath(file) ? xmlLoadCatalog(rt::toBytes(file).c_str()) : -1;
}

rt::Ref<TxmlCatalog> TxmlCatalog::loadSGMLSuperCatalog(const rt::String& file)
{
    return detail::isLocalPath(file) ? _create(xmlLoadSGMLSuperCatalog(rt::toBytes(file).c_str()))
                                     : rt::Ref<TxmlCatalog>();
}

int32_t TxmlCatalog::setDefaults(int32_t allow)
{
    // The library call returns nothing, so the 0 is fixed and says nothing about the setting.
    xmlCatalogSetDefaults(static_cast<xmlCatalogAllow>(allow));
    return 0;
}

int32_t TxmlCatalog::getDefaults()
{
    return xmlCatalogGetDefaults();
}

int32_t TxmlCatalog::setDebug(int32_t level)
{
    // The result is the previous level, which a caller can keep in order to restore it.
    return xmlCatalogSetDebug(level);
}

int32_t TxmlCatalog::setDefaultPrefer(int32_t prefer)
{
    // Returns the previous preference, not the new one.
    return xmlCatalogSetDefaultPrefer(static_cast<xmlCatalogPrefer>(prefer));
}

int32_t TxmlCatalog::addDefault(const rt::String& type, const rt::String& source, const rt::String& replacement)
{
    // The type is the name of an entry kind, such as "public", "system" or "uri"; libxml2 returns
    // 0 on success and -1 on failure.
    return xmlCatalogAdd(Utf8Arg(type), Utf8Arg(source), OptArg(replacement));
}

int32_t TxmlCatalog::convertDefault()
{
    return xmlCatalogConvert();
}

int32_t TxmlCatalog::defaultRemove(const rt::String& value)
{
    return xmlCatalogRemove(Utf8Arg(value));
}

rt::String TxmlCatalog::defaultResolve(const rt::String& publicId, const rt::String& systemId)
{
    return detail::takeString(xmlCatalogResolve(OptArg(publicId), OptArg(systemId)));
}

rt::String TxmlCatalog::defaultResolvePublic(const rt::String& publicId)
{
    return detail::takeString(xmlCatalogResolvePublic(Utf8Arg(publicId)));
}

rt::String TxmlCatalog::defaultResolveSystem(const rt::String& systemId)
{
    return detail::takeString(xmlCatalogResolveSystem(Utf8Arg(systemId)));
}

rt::String TxmlCatalog::defaultResolveURI(const rt::String& uri)
{
    return detail::takeString(xmlCatalogResolveURI(Utf8Arg(uri)));
}

int32_t TxmlCatalog::add(const rt::String& type, const rt::String& source, const rt::String& replacement)
{
    // 0 is also libxml2's success value, so the result does not show whether a catalog was there.
    if (!_xmlCatalogPtr)
        return 0;
    return xmlACatalogAdd(_xmlCatalogPtr, Utf8Arg(type), Utf8Arg(source), OptArg(replacement));
}

int32_t TxmlCatalog::remove(const rt::String& value)
{
    return _xmlCatalogPtr ? xmlACatalogRemove(_xmlCatalogPtr, Utf8Arg(value)) : 0;
}

rt::String TxmlCatalog::resolve(const rt::String& publicId, const rt::String& systemId) const
{
    if (!_xmlCatalogPtr)
        return {};
    return detail::takeString(xmlACatalogResolve(_xmlCatalogPtr, OptArg(publicId), OptArg(systemId)));
}

rt::String TxmlCatalog::resolvePublic(const rt::String& publicId) const
{
    if (!_xmlCatalogPtr)
        return {};
    return detail::takeString(xmlACatalogResolvePublic(_xmlCatalogPtr, Utf8Arg(publicId)));
}

rt::String TxmlCatalog::resolveSystem(const rt::String& systemId) const
{
    if (!_xmlCatalogPtr)
        return {};
    return detail::takeString(xmlACatalogResolveSystem(_xmlCatalogPtr, Utf8Arg(systemId)));
}

int32_t TxmlCatalog::isEmpty() const
{
    // A wrapper without a catalog counts as empty.
    return _xmlCatalogPtr ? xmlCatalogIsEmpty(_xmlCatalogPtr) : 1;
}

int32_t TxmlCatalog::convertSGML()
{
    // Applies to SGML catalogs; libxml2 answers -1 for a catalog of another type.
    return _xmlCatalogPtr ? xmlConvertSGMLCatalog(_xmlCatalogPtr) : 0;
}

int32_t TxmlCatalog::dump() const
{
    if (_xmlCatalogPtr) {
        xmlACatalogDump(_xmlCatalogPtr, stdout);
        // The dump passes through C's stdout buffer; flushing makes it appear at once, ahead of
        // anything written to the same output by other means.
        std::fflush(stdout);
    }
    return 0;
}

int32_t TxmlCatalog::free()
{
    if (_xmlCatalogPtr)
        xmlFreeCatalog(_xmlCatalogPtr);
    // Keeps later calls on this wrapper, a second free included, away from the released catalog.
    _xmlCatalogPtr = nullptr;
    return 0;
}

}  // namespace xml
